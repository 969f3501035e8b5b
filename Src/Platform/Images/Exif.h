#pragma once

#include <QByteArray>
#include <QList>

// EXIF data. An EXIF block is laid out like a small TIFF file, after "Exif\0\0" in a JPEG file. The functions take
// it with or without that start, and give it with it. Any bytes are safe to pass.

namespace Ox {

/// The orientation in EXIF data: 1 for an upright picture, 2 to 8 for the other ways to store one. `data` is a JPEG
/// file or an EXIF block. 0 when there is none.
int ReadExifOrientation(QByteArrayView data);
/// Makes it 1, if there is one, and changes no other byte.
void ResetExifOrientation(QByteArray& data);

/// A TIFF file holds the EXIF data of a page in the page's own directory (its descriptions and orientation) and in the
/// EXIF and GPS directories that it points to. This gives an EXIF block for each page, or an empty one for a page
/// without EXIF or GPS data and with an upright or no orientation. Reads no more than `pages`.
QList<QByteArray> ReadTiffExif(QByteArrayView tiff, qsizetype pages);
/// Gives the pages of a TIFF file the descriptions and the EXIF and GPS directories of their blocks. The thumbnail of
/// a block is left out: it would be a page of its own. The orientation and everything else of the page stay. Leaves
/// the file as it is when it is no classic TIFF file.
QByteArray WriteTiffExif(const QByteArray& tiff, const QList<QByteArray>& blocks);

/// A PNG file holds EXIF data in a chunk "eXIf". Empty without one.
QByteArray ReadPngExif(QByteArrayView png);

/// A JP2 file holds EXIF data in a box of the UUID "JpgTiffExif->JP2". Empty without one.
QByteArray ReadJp2Exif(QByteArrayView jp2);
/// Puts the block into a JP2 file that has none, before its code stream.
QByteArray WriteJp2Exif(const QByteArray& jp2, QByteArrayView block);

} // namespace Ox

#pragma once

#include "Encoding.h"
#include "FileIO.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace Ox {

/// A whole text file. Loading and saving it again gives the same bytes.
struct TTextFile {
    QString Text;
    TEncoding Encoding = TEncoding::UTF8();
    bool HasBOM = false;

    /// The byte-order mark tells the encoding; a file without one is in `unmarked`.
    static TTextFile Load(const QString& path, TEncoding unmarked = TEncoding::Ansi());
    void Save(const QString& path, const TWriteOptions& options = {}) const;
};

/// A text to be searched as UTF-8 (see AppendAsUtf8), piece by piece, so that a large file is never in memory whole.
class TUtf8Text {
public:
    /// A file in UTF-8 is read as it is asked for; one in another encoding is decoded at once.
    static TUtf8Text FromFile(const QString& path, TEncoding unmarked = TEncoding::Ansi());
    static TUtf8Text FromText(const QString& text, TEncoding encoding);

    TEncoding Encoding() const { return FEncoding; }
    bool HasBOM() const { return FHasBOM; }
    /// About the length of the whole text, in bytes.
    qint64 Size() const;
    /// The next piece, ending where a character ends, and valid until the next call; empty at the end.
    QByteArrayView Next();
    /// Whether the last piece has been given.
    bool AtEnd() const { return FAtEnd; }
    /// Another reader of the same text, from its beginning, which goes its own way. Here and at the end, a file that
    /// has changed meanwhile throws EOxError.
    TUtf8Text Reader() const;

private:
    TUtf8Text() = default;
    void CheckUnchanged() const;

    /// Shared by the readers of one text, each of which reads at its own position.
    std::shared_ptr<TInputFile> FFile;
    qint64 FPosition = 0;
    QString FPath;
    TEncoding FEncoding;
    bool FHasBOM = false;
    QByteArray FBlock;
    QByteArray FMarked;
    /// The start of a character that the next block finishes.
    QByteArray FUnfinished;
    /// The whole text, when it is not read piece by piece.
    QByteArray FWhole;
    bool FAtEnd = false;
};

/// Writes a text file piece by piece, as TTextFile::Save writes a whole text.
class TTextWriter {
public:
    TTextWriter(const QString& path, TEncoding encoding, bool withBOM, const TWriteOptions& options = {});

    /// UTF-8 as TUtf8Text gives it, ending where a character ends.
    void Write(QByteArrayView text);
    void Write(QStringView text);
    void Commit();

private:
    void Buffer(QByteArrayView bytes);
    /// Encodes what is waiting; all of it, or what certainly does not end the text.
    void EncodePending(bool all);

    TOutputFile FFile;
    TEncoding FEncoding;
    QByteArray FBytes;
    /// Text in an encoding other than UTF-8, which is encoded in blocks.
    QString FPending;
};

/// A line with the break that ends it, which only the last line of a text can lack.
struct TTextLine {
    QString Text;
    QString Break;
};
using TTextLines = std::vector<TTextLine>;

TTextLines SplitKeepingBreaks(QStringView text);
QString JoinLines(const TTextLines& lines);
/// The first line break in the text, to be used for new lines; `fallback` when it has none.
QString LineBreakOf(QStringView text, const QString& fallback);

} // namespace Ox

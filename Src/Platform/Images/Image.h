#pragma once

#include "ImageLimits.h"

#include <QObject>
#include <QSize>

#include <memory>

// Pictures in memory, and the files that hold them. Everything here throws EOxError.

namespace Ox {

/// A gadget, so that an action can publish a filter as a property.
struct TResampling {
    Q_GADGET

public:
    enum TResampleFilter {
        rfNone,
        rfTriangle,
        rfHermite,
        rfBell,
        rfBSpline,
        rfLanczos3,
        rfMitchell,
        rfNearest,
        rfLinear,
        rfFastLinear,
        rfBilinear,
        rfBicubic,
        /// Keeps thin dark lines on a light ground.
        rfProjectBW,
        /// Keeps thin light lines on a dark ground.
        rfProjectWB,
    };
    Q_ENUM(TResampleFilter)
};

class IImage {
public:
    virtual ~IImage() = default;

    /// Of the first picture.
    virtual QSize Size() const = 0;
    /// Of an animation or of several pages. Everything below works on each.
    virtual int Pictures() const = 0;
    /// As in EXIF data; 0 when the file gave none.
    virtual int Orientation() const = 0;
    /// Declares the picture upright as it is.
    virtual void ResetOrientation() = 0;

    /// Left to right.
    virtual void Mirror() = 0;
    /// Top to bottom.
    virtual void Flip() = 0;
    /// Clockwise. New corners are transparent in a picture that has transparency, and otherwise white.
    virtual void Rotate(int degrees) = 0;
    /// A side of -1 follows from the other one.
    virtual void Resample(qint64 width, qint64 height, TResampling::TResampleFilter filter) = 0;

    /// The content of a file. A format without transparency gets the picture on white, and one that holds a single
    /// picture the first.
    virtual QByteArray Encode(TImageFormat format) const = 0;
};

struct TImageFile {
    TImageFormat Format;
    QByteArray Bytes;
};

/// The content decides the format, whatever the name.
TImageFile ReadImageFile(const QString& path);
/// All the pictures of the file.
std::unique_ptr<IImage> LoadImageFile(const QString& path);
/// The format that the path's extension asks for.
TImageFormat ImageFormatOfName(const QString& path);

} // namespace Ox

/// The entry of the library OxImageCodecs. The caller owns the result.
extern "C" Ox::IImage* OxDecodeImage(const Ox::TImageFile& file);

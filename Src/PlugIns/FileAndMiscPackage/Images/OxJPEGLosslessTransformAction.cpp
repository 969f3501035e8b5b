/*
 * Turns JPEG files by transforming their encoded data, which avoids the loss of decoding and
 * encoding again. ProcessImage gets the target path, and TransformImage reads the file, picks a
 * transform from the property or from the EXIF orientation, and writes the outcome. Both ways of
 * picking give a TChoice, whose text ends up in the log. Writing differs between a separate
 * target, which always receives a file, and the input itself, which is left alone when there is
 * nothing to turn.
 */
#include "OxJPEGLosslessTransformAction.h"

#include "Platform/Images/Exif.h"
#include "Platform/Images/Image.h"
#include "Platform/Images/LosslessJpeg.h"
#include "Platform/System/FileIO.h"

namespace Ox {
namespace {

using enum TLosslessTransform;
using TAction = TOxJPEGLosslessTransformAction;

struct TChoice {
    TLosslessTransform Transform = None;
    QString Text;
};

// Not for jptExifAuto, which has no entry: at() throws for a missing key, so the caller has to
// treat the automatic case first.
TChoice FixedTransform(TAction::TJpegTransform transform) {
    static const std::map<TAction::TJpegTransform, TChoice> choices = {
        {TAction::jptHorizFlip, {HorizFlip, "flip horizontal (mirror)"}},
        {TAction::jptVertFlip, {VertFlip, "flip vertical"}},
        {TAction::jptTranspose, {Transpose, "transpose"}},
        {TAction::jptTransverse, {Transverse, "transverse transpose"}},
        {TAction::jptRotate90, {Rotate90, "rotate 90 deg"}},
        {TAction::jptRotate180, {Rotate180, "rotate 180 deg"}},
        {TAction::jptRotate270, {Rotate270, "rotate 270 deg"}}};
    return choices.at(transform);
}

// The orientation is the index into the list, with 0 for a file that carries none: 6 picks
// Rotate90.
TChoice ExifOrientationToTransform(int orientation) {
    static const QList<TChoice> choices = {{None, "unknown (no orientation informaion in jpg file)"},
                                           {None, "top left side - no rotation necessary"},
                                           {HorizFlip, "top right side - flip horizontal"},
                                           {Rotate180, "bottom right side - rotate 180°"},
                                           {VertFlip, "bottom left side - flip vertical"},
                                           {Transpose, "top left side - transpose"},
                                           {Rotate90, "top right side - rotate 90°"},
                                           {Transverse, "bottom right side - transverse"},
                                           {Rotate270, "bottom left side - rotate 270°"}};
    // Outside 0 to 8, value() gives a default TChoice, so an odd orientation such as 9 means None
    // with an empty text.
    const TChoice choice = choices.value(orientation);
    return {choice.Transform, "Auto EXIF transform: " + choice.Text};
}

} // namespace

QStringList TOxJPEGLosslessTransformAction::GetPropertyHelp() const {
    return TImageFilesAction::GetPropertyHelp() +
           QStringList{"Transform=How the JPEG is turned without loss: jptExifAuto upright by its EXIF orientation, "
                       "jptHorizFlip left to right, jptVertFlip top to bottom, jptTranspose across the main "
                       "diagonal, jptTransverse across the other, or jptRotate90, jptRotate180 and jptRotate270 "
                       "clockwise."};
}

bool TOxJPEGLosslessTransformAction::ProcessImage(const QString& file, const QString& baseFolder) {
    const std::optional<QString> target = PrepareTarget(file, baseFolder);
    try {
        // Without a target nothing is transformed; PrepareTarget has logged the reason by then.
        return target && TransformImage(file, *target);
    } catch (const EOxError& error) {
        SendMessage("Error transforming image: " + file, stError);
        return FailWith(MessageOf(error));
    }
}

/// All is done in memory and written once, so that no target is left half done.
bool TOxJPEGLosslessTransformAction::TransformImage(const QString& file, const QString& target) const {
    const QByteArray original = ReadImageFile(file).Bytes;
    const bool isAutomatic = Transform == jptExifAuto;
    const TChoice choice =
        isAutomatic ? ExifOrientationToTransform(ReadExifOrientation(original)) : FixedTransform(Transform);
    QByteArray jpeg = TransformJpeg(original, choice.Transform);
    // The picture is upright now. If the orientation still said 6, a viewer would turn it by
    // another 90 degrees.
    if (isAutomatic && choice.Transform != None)
        ResetExifOrientation(jpeg);

    // The files are compared, not the OutputLocation, because an output folder can be the input's
    // own. Such a target exists by nature, and WriteCopy would fail on it with
    // FailIfFileExistsInDir set.
    if (!IsSameFile(file, target)) {
        if (!WriteCopy(target, jpeg))
            return false;
    } else if (choice.Transform != None) {
        WriteFileBytes(target, jpeg);
    }
    SendMessage("Processed image: " + file + ", " + choice.Text, stSuccess);
    return true;
}

// Reports a failed write as a copying error of its own; exceptions of other kinds pass on to the
// handler in ProcessImage.
bool TOxJPEGLosslessTransformAction::WriteCopy(const QString& target, const QByteArray& jpeg) const {
    try {
        WriteFileBytes(target, jpeg, {.FailIfExists = FailIfFileExistsInDir});
        return true;
    } catch (const EOSError& error) {
        SendMessage("Error copying file", stError);
        return FailWith(MessageOf(error));
    }
}

} // namespace Ox

#include "moc_OxJPEGLosslessTransformAction.cpp"

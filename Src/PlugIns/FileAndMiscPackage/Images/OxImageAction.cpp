/*
 * Loads an image, turns and resizes it in memory, and writes it in the format that the target's
 * extension names. ProcessImage keeps a fixed order: mirror, flip, rotate, resize, save. Resizing
 * follows rotating, so pixel sizes apply to the turned picture: 400 by 300 turned by 90 degrees is
 * measured as 300 by 400. Save gets the target path from the base class and may then change its
 * extension. The description methods read the same properties without touching an image.
 */
#include "OxImageAction.h"

#include "Platform/System/FileIO.h"
#include "Platform/System/Paths.h"

namespace Ox {
namespace {

/// By TOutputFormat.
const QString Extensions[] = {"", "gif", "jpg", "bmp", "png", "pdf", "tiff"};

/// What turns a picture upright.
struct TCorrection {
    // The EXIF orientation that the entry corrects. The upright orientation, 1, has no entry.
    int Orientation;
    bool Mirror;
    bool Flip;
    // Clockwise, and applied after the mirroring. For orientation 5 the mirroring and the turn by
    // 270 together swap rows and columns.
    int Degrees;
    const char* Text;
};
constexpr TCorrection Corrections[] = {
    {2, true, false, 0, "Top right side - flip horizontal"}, {3, false, false, 180, "Bottom right side - rotate 180"},
    {4, false, true, 0, "Bottom left side - flip vertical"}, {5, true, false, 270, "Top left side - transpose"},
    {6, false, false, 90, "Top right side - rotate 90"},     {7, true, false, 90, "Bottom right side - transverse"},
    {8, false, false, 270, "Bottom left side - rotate 270"}};

} // namespace

// Replaces the defaults of the base class, under which the input files would be edited in place.
TOxImagesAction::TOxImagesAction() {
    OutputLocation = ToNewDir;
    OutputPreserveDirs = true;
    FailIfFileExistsInDir = true;
}

QStringList TOxImagesAction::GetPropertyHelp() const {
    return TImageFilesAction::GetPropertyHelp() +
           QStringList{
               "OutputFormat=The format of the results; ofNoChange keeps that of the target's extension.",
               "ResizeImage=NoResize, PixelResize to ResizePixelWidth by ResizePixelHeight, or PercentageResize by "
               "ResizePercent.",
               "ResizeWhen=With PixelResize: ResizeAlways, ResizeWhenTooBig only an image wider or higher than the "
               "size, ResizeWhenTooSmall only one narrower or lower.",
               "ResizePixelWidth=The new width in pixels, with PixelResize. -1 follows from the height.",
               "ResizePixelHeight=The new height in pixels, with PixelResize. -1 follows from the width.",
               "ResizePercent=The new size as a percentage of the old, with PercentageResize.",
               "ResizeAlgorithm=The resampling filter. rfBilinear and rfBicubic give a good picture; rfNone and "
               "rfNearest pick pixels.",
               "MaintainAspectRatio=Let the new height follow from the new width. It does not fit the picture into a "
               "box.",
               "RotateImage=Turn the image clockwise by 90, 180 or 270 degrees, by CustomRotate (FreeRotate), or "
               "upright by its EXIF orientation (AutoRotate).",
               "CustomRotate=Degrees clockwise, with FreeRotate; negative ones turn counter-clockwise.",
               "MirrorImage=Mirror the image left to right.",
               "FlipImage=Flip the image top to bottom.",
               "DetailedOutput=Log each step of the work on each image."};
}

QString TOxImagesAction::GetFormattedDescription() const {
    const QStringList operations = DescribeOperations();
    // With mirroring, a resize to 640 by 480 and JPG output, this reads "Image Manipulation [
    // mirror, resize to 640x480 : a.png -> jpg ]".
    return GetActionName() + " [ " + operations.join(", ") + (operations.isEmpty() ? " " : " : ") +
           (InputImage == SingleImage ? InputFilename : InputFileset) +
           (OutputFormat == ofNoChange ? QString() : " -> " + Extensions[OutputFormat]) + " ]";
}

QStringList TOxImagesAction::DescribeOperations() const {
    QStringList operations;
    if (MirrorImage)
        operations << "mirror";
    if (FlipImage)
        operations << "flip";

    // AutoRotate must be caught before the last branch, as ClockwiseDegrees has no angle for it. A
    // custom angle of 90 is shown as 270 and one of -90 as 90; the 64-bit subtraction lets even
    // the smallest int be negated without overflow.
    if (RotateImage == AutoRotate)
        operations << "auto rotate";
    else if (RotateImage == FreeRotate) // A custom angle is described counter-clockwise.
        operations << QString("rotate %1 deg").arg((CustomRotate < 0 ? 0 : 360) - qint64(CustomRotate));
    else if (RotateImage != NoRotate)
        operations << QString("rotate %1 deg").arg(ClockwiseDegrees());

    if (ResizeImage == PixelResize)
        operations << QString("resize to %1x%2").arg(ResizePixelWidth).arg(ResizePixelHeight);
    else if (ResizeImage == PercentageResize)
        operations << "resize to " + QString::number(ResizePercent) + '%';
    return operations;
}

// Relies on the order of TRotateType: Rotate180 lies two past NoRotate and gives 2 * 90 = 180.
// Callers must deal with AutoRotate first, since the product for it would be 450.
int TOxImagesAction::ClockwiseDegrees() const {
    return RotateImage == FreeRotate ? CustomRotate : 90 * (RotateImage - NoRotate);
}

// The image's own folder is the base, so no folders lie in between and OutputPreserveDirs adds
// none for a single image.
QString TOxImagesAction::BaseFolderOfSingleImage(const QString& file) const {
    return ExtractFileDir(ExpandFileName(file));
}

bool TOxImagesAction::ProcessImage(const QString& file, const QString& baseFolder) {
    SendMessage("Processing image: " + file);
    const std::unique_ptr<IImage> image = LoadImageFile(file);
    if (MirrorImage) {
        image->Mirror();
        SendDetail("Mirrored image");
    }
    if (FlipImage) {
        image->Flip();
        SendDetail("Flipped image");
    }
    if (RotateImage == AutoRotate) {
        TurnUpright(*image);
    } else if (RotateImage != NoRotate) {
        image->Rotate(ClockwiseDegrees());
        SendDetail(QString("Rotate image %1 degrees").arg(ClockwiseDegrees()));
    }
    Resize(*image);

    // Only saving is guarded here; an exception from loading or changing the image passes on to
    // the caller.
    try {
        return Save(*image, file, baseFolder);
    } catch (const EOxError& error) {
        SendMessage("Error saving image file: " + file, stError);
        return FailWith(MessageOf(error));
    }
}

void TOxImagesAction::TurnUpright(IImage& image) const {
    const auto* correction = std::ranges::find(Corrections, image.Orientation(), &TCorrection::Orientation);
    // Must follow the search above, which reads the orientation. An old orientation kept in the
    // result would make viewers turn the upright picture once more.
    image.ResetOrientation();
    if (correction == std::end(Corrections))
        return SendDetail("Autorotate - No rotation necessary");

    if (correction->Mirror)
        image.Mirror();
    if (correction->Flip)
        image.Flip();
    if (correction->Degrees != 0)
        image.Rotate(correction->Degrees);
    SendDetail(QString("Autorotate - ") + correction->Text);
}

void TOxImagesAction::Resize(IImage& image) const {
    if (ResizeImage == NoResize)
        return;
    // In 64 bits the product with the percentage has room: 300000 pixels at 10000 percent make
    // 3000000000 before the division, too much for an int. The division drops fractions, so 333
    // pixels at 50 percent become 166.
    const qint64 width = image.Size().width(), height = image.Size().height();
    // One side is enough to call for a resize. Against 640 by 480, an image of 800 by 400 is too
    // big by its width and too small by its height, so it is resized under either condition.
    if (ResizeImage == PercentageResize)
        Resample(image, width * ResizePercent / 100, height * ResizePercent / 100);
    else if (ResizeWhen == ResizeWhenTooBig && width <= ResizePixelWidth && height <= ResizePixelHeight)
        SendMessage("Image not resized because it's already small enough");
    else if (ResizeWhen == ResizeWhenTooSmall && width >= ResizePixelWidth && height >= ResizePixelHeight)
        SendMessage("Image not resized because it's already big enough");
    else
        Resample(image, ResizePixelWidth, ResizePixelHeight);
}

// A side of -1 is worked out from the other one. With MaintainAspectRatio, an image of 800 by 400
// and a requested size of 640 by 480 ends as 640 by 320, and the requested height is dropped.
void TOxImagesAction::Resample(IImage& image, qint64 width, qint64 height) const {
    // A width of -1 keeps the aspect ratio already, and needs the height to follow from.
    if (MaintainAspectRatio && width != -1) {
        height = -1;
        SendDetail("Maintain aspect ratio, new height will be calculated automatically", stInformation);
    }
    SendDetail(QString("Resize image: New Width: %1, New Height: %2").arg(width).arg(height));
    image.Resample(width, height, ResizeAlgorithm);
}

bool TOxImagesAction::Save(const IImage& image, const QString& file, const QString& baseFolder) const {
    std::optional<QString> target = PrepareTarget(file, baseFolder);
    if (!target)
        return false;
    // The index ties Extensions to the order of TOutputFormat. With ofNoChange the result is a
    // bare dot, so the format has to be tested before this is used.
    const QString extension = '.' + Extensions[OutputFormat];
    // On Windows "B.PNG" and "B.png" are one file, so a change of the extension's case alone edits the input itself.
    const bool isTheInputsExtension =
        OutputLocation == EditInputImages && ExtractFileExt(*target).compare(extension, Qt::CaseInsensitive) == 0;
    // Editing "a.png" in place with ofJPG writes "a.jpg" beside it and leaves the input as it was.
    if (OutputFormat != ofNoChange && !isTheInputsExtension)
        target = ChangeFileExt(*target, extension);

    // Outside ToNewDir an existing target is replaced; editing in place could not work otherwise.
    const bool failIfExists = FailIfFileExistsInDir && OutputLocation == ToNewDir;
    // Tested here to spare the encoding. The write below is told to fail as well, for a file that
    // appears in the meantime.
    if (failIfExists && FileExists(*target))
        return FailWith("File already exists: " + *target);
    // Taken from the final name, after a change of extension, so that content and extension agree.
    const TImageFormat format = ImageFormatOfName(*target);
    if (image.Pictures() > 1 && !HoldsSeveralPictures(format))
        SendMessage(QString("Only the first of %1 pictures is kept: the format holds one").arg(image.Pictures()),
                    stWarning);
    WriteFileBytes(*target, image.Encode(format), {.FailIfExists = failIfExists});
    SendDetail("Saved to " + *target);
    return true;
}

// For messages that matter only with DetailedOutput; warnings and errors do not go through here.
void TOxImagesAction::SendDetail(const QString& text, TStatusTag level) const {
    if (DetailedOutput)
        SendMessage(text, level);
}

} // namespace Ox

#include "moc_OxImageAction.cpp"

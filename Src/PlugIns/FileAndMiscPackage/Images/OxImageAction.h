/*
 * Declares the image manipulation action, whose settings are public fields exposed as Qt
 * properties of the same names. The base class picks the files and calls ProcessImage for one at a
 * time, and the private methods are the steps of that work. Some enum values also serve as indexes
 * or in arithmetic, so their order matters.
 */
#pragma once

#include "ImageFilesAction.h"
#include "Platform/Images/Image.h"

namespace Ox {

/// Mirrors, flips, rotates, resizes and converts images, in this order.
class TOxImagesAction : public TImageFilesAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.image.manipulate")
    Q_PROPERTY(TOutputFormat OutputFormat MEMBER OutputFormat)
    Q_PROPERTY(TImageResize ResizeImage MEMBER ResizeImage)
    Q_PROPERTY(TResizeWhen ResizeWhen MEMBER ResizeWhen)
    Q_PROPERTY(int ResizePixelWidth MEMBER ResizePixelWidth)
    Q_PROPERTY(int ResizePixelHeight MEMBER ResizePixelHeight)
    Q_PROPERTY(int ResizePercent MEMBER ResizePercent)
    Q_PROPERTY(Ox::TResampling::TResampleFilter ResizeAlgorithm MEMBER ResizeAlgorithm)
    Q_PROPERTY(bool MaintainAspectRatio MEMBER MaintainAspectRatio)
    Q_PROPERTY(TRotateType RotateImage MEMBER RotateImage)
    Q_PROPERTY(int CustomRotate MEMBER CustomRotate)
    Q_PROPERTY(bool MirrorImage MEMBER MirrorImage)
    Q_PROPERTY(bool FlipImage MEMBER FlipImage)
    Q_PROPERTY(bool DetailedOutput MEMBER DetailedOutput)

public:
    // The Extensions table and the radio buttons of the output page follow this order, so a new
    // format needs an entry at the same place in both.
    enum TOutputFormat { ofNoChange, ofGIF, ofJPG, ofBMP, ofPNG, ofPDF, ofTIF };
    Q_ENUM(TOutputFormat)
    enum TImageResize { NoResize, PixelResize, PercentageResize };
    Q_ENUM(TImageResize)
    enum TResizeWhen { ResizeAlways, ResizeWhenTooBig, ResizeWhenTooSmall };
    Q_ENUM(TResizeWhen)
    enum TRotateType { NoRotate, Rotate90, Rotate180, Rotate270, FreeRotate, AutoRotate };
    Q_ENUM(TRotateType)

    TOutputFormat OutputFormat = ofNoChange;
    TImageResize ResizeImage = NoResize;
    TResizeWhen ResizeWhen = ResizeAlways;
    // With a ResizeWhen other than ResizeAlways, width and height are also the limits that the
    // image is compared with.
    int ResizePixelWidth = 640;
    int ResizePixelHeight = 480;
    int ResizePercent = 100;
    TResampling::TResampleFilter ResizeAlgorithm = TResampling::rfBilinear;
    // While set, ResizePixelHeight counts only as a limit for ResizeWhen, unless the width is -1.
    bool MaintainAspectRatio = true;
    // The fixed turns must directly follow NoRotate in the enum, as the angle is computed from the
    // distance to it.
    TRotateType RotateImage = NoRotate;
    int CustomRotate = 0;
    bool MirrorImage = false;
    bool FlipImage = false;
    bool DetailedOutput = false;

    TOxImagesAction();

    QString GetActionName() const override { return "Image Manipulation"; }
    QString GetFormattedDescription() const override;
    QStringList GetPropertyHelp() const override;
    QString GetActionKeywords() const override { return "JPG JPEG BMP TIF PNG GIF Rotate flip mirror resize"; }
    int GetHelpTopicID() const override { return 6750; }
    QString GetQuickHelpFilename() const override { return "Plugins\\ImageManipulate.html"; }

protected:
    bool ProcessImage(const QString& file, const QString& baseFolder) override;
    QString BaseFolderOfSingleImage(const QString& file) const override;
    // Keeps the base class from logging the size of the file set unless details are wanted.
    bool LogsFileSetSize() const override { return DetailedOutput; }

private:
    QStringList DescribeOperations() const;
    int ClockwiseDegrees() const;
    void TurnUpright(IImage& image) const;
    void Resize(IImage& image) const;
    void Resample(IImage& image, qint64 width, qint64 height) const;
    bool Save(const IImage& image, const QString& file, const QString& baseFolder) const;
    void SendDetail(const QString& text, TStatusTag level = stSuccess) const;
};

} // namespace Ox

/*
 * Declares the lossless JPEG action, which adds one setting, the transform, to the file and output
 * settings of its base class.
 */
#pragma once

#include "ImageFilesAction.h"

namespace Ox {

/// Turns or flips JPEG files without encoding them again.
class TOxJPEGLosslessTransformAction : public TImageFilesAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.jpeg.lossless.tranform")
    Q_PROPERTY(TJpegTransform Transform MEMBER Transform)

public:
    // The radio buttons of the transform page stand in this order, so the two must change
    // together.
    enum TJpegTransform {
        // Decided anew for each file from its EXIF data, unlike the other values, which turn every
        // file alike.
        jptExifAuto,
        jptHorizFlip,
        jptVertFlip,
        jptTranspose,
        jptTransverse,
        jptRotate90,
        jptRotate180,
        jptRotate270,
    };
    Q_ENUM(TJpegTransform)

    TJpegTransform Transform = jptExifAuto;

    QString GetActionName() const override { return "JPEG Lossless Transform"; }
    QStringList GetPropertyHelp() const override;
    QString GetFormattedDescription() const override { return Describe(InputFilename); }
    QString GetActionKeywords() const override { return "JPG Rotate EXIF"; }
    int GetHelpTopicID() const override { return 6760; }
    QString GetQuickHelpFilename() const override { return "Plugins\\JPEGLosslessTransform.html"; }

protected:
    bool ProcessImage(const QString& file, const QString& baseFolder) override;
    // With no base folder, OutputPreserveDirs keeps the whole path of a single image: "D:\a\x.jpg"
    // goes to "a\x.jpg" below the output folder.
    QString BaseFolderOfSingleImage(const QString&) const override { return {}; }
    bool LogsFileSetSize() const override { return true; }

private:
    bool TransformImage(const QString& file, const QString& target) const;
    bool WriteCopy(const QString& target, const QByteArray& jpeg) const;
};

} // namespace Ox

#pragma once

#include "Host/PinnedProperties.h"
#include "IMAPI2Utils.h"
#include "OxCDBurnerBaseAction.h"

namespace Ox {

/// The base of the actions that build an image from file selections or from a file set.
class TOxCDImageAction : public TOxCDBurnerBaseAction, public IPinnedProperties {
    Q_OBJECT
    Q_PROPERTY(QStringList FileListStr MEMBER FileListStr)

public:
    /// File-selection lines.
    QStringList FileListStr;
    bool JolietFS = true;
    bool UDFFS = false;
    QString VolumeLabel;
    bool FailIfFilesMissing = true;
    bool ReportFilesAdded = false;
    bool FailIfBigImage = false;
    /// In MB.
    qint64 MaxImageSize;
    bool UseFileSet = false;
    QString FileSetName;
    bool IncludeHiddenFiles = true;
    QString BootImage;
    bool PreserveFileDateTime = false;

    TOxCDImageAction();

    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override { return {"FileListStr"}; }
    /// The default of the limit comes from this installation's options.
    QStringList GetPinnedProperties() const override {
        return FailIfBigImage ? QStringList{"MaxImageSize"} : QStringList();
    }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    /// Expands the settings and lists the files, or fails the step.
    TCreateFileSystemParams GatherParams(unsigned fileSystems);
    /// Builds the image, or fails the step.
    std::unique_ptr<IImageStream> CreateImage(const TCreateFileSystemParams& params) const;

private:
    void GatherFileSet(TCreateFileSystemParams& params) const;
};

} // namespace Ox

#pragma once

#include "OxCDImageAction.h"

namespace Ox {

/// Writes files to an image file. It needs no recorder.
class TOxCDCreateISOAction : public TOxCDImageAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.iso.create")
    Q_PROPERTY(bool JolietFS MEMBER JolietFS)
    Q_PROPERTY(bool UDFFS MEMBER UDFFS)
    Q_PROPERTY(QString VolumeLabel MEMBER VolumeLabel)
    Q_PROPERTY(QString ISOFile MEMBER ISOFile)
    Q_PROPERTY(bool FailIfFilesMissing MEMBER FailIfFilesMissing)
    Q_PROPERTY(bool ReportFilesAdded MEMBER ReportFilesAdded)
    Q_PROPERTY(bool FailIfBigImage MEMBER FailIfBigImage)
    Q_PROPERTY(int MaxImageSize MEMBER MaxImageSize)
    Q_PROPERTY(bool UseFileSet MEMBER UseFileSet)
    Q_PROPERTY(QString FileSetName MEMBER FileSetName)
    Q_PROPERTY(bool IncludeHiddenFiles MEMBER IncludeHiddenFiles)
    Q_PROPERTY(QString BootImage MEMBER BootImage)
    Q_PROPERTY(bool PreserveFileDateTime MEMBER PreserveFileDateTime)

public:
    QString ISOFile;

    QString GetActionName() const override { return "Create ISO Image"; }
    int GetHelpTopicID() const override { return 2140; }
    QString GetQuickHelpFilename() const override { return "Plugins\\CreateISO.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QString GetFormattedDescription() const override { return Describe(ISOFile); }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool UseDrive() const override { return false; }
    bool DoAction() override;

private:
    bool SaveImage(IImageStream& image, const QString& path);
    bool CopyImage(IImageStream& image, TOutputFile& file);
};

} // namespace Ox

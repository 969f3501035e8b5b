/*
 * Declares the action that burns selected files to a disc, publishing settings it mostly inherits
 * so that they can be edited and saved by name. The base class finds the recorder and then calls
 * DoAction, which builds the image and burns it.
 */
#pragma once

#include "OxCDImageAction.h"

namespace Ox {

/// Writes files to a disc as one session.
class TOxCDBurnCDAction : public TOxCDImageAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.burner.burn")
    Q_PROPERTY(QString CDBurner MEMBER CDBurner)
    Q_PROPERTY(bool CloseDisc MEMBER CloseDisc)
    Q_PROPERTY(bool TestWrite MEMBER TestWrite)
    Q_PROPERTY(bool JolietFS MEMBER JolietFS)
    Q_PROPERTY(bool UDFFS MEMBER UDFFS)
    Q_PROPERTY(bool EjectAfter MEMBER EjectAfter)
    Q_PROPERTY(QString VolumeLabel MEMBER VolumeLabel)
    Q_PROPERTY(bool ImportSession MEMBER ImportSession)
    Q_PROPERTY(bool FailIfFilesMissing MEMBER FailIfFilesMissing)
    Q_PROPERTY(bool ReportFilesAdded MEMBER ReportFilesAdded)
    Q_PROPERTY(bool FailIfBigImage MEMBER FailIfBigImage)
    Q_PROPERTY(qint64 MaxImageSize MEMBER MaxImageSize)
    Q_PROPERTY(bool UseFileSet MEMBER UseFileSet)
    Q_PROPERTY(QString FileSetName MEMBER FileSetName)
    Q_PROPERTY(bool IncludeHiddenFiles MEMBER IncludeHiddenFiles)
    Q_PROPERTY(QString BootImage MEMBER BootImage)
    Q_PROPERTY(TIMAPI2BurnVerificationLevel BurnVerificationLevel MEMBER BurnVerificationLevel)
    Q_PROPERTY(bool PreserveFileDateTime MEMBER PreserveFileDateTime)

public:
    // Takes effect just on a disc that can be appended to; on a blank one the burn goes ahead
    // without it.
    bool ImportSession = false;

    QString GetActionName() const override { return "Burn CD/DVD"; }
    int GetHelpTopicID() const override { return 2130; }
    QString GetQuickHelpFilename() const override { return "Plugins\\BurnCD.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QString GetFormattedDescription() const override;

protected:
    // Relies on Recorder(), so it must be reached through Execute. It may throw EFailAction, for
    // instance when the medium is unsuitable or its first session has UDF.
    bool DoAction() override;

private:
    /// Whether the first session of the disc in the recorder has UDF.
    bool FirstSessionHasUdf(const TMedium& medium) const;
};

} // namespace Ox

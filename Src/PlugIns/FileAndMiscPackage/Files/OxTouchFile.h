#pragma once

#include "Host/Action.h"
#include "Host/PinnedProperties.h"
#include "Platform/System/Listing.h"

namespace Ox {

/// Sets the date, the time or both of the last-write time of files and directories.
class TTouchFilesAction : public TOxAction, public IPinnedProperties {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.files.touch")
    Q_PROPERTY(QDateTime DateTime MEMBER DateTime)
    Q_PROPERTY(QString FileSpec MEMBER FileSpec)
    Q_PROPERTY(bool TouchDate MEMBER TouchDate)
    Q_PROPERTY(bool TouchTime MEMBER TouchTime)
    Q_PROPERTY(bool TouchReadOnly MEMBER TouchReadOnly)
    Q_PROPERTY(bool Recurse MEMBER Recurse)
    Q_PROPERTY(int FileCount READ GetFileCount)
    Q_PROPERTY(bool UseNow MEMBER UseNow)
    Q_PROPERTY(QString DateTimeAsString READ GetDateTimeAsString WRITE SetDateTimeAsString STORED false)
    Q_PROPERTY(bool LogFilesAffected MEMBER LogFilesAffected)
    Q_PROPERTY(QString FileSetName MEMBER FileSetName)
    Q_PROPERTY(bool UseFileSet MEMBER UseFileSet)
    Q_PROPERTY(TTouchOperation TouchOperation MEMBER TouchOperation)
    Q_PROPERTY(TVariableName VariableName MEMBER VariableName)

public:
    enum TTouchOperation { toFiles, toDirs, toFilesDirs };
    Q_ENUM(TTouchOperation)

    QDateTime DateTime = QDateTime::currentDateTime();
    QString FileSpec;
    bool TouchDate = true;
    bool TouchTime = true;
    bool TouchReadOnly = false;
    bool Recurse = false;
    bool UseNow = false;
    bool LogFilesAffected = false;
    QString FileSetName;
    bool UseFileSet = false;
    TTouchOperation TouchOperation = toFiles;
    TVariableName VariableName;

    TTouchFilesAction() { SetCanTerminate(true); }

    int GetFileCount() const { return FFileCount; }
    QString GetDateTimeAsString() const;
    /// Takes the system's form and ISO 8601, and ignores any other text.
    void SetDateTimeAsString(const QString& text);

    QString GetActionName() const override { return "Touch File(s)"; }
    QString GetFormattedDescription() const override;
    QString GetActionKeywords() const override { return "modified date time"; }
    int GetHelpTopicID() const override { return 980; }
    QString GetQuickHelpFilename() const override { return "Plugins\\TouchFiles.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override { return {"DateTime", "FileCount", "DateTimeAsString"}; }
    QStringList GetPinnedProperties() const override { return {"DateTime"}; }
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    void ChooseDateTime();
    bool TouchFileSet();
    bool TouchFileSpec();
    bool TouchAll(const QStringList& specs, const QString& groupTitle);
    void Touch(const TFileEntry& entry);
    QDateTime NewTimeOf(const TFileEntry& entry) const;

    int FFileCount = 0;
};

} // namespace Ox

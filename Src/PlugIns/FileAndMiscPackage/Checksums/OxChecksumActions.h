#pragma once

#include "Host/Action.h"

namespace Ox {

/// Calculates the checksum of a file, and can compare it with that of another file and with a given one.
class TFileChecksumAction : public TOxAction {
    Q_OBJECT
    Q_PROPERTY(QString FileName MEMBER FileName)
    Q_PROPERTY(TVariableName OxVariable MEMBER OxVariable)
    Q_PROPERTY(bool FailIfDiffToFile MEMBER FailIfDiffToFile)
    Q_PROPERTY(QString CompareToFile MEMBER CompareToFile)

public:
    QString FileName;
    TVariableName OxVariable;
    bool FailIfDiffToFile = false;
    QString CompareToFile;
    // Each subclass publishes these two under names of its own.
    bool FailIfDiffToValue = false;
    QString CompareToValue;

    QString GetActionName() const override { return "Calculate File " + FAlgorithm.Name; }
    QString GetFormattedDescription() const override;
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

protected:
    struct TAlgorithm {
        QString Name;
        /// In the names of properties, and in most messages.
        QString ShortName;
        /// Leads the line that reports a match with the given value.
        QString MatchText;
        Qt::CaseSensitivity Comparison;
    };
    enum class TWhichFile { Main, Second };

    explicit TFileChecksumAction(TAlgorithm algorithm) : FAlgorithm(std::move(algorithm)) { SetCanTerminate(true); }

    /// Fails the step when the file cannot be read.
    virtual QString Calculate(const QString& file, TWhichFile which) const = 0;

private:
    QString ExistingFile(const QString& caption, const QString& expression) const;
    void RequireMatch(const QString& checksum, const QString& other, const QString& otherCaption) const;

    TAlgorithm FAlgorithm;
};

class TOxFileCRCAction : public TFileChecksumAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.file.crc")
    Q_PROPERTY(bool FailIfDiffToCRC MEMBER FailIfDiffToValue)
    Q_PROPERTY(QString CompareToCRC MEMBER CompareToValue)
    Q_PROPERTY(bool UseDecimal MEMBER UseDecimal)

public:
    bool UseDecimal = false;

    TOxFileCRCAction() : TFileChecksumAction({"CRC32", "CRC", "CRC matches: ", Qt::CaseSensitive}) {}

    int GetHelpTopicID() const override { return 3290; }
    QString GetQuickHelpFilename() const override { return "Plugins\\FileCRC.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;

protected:
    QString Calculate(const QString& file, TWhichFile which) const override;
};

class TOxFileMD5Action : public TFileChecksumAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.file.hash.md5")
    Q_PROPERTY(bool FailIfDiffToMD5 MEMBER FailIfDiffToValue)
    Q_PROPERTY(QString CompareToMD5 MEMBER CompareToValue)

public:
    TOxFileMD5Action() : TFileChecksumAction({"MD5", "MD5", "MD5 matches ", Qt::CaseInsensitive}) {}

    int GetHelpTopicID() const override { return 3300; }
    QString GetQuickHelpFilename() const override { return "Plugins\\FileMD5.html"; }

protected:
    QString Calculate(const QString& file, TWhichFile which) const override;
};

} // namespace Ox

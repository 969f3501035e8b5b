/*
 * Declares the steps that read, write and erase in an INI file, built on one base that holds the
 * path, the section and the expansion helpers. The TCustom classes carry the properties and the
 * behaviour, and the concrete classes add just a SerializeAs name. ValueName and ValueType are
 * plain fields in the base and become Qt properties only in the read and the write action, so the
 * erase action does not publish them.
 */
#pragma once

#include "Host/Action.h"
#include "Host/PinnedProperties.h"

namespace Ox {

// A declaration is enough, since this header only takes the class by reference; the source file
// includes the header it needs to create one.
class TTolvikIniFile;

/// Works on one section of an INI file.
class TCustomIniFileAction : public TOxAction, public IPinnedProperties {
    Q_OBJECT
    Q_PROPERTY(QString IniFile MEMBER IniFile)
    Q_PROPERTY(QString Section MEMBER Section)

public:
    // Q_ENUM registers the names with Qt's meta-object system, so renaming an enumerator also
    // changes its text form there.
    enum TIniValueType { vtString, vtBool, vtInteger };
    Q_ENUM(TIniValueType)

    QString IniFile;
    QString Section;
    QString ValueName;
    TIniValueType ValueType = vtString;

    // Virtual because the read action has to adjust another property along with the type. The
    // ValueType property writes through it, while a direct assignment to the field passes it by.
    virtual void SetValueType(TIniValueType type) { ValueType = type; }

    QString GetFormattedDescription() const override { return Describe(IniFile); }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetPinnedProperties() const override { return {"ValueType"}; }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    // When one of these fails, the step logs `leadIn` and the stored text, and then the reason.

    QString ExpandSetting(const QString& leadIn, const QString& text) const;
    QString ExpandPath(const QString& leadIn) const;
    QString ExpandSection(const QString& leadIn) const;

    void ValidateValueName(IOxActionValidationError& errors) const;
};

class TCustomReadIniFileAction : public TCustomIniFileAction {
    Q_OBJECT
    Q_PROPERTY(QString ValueName MEMBER ValueName)
    Q_PROPERTY(TIniValueType ValueType MEMBER ValueType WRITE SetValueType)
    Q_PROPERTY(QString VariableName MEMBER VariableName)
    Q_PROPERTY(QString DefaultValue MEMBER DefaultValue)
    Q_PROPERTY(bool ExpandVariablesInValue MEMBER ExpandVariablesInValue)

public:
    QString VariableName;
    // Kept as text whatever the type; ConvertDefault checks it against ValueType when the step
    // runs.
    QString DefaultValue;
    bool ExpandVariablesInValue = false;

    void SetValueType(TIniValueType type) override;

    QString GetActionName() const override { return "Read Ini File"; }
    int GetHelpTopicID() const override { return 930; }
    QString GetQuickHelpFilename() const override { return "Plugins\\ReadIniFile.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    /// Fails the step when the text does not suit the type.
    QVariant ConvertDefault(const QString& text) const;
    // The fallback has to come from ConvertDefault, so that it already suits ValueType.
    QVariant ReadValue(const TTolvikIniFile& ini, const QString& section, const QString& name,
                       const QVariant& fallback) const;
};

class TReadIniFileAction : public TCustomReadIniFileAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.ini.read")
};

class TCustomWriteIniFileAction : public TCustomIniFileAction {
    Q_OBJECT
    Q_PROPERTY(QString ValueName MEMBER ValueName)
    Q_PROPERTY(TIniValueType ValueType MEMBER ValueType WRITE SetValueType)
    Q_PROPERTY(QString NewValue MEMBER NewValue)
    Q_PROPERTY(bool AllowCreate MEMBER AllowCreate)
    Q_PROPERTY(bool DeleteIfBlank MEMBER DeleteIfBlank)

public:
    QString NewValue;
    // When false, a missing file fails the step before anything is written.
    bool AllowCreate = false;
    // Tested on the expanded text, so a variable that expands to nothing also deletes the entry.
    bool DeleteIfBlank = false;

    QString GetActionName() const override { return "Write Ini File"; }
    int GetHelpTopicID() const override { return 940; }
    QString GetQuickHelpFilename() const override { return "Plugins\\WriteIniFile.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    // Expects an expanded path, section and name, and for vtInteger a text that Execute has found
    // to be an integer.
    void WriteValue(const QString& path, const QString& section, const QString& name, const QString& text) const;
};

class TWriteIniFileAction : public TCustomWriteIniFileAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.ini.write")
};

class TCustomEraseIniSectionAction : public TCustomIniFileAction {
    Q_OBJECT

public:
    QString GetActionName() const override { return "Erase Ini File Section"; }
    bool Execute() override;
};

class TEraseIniFileSectionAction : public TCustomEraseIniSectionAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.ini.section.erase")
};

} // namespace Ox

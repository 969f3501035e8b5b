#pragma once

#include "Host/Action.h"

namespace Ox {

class TTolvikIniFile;

/// Keeps variables in one section of an INI file, between runs.
class TOxVariablesSaveLoadAction : public TOxAction {
    Q_OBJECT
    Q_PROPERTY(QString INIFile MEMBER INIFile)
    Q_PROPERTY(QStringList Variables MEMBER Variables)
    Q_PROPERTY(QString SectionName MEMBER SectionName)
    Q_PROPERTY(QString EncryptionKey READ GetEncryptionKey WRITE SetEncryptionKey STORED false)
    Q_PROPERTY(QString Cookie MEMBER Cookie)

public:
    QString INIFile;
    QStringList Variables;
    QString SectionName = "CRVariables";
    /// The key for the values, itself enciphered with the default key. Being kept in this form, it survives in a
    /// project that is opened and saved where the default key is another.
    QString Cookie;

    /// Empty also when the default key does not fit `Cookie`.
    QString GetEncryptionKey() const;
    void SetEncryptionKey(const QString& key);

    QString GetFormattedDescription() const override;
    QString GetQuickHelpFilename() const override { return "Plugins\\VariablesSaveLoad.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    /// The inspector would show it in the clear.
    QStringList GetHiddenProperties() const override { return {"EncryptionKey"}; }
    QStringList GetReadOnlyProperties() const override { return {"Cookie"}; }
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() final;
    void RenameVariableReference(const QStringList& renames) override;

protected:
    struct TStore {
        QString Path;
        QString Section;
        /// Empty when the values are plain.
        QString Key;
    };

    virtual bool Transfer(const TStore& store) const = 0;
    /// Whether the variable is of a type that is saved enciphered when there is a key.
    bool HoldsText(const QString& name) const;
};

class TOxVariablesSaveAction : public TOxVariablesSaveLoadAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.variables.savetoini")
    Q_PROPERTY(bool EraseSection MEMBER EraseSection)
    Q_PROPERTY(bool SaveAll MEMBER SaveAll)

public:
    bool EraseSection = true;
    bool SaveAll = false;

    QString GetActionName() const override { return "Save Variables to INI"; }
    int GetHelpTopicID() const override { return 3170; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;

protected:
    bool Transfer(const TStore& store) const override;

private:
    /// Nothing when the variable cannot be expanded.
    std::optional<QString> ValueToSave(const QString& name) const;
};

class TOxVariablesLoadAction : public TOxVariablesSaveLoadAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.variables.loadfromini")
    Q_PROPERTY(bool FailIfVariableNotDefined MEMBER FailIfVariableNotDefined)
    Q_PROPERTY(bool FailIfVariableNotInIniFile MEMBER FailIfVariableNotInIniFile)
    Q_PROPERTY(QStringList VariableTypes MEMBER VariableTypes)
    Q_PROPERTY(bool CreateVarInINIifNotExists MEMBER CreateVarInINIifNotExists)
    Q_PROPERTY(bool IgnoreFileNotFound MEMBER IgnoreFileNotFound)

public:
    bool FailIfVariableNotDefined = true;
    bool FailIfVariableNotInIniFile = true;
    /// "String", "Integer" or "Boolean", line for line with `Variables`.
    QStringList VariableTypes;
    bool CreateVarInINIifNotExists = false;
    bool IgnoreFileNotFound = false;

    QString GetActionName() const override { return "Load Variables from INI"; }
    int GetHelpTopicID() const override { return 3180; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;

protected:
    bool Transfer(const TStore& store) const override;

private:
    // These take the variable's index in `Variables`, and say whether the step may go on.

    bool LoadVariable(qsizetype index, TTolvikIniFile& ini, const TStore& store) const;
    bool SetFromEntry(qsizetype index, const QString& entry, const QString& key) const;
    bool HandleMissingEntry(qsizetype index, TTolvikIniFile& ini, const TStore& store) const;

    /// The variable's line of `VariableTypes`, in lower case.
    QString TypeOf(qsizetype index) const;
};

} // namespace Ox

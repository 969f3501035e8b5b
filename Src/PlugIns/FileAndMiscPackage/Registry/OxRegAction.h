#pragma once

#include "Host/Action.h"
#include "Host/PinnedProperties.h"

namespace Ox {

class TOxRegistry;

/// Opens a key of the registry, for a subclass to work on it or on one of its values.
class TCustomRegAction : public TOxAction, public IPinnedProperties {
    Q_OBJECT
    Q_PROPERTY(HKEY RegRoot MEMBER RegRoot)
    Q_PROPERTY(QString RegKey MEMBER RegKey)
    Q_PROPERTY(QString RegValueName MEMBER RegValueName)
    Q_PROPERTY(TRegValueType RegValType MEMBER RegValType)
    Q_PROPERTY(bool Read64BitKey MEMBER Read64BitKey)

public:
    enum HKEY : quint32 {
        HKEY_CLASSES_ROOT = 0x80000000,
        HKEY_CURRENT_USER = 0x80000001,
        HKEY_LOCAL_MACHINE = 0x80000002,
        HKEY_USERS = 0x80000003,
        HKEY_CURRENT_CONFIG = 0x80000005,
        // These hold no keys.
        HKEY_PERFORMANCE_DATA = 0x80000004,
        HKEY_DYN_DATA = 0x80000006
    };
    Q_ENUM(HKEY)
    enum TRegValueType { rtInteger, rtString, rtDWord, rtBoolean, rtExpandString };
    Q_ENUM(TRegValueType)

    HKEY RegRoot = HKEY_LOCAL_MACHINE;
    QString RegKey;
    QString RegValueName;
    TRegValueType RegValType = rtString;
    bool Read64BitKey = false;
    bool AllowCreateKey = false;

    /// The names of the roots that the user is offered, which are the first members of HKEY.
    static QStringList OfferedRoots();

    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 1260; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetPinnedProperties() const override { return {"RegRoot", "RegValType"}; }
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

protected:
    virtual bool InternalDoRegAction(TOxRegistry& registry, const QString& valueName) = 0;
    virtual QString GetExtraDescription() const = 0;
};

class TReadRegValueAction : public TCustomRegAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.registry.read")
    Q_PROPERTY(QString OxVariable MEMBER OxVariable)

public:
    QString OxVariable;

    QString GetActionName() const override { return "Read Registry Value"; }
    QString GetQuickHelpFilename() const override { return "Plugins\\ReadRegValue.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;

protected:
    bool InternalDoRegAction(TOxRegistry& registry, const QString& valueName) override;
    QString GetExtraDescription() const override { return ' ' + RegValueName + " into " + OxVariable; }

private:
    QVariant ReadValue(const TOxRegistry& registry, const QString& valueName) const;
};

class TSetRegValueAction : public TCustomRegAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.registry.write")
    Q_PROPERTY(QString RegValue MEMBER RegValue)
    Q_PROPERTY(bool AllowCreateKey MEMBER AllowCreateKey)

public:
    QString RegValue;

    QString GetActionName() const override { return "Set Registry Value"; }
    QString GetQuickHelpFilename() const override { return "Plugins\\SetRegValue.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;

protected:
    bool InternalDoRegAction(TOxRegistry& registry, const QString& valueName) override;
    QString GetExtraDescription() const override { return ' ' + RegValueName + " => " + RegValue; }
};

class TDeleteRegValueAction : public TCustomRegAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.registry.delete")
    Q_PROPERTY(bool DeleteKey MEMBER DeleteKey)
    Q_PROPERTY(bool Recursive MEMBER Recursive)

public:
    bool DeleteKey = false;
    bool Recursive = false;

    QString GetActionName() const override { return "Delete Registry Key/Value"; }
    QStringList GetPropertyHelp() const override;
    QString GetQuickHelpFilename() const override { return "Plugins\\DeleteRegValue.html"; }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool InternalDoRegAction(TOxRegistry& registry, const QString& valueName) override;
    QString GetExtraDescription() const override { return DeleteKey ? QString() : " - " + RegValueName; }

private:
    bool DoDeleteKey(TOxRegistry& registry) const;
    bool DoDeleteValue(TOxRegistry& registry, const QString& valueName) const;
};

} // namespace Ox

#include "OxRegAction.h"

#include "Host/ErrorHeading.h"
#include "Host/Values.h"
#include "Platform/Registry/Registry.h"
#include "Platform/System/Numbers.h"

namespace Ox {

using TStoredType = TRegistryValue::TType;

/// The registry with one key open, whose values are read as a given type.
class TOxRegistry : public TRegistry {
public:
    using TRegistry::TRegistry;

    bool OpenKey(const QString& key, bool canCreate) {
        FCurrentPath = key;
        if (canCreate)
            CreateKey(key);
        return KeyExists(key);
    }

    const QString& CurrentPath() const { return FCurrentPath; }
    bool HasSubKeys() const { return !GetKeyNames(FCurrentPath).isEmpty(); }
    QString ReadText(const QString& name) const { return ReadData(name, false); }
    quint32 ReadDWord(const QString& name) const { return ReadData(name, true).toUInt(); }

private:
    QString ReadData(const QString& name, bool asDWord) const {
        const std::optional<TRegistryValue> value = ReadValue(FCurrentPath, name);
        if (!value)
            throw ERegistryException("Value '" + name + "' does not exist");
        if ((value->Type == TStoredType::DWord) != asDWord)
            throw ERegistryException("Invalid data type for '" + name + "'");
        return value->Data;
    }

    QString FCurrentPath;
};

namespace {

using enum TCustomRegAction::HKEY;
using enum TCustomRegAction::TRegValueType;

const std::map<TCustomRegAction::HKEY, QString> ShortRootNames = {
    {HKEY_CLASSES_ROOT, "HKCR"},   {HKEY_CURRENT_USER, "HKCU"},     {HKEY_LOCAL_MACHINE, "HKLM"}, {HKEY_USERS, "HKU"},
    {HKEY_CURRENT_CONFIG, "HKCC"}, {HKEY_PERFORMANCE_DATA, "HKPD"}, {HKEY_DYN_DATA, "HKD"}};

TRegistryValue DWordValue(qint64 number) {
    return {TStoredType::DWord, QString::number(quint32(number))};
}

TRegistryValue ToRegistryValue(const QString& text, TCustomRegAction::TRegValueType type) {
    switch (type) {
    case rtInteger:
        return DWordValue(StrToInt(text));
    case rtDWord:
        return DWordValue(StrToInt64(text));
    case rtBoolean:
        return DWordValue(StrToBool(text));
    case rtExpandString:
        return {TStoredType::ExpandString, text};
    case rtString:
        break;
    }
    return {TStoredType::String, text};
}

} // namespace

QStringList TCustomRegAction::OfferedRoots() {
    return {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS", "HKEY_CURRENT_CONFIG"};
}

QString TCustomRegAction::GetFormattedDescription() const {
    return Describe(ShortRootNames.at(RegRoot) + '\\' + RegKey + GetExtraDescription());
}

QStringList TCustomRegAction::GetPropertyAlias() const {
    return {"[Registry]",
            "RegRoot=Root",
            "RegKey=Key Name",
            "RegValueName=Value Name",
            "RegValType=Value Type",
            "AllowCreateKey=AllowCreate",
            "Read64BitKey=Read 64-bit Key"};
}

QStringList TCustomRegAction::GetPropertyHelp() const {
    return {"RegRoot=The root value in the registry",
            "RegKey=Registry Key containing the value",
            "RegValueName=Registry Value to read",
            "RegValType=The Value Type, ie integer or string",
            "AllowCreateKey=Allow the Registry Key to be Created if it does not already Exist",
            "Read64BitKey=Read the 64-bit key if running a 64-bit operating system"};
}

void TCustomRegAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(RegKey, "Registry Key", "Registry Key has not been set");
}

bool TCustomRegAction::Execute() {
    const QString leadIn = "Error Expanding String property : ";
    const QString key = ExpandOrFail(*this, RegKey, leadIn);
    const QString valueName = ExpandOrFail(*this, RegValueName, leadIn);

    TOxRegistry registry(TRegistryRoot(RegRoot), Read64BitKey ? TRegistryView::Bits64 : TRegistryView::Default);
    bool isOpen = false;
    try {
        isOpen = registry.OpenKey(key, AllowCreateKey);
    } catch (const EOxError& error) {
        SendMessage(MessageOf(error), stError);
    }
    if (!isOpen)
        return FailWith("Key does not exist : [" + key + ']');
    return InternalDoRegAction(registry, valueName);
}

QStringList TReadRegValueAction::GetPropertyAlias() const {
    return TCustomRegAction::GetPropertyAlias() << "OxVariable=Variable";
}

QStringList TReadRegValueAction::GetPropertyHelp() const {
    return TCustomRegAction::GetPropertyHelp() << "OxVariable=Variable to set";
}

QVariant TReadRegValueAction::ReadValue(const TOxRegistry& registry, const QString& valueName) const {
    switch (RegValType) {
    case rtInteger:
        return int(registry.ReadDWord(valueName));
    case rtDWord:
        return registry.ReadDWord(valueName);
    case rtBoolean:
        return registry.ReadDWord(valueName) != 0;
    case rtString:
    case rtExpandString:
        return registry.ReadText(valueName);
    }
    throw EFailAction("Invalid value type");
}

bool TReadRegValueAction::InternalDoRegAction(TOxRegistry& registry, const QString& valueName) {
    if (!IsVariableDefined(OxVariable))
        return FailWith("Variable : " + OxVariable + " is not defined");
    const QVariant value = ReadValue(registry, valueName);
    SetLiteralVariable(OxVariable, value);
    SendMessage("Read Value : " + ValueToString(value));
    return true;
}

QStringList TSetRegValueAction::GetPropertyAlias() const {
    return TCustomRegAction::GetPropertyAlias() << "RegValue=Value";
}

QStringList TSetRegValueAction::GetPropertyHelp() const {
    return TCustomRegAction::GetPropertyHelp() << "RegValue=The new value";
}

bool TSetRegValueAction::InternalDoRegAction(TOxRegistry& registry, const QString& valueName) {
    QString text;
    TRegistryValue value;
    try {
        text = ExpandExpression(RegValue);
        value = ToRegistryValue(text, RegValType);
    } catch (const EOxError& error) {
        return FailWith("Error expanding Value : " + MessageOf(error));
    }
    registry.WriteValue(registry.CurrentPath(), valueName, value);
    SendMessage("Set Value " + valueName + " to : " + text, stSuccess);
    return true;
}

QStringList TDeleteRegValueAction::GetPropertyHelp() const {
    return TCustomRegAction::GetPropertyHelp()
           << "DeleteKey=Delete the whole key RegKey instead of the value RegValueName."
           << "Recursive=With DeleteKey, also delete the key's subkeys. Off, a key that has any is not deleted.";
}

void TDeleteRegValueAction::Validate(IOxActionValidationError& errors) const {
    TCustomRegAction::Validate(errors);
    if (!DeleteKey)
        errors.Require(RegValueName, "Registry Value", "Registry Value name has not been set");
}

bool TDeleteRegValueAction::InternalDoRegAction(TOxRegistry& registry, const QString& valueName) {
    return DeleteKey ? DoDeleteKey(registry) : DoDeleteValue(registry, valueName);
}

bool TDeleteRegValueAction::DoDeleteKey(TOxRegistry& registry) const {
    SendMessage("Deleting key " + registry.CurrentPath() + "...");
    if (!Recursive && registry.HasSubKeys())
        return FailWith("The key cannot be deleted as it contains subkeys. Enable recursion to delete all child keys "
                        "and values.");
    try {
        // The registry refuses a path that names only the root.
        if (!registry.DeleteKey(registry.CurrentPath()))
            return FailWith("Failed to delete key. An unknown error occurred.");
    } catch (const ERegistryException& error) {
        return FailWith("Failed to delete key. " + MessageOf(error));
    }
    SendMessage("Key deleted", stSuccess);
    return true;
}

bool TDeleteRegValueAction::DoDeleteValue(TOxRegistry& registry, const QString& valueName) const {
    try {
        if (!registry.DeleteValue(registry.CurrentPath(), valueName))
            return FailWith("Error Deleting Value " + valueName + " - Value does not exist");
    } catch (const ERegistryException& error) {
        return FailWith("Error Deleting Value " + valueName + " : " + MessageOf(error));
    }
    SendMessage("Deleted Value " + valueName, stSuccess);
    return true;
}

} // namespace Ox

#include "moc_OxRegAction.cpp"

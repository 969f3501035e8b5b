/*
 * Reads an INI entry into a variable, writes or deletes one entry, and erases a whole section.
 * Each Execute first expands the stored settings through ExpandPath, ExpandSection and, where
 * needed, ExpandSetting, then checks them, and only then opens the file. Some failures are thrown,
 * with WithErrorHeading adding a line of context, and others return through FailWith. Booleans are
 * held in the file as integers, so the reading and the writing code must agree on that form.
 */
#include "OxIniFile.h"

#include "Host/ErrorHeading.h"
#include "Host/Values.h"
#include "Platform/System/IniFile.h"
#include "Platform/System/Numbers.h"
#include "Platform/System/Paths.h"

namespace Ox {
namespace {

const QString UnableToRead = "Unable to Read from Ini File : ";
const QString UnableToWrite = "Unable to Write to Ini File : ";
const QString UnableToWriteValue = "Unable to Write Value to Ini File : ";
const QString UnableToWriteSection = "Unable to Write to Section : ";
const QString FileIsMissing = "File does not Exist!";

// When QueryFile returns nothing the check passes. The callers run it before they open the file,
// so a refusal leaves the file as it was.
void RefuseReadOnly(const QString& path) {
    if (const auto info = QueryFile(path); info && info->IsReadOnly)
        throw EFailAction("File : " + path + " is marked as Read Only!");
}

} // namespace

QStringList TCustomIniFileAction::GetPropertyAlias() const {
    return {"[Ini File]", "IniFile=Ini File", "Section=Section", "ValueName=Value Name", "ValueType=Value Type"};
}

QStringList TCustomIniFileAction::GetPropertyHelp() const {
    return {"IniFile=The fully qualified path to the ini file.", "Section=The ini file section to read or write",
            "ValueName=The name of the value to read/write", "ValueType=The type of the value to read/write"};
}

// Looks at the stored text, before expansion. A Section that holds only a variable passes here and
// can still turn out blank, which ExpandSection catches at run time.
void TCustomIniFileAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(IniFile, "Ini File", "Ini file has not been set");
    errors.Require(Section, "Section", "The section has not been set");
}

// Kept apart from Validate because erasing a section needs no value name; the read and the write
// action call it after the base check.
void TCustomIniFileAction::ValidateValueName(IOxActionValidationError& errors) const {
    errors.Require(ValueName, "Value Name", "The value name has not been set");
}

// The heading uses the unexpanded text, so the log shows the setting as it was entered even when
// the expansion fails.
QString TCustomIniFileAction::ExpandSetting(const QString& leadIn, const QString& text) const {
    return WithErrorHeading(*this, leadIn + text, [&] { return ExpandExpression(text); });
}

// The directory is checked after expansion, so a variable may supply it. A bare name such as
// settings.ini has no directory part and fails the step.
QString TCustomIniFileAction::ExpandPath(const QString& leadIn) const {
    const QString path = ExpandSetting(leadIn, IniFile);
    if (ExtractFilePath(path).isEmpty())
        throw EFailAction("No path to the Ini File specified!");
    return path;
}

// Trimmed after expansion, so blanks around a variable's value do not become part of the section
// name. The test for an empty name stands inside the lambda so that its failure gets the same
// heading as a failed expansion.
QString TCustomIniFileAction::ExpandSection(const QString& leadIn) const {
    return WithErrorHeading(*this, leadIn + Section, [&] {
        const QString section = ExpandExpression(Section).trimmed();
        if (section.isEmpty())
            throw EFailAction("Section Name not specified");
        return section;
    });
}

// A change to a type other than vtString drops the expansion flag, and going back to vtString does
// not restore it.
void TCustomReadIniFileAction::SetValueType(TIniValueType type) {
    ValueType = type;
    if (type != vtString)
        ExpandVariablesInValue = false;
}

QStringList TCustomReadIniFileAction::GetPropertyAlias() const {
    return TCustomIniFileAction::GetPropertyAlias() +
           QStringList{"[Ini File]", "VariableName=Variable Name", "DefaultValue=Default Value"};
}

QStringList TCustomReadIniFileAction::GetPropertyHelp() const {
    return TCustomIniFileAction::GetPropertyHelp() +
           QStringList{"VariableName=Name of the Variable which will store the ini file value",
                       "DefaultValue=The default value to apply if the value is not present in the ini file.",
                       "ExpandVariablesInValue=Expand the variables in a string value read from the file. Only for "
                       "vtString."};
}

void TCustomReadIniFileAction::Validate(IOxActionValidationError& errors) const {
    TCustomIniFileAction::Validate(errors);
    ValidateValueName(errors);
    errors.Require(VariableName, "Variable", "The variable name has not been set");
}

// The default is converted before the file is opened, so an unsuitable default fails the step even
// when the entry exists and the default would not be used.
bool TCustomReadIniFileAction::Execute() {
    const QString path = ExpandPath(UnableToRead);
    const QString name = ExpandSetting("Unable to Read Value from Ini File : ", ValueName);
    const QString section = ExpandSection("Unable to Read from Section : ");
    const QString defaultText = ExpandSetting("Unable to use default Value  : ", DefaultValue);
    const QVariant fallback = ConvertDefault(defaultText);

    SendMessage("Reading from IniFile: " + path + " Section : " + section + " ValueName: " + name +
                " Default Value : " + defaultText);
    WithErrorHeading(*this, UnableToRead + path, [&] {
        const QVariant value = ReadValue(TTolvikIniFile(path), section, name, fallback);
        SendMessage("New Value : " + ValueToString(value));
        SetLiteralVariable(VariableName, value);
    });
    return true;
}

// The result has the type that ValueType calls for, which ReadValue expects of its fallback. For
// vtBool, case and outer blanks do not matter: " TRUE " is accepted, while 1 and an empty text
// fail the step.
QVariant TCustomReadIniFileAction::ConvertDefault(const QString& text) const {
    if (ValueType == vtString)
        return text;
    if (ValueType == vtInteger) {
        if (const std::optional<int> number = TryStrToInt(text))
            return *number;
        throw EFailAction("Default Value : " + text + " : is not an integer and the Value Type is Integer");
    }
    const QString word = text.trimmed().toLower();
    if (word != "true" && word != "false")
        throw EFailAction("Default Value is not True or False and the Value Type is Boolean");
    return word == "true";
}

QVariant TCustomReadIniFileAction::ReadValue(const TTolvikIniFile& ini, const QString& section, const QString& name,
                                             const QVariant& fallback) const {
    if (ValueType == vtString) {
        const QString text = ini.ReadString(section, name, fallback.toString());
        return ExpandVariablesInValue ? ExpandExpression(text) : text;
    }
    // A Boolean is stored as an integer, so an entry "true" gives the default.
    const int number = ini.ReadInteger(section, name, fallback.toInt());
    // Any number but 0 is true. With a default of true, fallback.toInt() is 1, so an absent entry
    // reads as 1 and gives true, while an entry 0 gives false.
    return ValueType == vtBool ? QVariant(number != 0) : QVariant(number);
}

QStringList TCustomWriteIniFileAction::GetPropertyAlias() const {
    return TCustomIniFileAction::GetPropertyAlias() +
           QStringList{"[Ini File]", "NewValue=New Value", "AllowCreate=AllowCreate"};
}

QStringList TCustomWriteIniFileAction::GetPropertyHelp() const {
    return TCustomIniFileAction::GetPropertyHelp() +
           QStringList{"NewValue=New Value to write to the ini file. Can include oxmaster variables",
                       "AllowCreate=Allow the Ini File to be created if it does not exist.",
                       "DeleteIfBlank=Delete the entry instead of writing a blank string value."};
}

void TCustomWriteIniFileAction::Validate(IOxActionValidationError& errors) const {
    TCustomIniFileAction::Validate(errors);
    ValidateValueName(errors);
}

// The refusals for a missing file, a read-only file and an unsuitable integer come before
// WriteValue opens anything, so a refused step leaves the file untouched.
bool TCustomWriteIniFileAction::Execute() {
    const QString path = ExpandPath(UnableToWrite);
    const QString text = ExpandSetting(UnableToWriteValue, NewValue);
    const QString name = ExpandSetting(UnableToWriteValue, ValueName);
    const QString section = ExpandSection(UnableToWriteSection);
    if (!AllowCreate && !FileExists(path)) {
        SendMessage(UnableToWrite + path, stError);
        return FailWith(FileIsMissing);
    }
    RefuseReadOnly(path);
    if (ValueType == vtInteger && !TryStrToInt(text))
        return FailWith("New Value is not an integer : " + text);

    WithErrorHeading(*this, UnableToWrite + path, [&] { WriteValue(path, section, name, text); });
    return true;
}

void TCustomWriteIniFileAction::WriteValue(const QString& path, const QString& section, const QString& name,
                                           const QString& text) const {
    // Converted before the file is opened. The QVariant around each branch gives the conditional
    // one common type and keeps a bool apart from an int for the log message.
    const QVariant value = ValueType == vtBool      ? QVariant(StrToBool(text))
                           : ValueType == vtInteger ? QVariant(StrToInt(text))
                                                    : QVariant(text);
    SendMessage("Writing to IniFile: " + path + " Section : " + section + " ValueName: " + name +
                " Value: " + ValueToString(value));
    TTolvikIniFile ini(path);
    // Only a text without any characters deletes the entry; a single space is written. A Boolean
    // goes through toInt, so true is stored as 1 and false as 0, which ReadValue turns back.
    if (DeleteIfBlank && text.isEmpty())
        ini.DeleteKey(section, name);
    else
        ini.WriteString(section, name, ValueType == vtString ? text : QString::number(value.toInt()));
    ini.UpdateFile();
}

// There is no option to create the file here: a missing one fails the step. Erasing and UpdateFile
// share one heading, so a failure in either is logged with the path.
bool TCustomEraseIniSectionAction::Execute() {
    const QString path = ExpandPath(UnableToWrite);
    const QString section = ExpandSection(UnableToWriteSection);
    if (!FileExists(path))
        return FailWith(FileIsMissing);
    RefuseReadOnly(path);

    SendMessage("Writing to IniFile: " + path + " - Erasing Section : " + section);
    WithErrorHeading(*this, UnableToWrite + path, [&] {
        TTolvikIniFile ini(path);
        ini.EraseSection(section);
        ini.UpdateFile();
    });
    return true;
}

} // namespace Ox

#include "moc_OxIniFile.cpp"

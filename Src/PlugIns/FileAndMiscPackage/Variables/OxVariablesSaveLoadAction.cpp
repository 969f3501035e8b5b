/*
 * Saves project variables to one section of an INI file and loads them back, with one shared
 * Execute and a Transfer override for each direction. Execute expands the path and the section
 * name, deciphers Cookie into the key, and passes all three to Transfer as a TStore. Saving
 * gathers the values before it opens the file. Loading walks Variables by index and reads
 * VariableTypes at the same index, so the two lists have to stay aligned. HoldsText serves both
 * directions, so a change to the types it accepts affects how existing files are read as well as
 * how new ones are written.
 */
#include "OxVariablesSaveLoadAction.h"

#include "Host/Cipher.h"
#include "Host/Values.h"
#include "Platform/System/IniFile.h"
#include "Platform/System/Numbers.h"
#include "Platform/System/Paths.h"
#include "VariableNames.h"

namespace Ox {
namespace {

// Counted in characters over the whole description, not only the path. A text of exactly 100 is
// still shown in full.
constexpr qsizetype LongestFullDescription = 100;

/// A text that is not of the type leaves the current value. Invalid for an unknown type.
QVariant ToValueOfType(const QString& type, const QString& text, const QString& current) {
    // The type names are compared in lower case, which TypeOf delivers. When the current value
    // does not parse either, a boolean becomes false and an integer 0: the text "abc" gives 7 over
    // a current "7", but 0 over a current "x".
    if (type == "boolean")
        return TryStrToBool(text).value_or(TryStrToBool(current).value_or(false));
    if (type == "integer")
        return TryStrToInt64(text).value_or(TryStrToInt64(current).value_or(0));
    return type == "string" ? text : QVariant();
}

} // namespace

QString TOxVariablesSaveLoadAction::GetEncryptionKey() const {
    // Execute deciphers Cookie itself instead of calling this getter. The empty result given here
    // for a key that cannot be deciphered would look like no key at all, and the values would then
    // be written plain.
    try {
        return DecryptString(Cookie);
    } catch (const ECipherError&) {
        return {};
    }
}

void TOxVariablesSaveLoadAction::SetEncryptionKey(const QString& key) {
    Cookie = EncryptString(key);
}

QString TOxVariablesSaveLoadAction::GetFormattedDescription() const {
    const auto describe = [this](const QString& file) {
        return GetActionName() + " [" + file + ", Variables: " + Variables.join(',') + ']';
    };
    const QString full = describe(INIFile);
    // Only the path is shortened, to its file name. A long list of variables can still take the
    // result past the limit.
    return full.size() > LongestFullDescription ? describe(ExtractFileName(INIFile)) : full;
}

QStringList TOxVariablesSaveLoadAction::GetPropertyAlias() const {
    return {"[INI File]", "INIFile=INI filename", "Variables=Variables", "SectionName=Section Name"};
}

QStringList TOxVariablesSaveLoadAction::GetPropertyHelp() const {
    return {"INIFile=The INI file that keeps the values.", "Variables=The names of the variables, one on each line.",
            "SectionName=The section that holds an entry for each variable.",
            "EncryptionKey=A key that enciphers the text values in the file. It is saved enciphered, as Cookie.",
            "Cookie=EncryptionKey as it is saved, enciphered as corbello encipher writes it."};
}

void TOxVariablesSaveLoadAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(INIFile, "IniFile", "IniFile has not been set");
    errors.Require(SectionName, "SectionName", "SectionName has not been set");
}

bool TOxVariablesSaveLoadAction::Execute() {
    // Both expansions stand outside the try blocks, so an error raised by them is not reported as
    // a problem of the key or of the INI file.
    TStore store{ExpandRequired("IniFile", INIFile), ExpandRequired("SectionName", SectionName)};
    try {
        // Done before Transfer, so a key that cannot be deciphered ends the step while the file is
        // still untouched.
        store.Key = DecryptString(Cookie);
    } catch (const ECipherError& error) {
        return FailWith("Encryption Key: " + MessageOf(error));
    }
    try {
        // The overrides log their own failures and return false. The handler below is for an
        // EOxError that escapes them.
        return Transfer(store);
    } catch (const EOxError& error) {
        return FailWith("Error Opening Ini File : " + MessageOf(error));
    }
}

void TOxVariablesSaveLoadAction::RenameVariableReference(const QStringList& renames) {
    // Names are replaced in place, so each keeps its position and, when loading, its line in
    // VariableTypes.
    RenameVariables(Variables, renames);
}

bool TOxVariablesSaveLoadAction::HoldsText(const QString& name) const {
    const TVariableType type = GetVariableType(name);
    return type == TVariableType::Variant || type == TVariableType::String;
}

QStringList TOxVariablesSaveAction::GetPropertyAlias() const {
    return TOxVariablesSaveLoadAction::GetPropertyAlias() << "EraseSection=Erase Section";
}

QStringList TOxVariablesSaveAction::GetPropertyHelp() const {
    return TOxVariablesSaveLoadAction::GetPropertyHelp()
           << "EraseSection=Remove what the section held before."
           << "SaveAll=Save every variable of the project, as it stands, instead of the expanded values of Variables.";
}

std::optional<QString> TOxVariablesSaveAction::ValueToSave(const QString& name) const {
    if (!IsVariableDefined(name))
        return std::nullopt;
    try {
        // With A holding "%B%\x" and B holding "c:", SaveAll saves "%B%\x", while the other branch
        // expands "%A%" and saves "c:\x".
        return SaveAll ? GetVariableAsString(name) : ExpandExpression('%' + name + '%');
    } catch (const EVariableError&) {
        return std::nullopt;
    }
}

bool TOxVariablesSaveAction::Transfer(const TStore& store) const {
    SendMessage("Saving variables to INI file: " + store.Path);
    const QStringList names = SaveAll ? SortedNames(GetVariablesList()) : Variables;
    QList<TNameValue> entries;
    for (const QString& name : names) {
        const std::optional<QString> value = ValueToSave(name);
        if (!value)
            break;
        const bool encipher = !store.Key.isEmpty() && HoldsText(name);
        entries.append({name, encipher ? EncryptStringWithKey(*value, store.Key) : *value});
    }
    // The loop stops at the first name without a value, so the number of entries is also the index
    // of that name. With A, B and C, where B fails, entries holds only A, and names[1] in the
    // message below is B.
    const bool isComplete = entries.size() == names.size();

    TTolvikIniFile ini(store.Path);
    // After a failure, the section holds the only copy of the values that were not reached.
    if (EraseSection && isComplete)
        ini.EraseSection(store.Section);
    // This runs after a failure too: the values gathered before it are written, and only then does
    // the step fail.
    for (const TNameValue& entry : entries)
        ini.WriteString(store.Section, entry.Name, entry.Value);
    ini.UpdateFile();

    // Logged after UpdateFile, so that an exception from it leaves no message saying that a value
    // was saved.
    for (const TNameValue& entry : entries)
        SendMessage("Variable \"" + entry.Name + "\" value saved");
    if (!isComplete)
        return FailWith("Error expanding variable: " + names[entries.size()]);
    SendMessage("Variables successfully saved");
    return true;
}

QStringList TOxVariablesLoadAction::GetPropertyAlias() const {
    return TOxVariablesSaveLoadAction::GetPropertyAlias() +
           QStringList{"FailIfVariableNotDefined=Fail if Variable not defined",
                       "FailIfVariableNotInIniFile=Fail if Variable not in INI file", "VariableTypes=Variable Types",
                       "CreateVarInINIifNotExists=Create Var in INI if not exists",
                       "IgnoreFileNotFound=Ignore INI file missing"};
}

QStringList TOxVariablesLoadAction::GetPropertyHelp() const {
    return TOxVariablesSaveLoadAction::GetPropertyHelp() +
           QStringList{"FailIfVariableNotDefined=Fail when the project does not define a listed variable.",
                       "FailIfVariableNotInIniFile=Fail when the section has no entry for a listed variable.",
                       "VariableTypes=String, Integer or Boolean, for the variable on the same line.",
                       "CreateVarInINIifNotExists=Add a missing entry with the variable's current value, unless a "
                       "missing entry fails the step.",
                       "IgnoreFileNotFound=Treat a missing file as an empty one."};
}

bool TOxVariablesLoadAction::Transfer(const TStore& store) const {
    if (FileExists(store.Path)) {
        SendMessage("Loading variables from INI file: " + store.Path);
    } else {
        SendMessage("File " + store.Path + " does not exist.", stError);
        // The message above is an error even when the missing file is accepted. The defined
        // variables then go the way of missing entries, so FailIfVariableNotInIniFile, true by
        // default, can still fail the step.
        if (!IgnoreFileNotFound)
            return false;
    }

    TTolvikIniFile ini(store.Path);
    // Stops at the first variable that may not be passed over. Those set before it keep their new
    // values.
    for (qsizetype index = 0; index < Variables.size(); ++index)
        if (!LoadVariable(index, ini, store))
            return false;
    SendMessage("Variables successfully loaded", stSuccess);
    return true;
}

bool TOxVariablesLoadAction::LoadVariable(qsizetype index, TTolvikIniFile& ini, const TStore& store) const {
    const QString& name = Variables[index];
    // Comes first because the later steps read the variable's type and current value. The message
    // is logged in either case; the option decides only whether the loop goes on to the next
    // variable.
    if (!IsVariableDefined(name)) {
        SendMessage("Variable not defined: " + name, stError);
        return !FailIfVariableNotDefined;
    }
    try {
        const std::optional<QString> entry = ini.Find(store.Section, name);
        return entry ? SetFromEntry(index, *entry, store.Key) : HandleMissingEntry(index, ini, store);
    } catch (const EOxError& error) {
        return FailWith("Error setting variable " + name + ' ' + MessageOf(error));
    }
}

bool TOxVariablesLoadAction::SetFromEntry(qsizetype index, const QString& entry, const QString& key) const {
    const QString& name = Variables[index];
    const QString type = TypeOf(index);
    // Saving goes by the variable's own type: a variant is enciphered even when it holds a number.
    const bool isSecret = !key.isEmpty() && (IsCipherText(entry) || (type == "string" && HoldsText(name)));
    const QString text = isSecret ? DecryptStringWithKey(entry, key) : entry;
    const QVariant value = ToValueOfType(type, text, GetVariableAsString(name));
    // Only an unknown type gets here, since unreadable text falls back to the current value. The
    // message quotes the type as the user wrote it, not in lower case.
    if (!value.isValid())
        return FailWith("Invalid value for variable type: " + VariableTypes[index]);

    // "Save all" stores references as they stand. One that comes back unchanged must remain a reference.
    if (type != "string" || value != GetVariableValue(name))
        SetLiteralVariable(name, value);
    // For an integer or a boolean the log shows the value that was set, not the entry: "abc" over
    // a current 7 is logged as 7. A deciphered value is left out of the log.
    const QString shown = type == "string" ? '"' + text + '"' : ValueToString(value);
    SendMessage("Set " + type + " variable \"" + name + '"' + (isSecret ? QString() : " to: " + shown));
    return true;
}

bool TOxVariablesLoadAction::HandleMissingEntry(qsizetype index, TTolvikIniFile& ini, const TStore& store) const {
    const QString& name = Variables[index];
    // Failing takes precedence over creating. With both options off, the missing entry is logged
    // as an error and the variable keeps its value.
    if (FailIfVariableNotInIniFile || !CreateVarInINIifNotExists) {
        SendMessage("Variable not found in INI: " + name, stError);
        return !FailIfVariableNotInIniFile;
    }
    const QString text = GetVariableAsString(name);
    // Goes by the listed type, and SetFromEntry can read both results: an enciphered entry by its
    // look, and a plain one listed as Integer or Boolean as it stands.
    const bool encipher = !store.Key.isEmpty() && TypeOf(index) == "string";
    ini.WriteString(store.Section, name, encipher ? EncryptStringWithKey(text, store.Key) : text);
    // Written for each created entry, so those already added stay in the file when a later
    // variable fails the step.
    ini.UpdateFile();
    SendMessage("Variable not found in INI, created: " + name);
    return true;
}

QString TOxVariablesLoadAction::TypeOf(qsizetype index) const {
    // With three variables and two types, index 2 ends here. The message can say "it" because
    // LoadVariable catches the error and puts the variable's name in front.
    if (index >= VariableTypes.size())
        throw EOxError("VariableTypes has no line for it");
    return VariableTypes[index].toLower();
}

} // namespace Ox

#include "moc_OxVariablesSaveLoadAction.cpp"

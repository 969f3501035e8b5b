/*
 * Copies fields of a file's version resource into variables, following the "Field=Variable" lines
 * of VerInfoList. Execute checks the variables and the file, has ReadValues collect a value for
 * each line by way of ReadVersionBlock, and stores them only when the whole result is acceptable.
 * A failure while reading therefore changes no variable. Values and lines are matched by position.
 */
#include "OxExtractFileVersionInfoAction.h"

#include "Host/RegularExpression.h"
#include "Platform/System/Files.h"

namespace Ox {
namespace {

/// The two versions also answer to names such as "File Version".
QString StringNameOf(const QString& field) {
    // "File Version" and "fileversion" both become "FileVersion". A field such as "Assembly
    // Version" matches neither kind and is looked up as it was given.
    for (const QString kind : {"File", "Product"})
        if (TRegularExpression(kind + "\\s*version", QRegularExpression::CaseInsensitiveOption).IsMatch(field))
            return kind + "Version";
    return field;
}

} // namespace

QStringList TOxExtractFileVerInfoAction::GetPropertyAlias() const {
    return {"FileName=Filename", "VerInfoList=Version Info List", "IgnoreIfNotFound=Ignore If Not Found"};
}

QStringList TOxExtractFileVerInfoAction::GetPropertyHelp() const {
    return {"FileName=The Windows or .NET executable or library to read.",
            "VerInfoList=Lines of Field=Variable, such as FileVersion=Version.",
            "IgnoreIfNotFound=A field that the file lacks is a warning, and empties its variable.",
            "IgnoreVerBlockMissing=A file without version information is a warning, and empties the variables."};
}

void TOxExtractFileVerInfoAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(FileName, "File Name", "Filename has not been set");
}

bool TOxExtractFileVerInfoAction::Execute() {
    const QString file = ExpandRequired("Filename", FileName);
    // All the target variables are checked before the file is read, so that an undefined one on
    // the last line cannot leave the earlier ones already changed.
    for (const QString& line : VerInfoList)
        if (const QString variable = SplitNameValue(line).Value; !IsVariableDefined(variable))
            return FailWith("Variable : " + variable + " - is not defined");
    if (!FileExists(file))
        return FailWith("File " + file + " does not exist");
    if (VerInfoList.isEmpty())
        return FailWith("No version info fields configured");

    SendMessage("Getting file version information for " + file);
    const std::optional<QStringList> values = ReadValues(file);
    if (!values)
        return FailWith("Getting file version information failed");
    // Relies on ReadValues giving exactly one value for each line, missing fields included.
    // Skipping one there would shift the later values to the wrong variables.
    for (qsizetype i = 0; i < VerInfoList.size(); ++i)
        SetLiteralVariable(SplitNameValue(VerInfoList[i]).Value, values->at(i));
    SendMessage("Version information successfully retrieved", stSuccess);
    return true;
}

std::optional<TVersionInfo> TOxExtractFileVerInfoAction::ReadVersionBlock(const QString& file) const {
    try {
        std::optional<TVersionInfo> info = TVersionInfo::Read(file);
        // A missing block is not an exception but an empty result, and the option sets how
        // severely it is logged. An EOSError is logged as an error whatever the option says.
        if (!info)
            SendMessage("File " + file + " has no version block", IgnoreVerBlockMissing ? stWarning : stError);
        return info;
    } catch (const EOSError& error) {
        SendMessage("GetFileVersionInfo failed : " + MessageOf(error), stError);
        return std::nullopt;
    }
}

std::optional<QStringList> TOxExtractFileVerInfoAction::ReadValues(const QString& file) const {
    const std::optional<TVersionInfo> info = ReadVersionBlock(file);
    // QStringList(n) holds n null strings, so three lines give three empty values and Execute
    // empties all three variables.
    if (!info)
        return IgnoreVerBlockMissing ? std::optional(QStringList(VerInfoList.size())) : std::nullopt;

    QStringList values;
    for (const QString& line : VerInfoList) {
        const QString field = SplitNameValue(line).Name;
        values << info->Value(StringNameOf(field));
        // The loop goes on after a missing field, so the log names all of them even when the step
        // is going to fail.
        if (values.back().isEmpty())
            SendMessage("Version Information " + field + " not found", IgnoreIfNotFound ? stWarning : stError);
        else
            SendMessage(field + " is " + values.back());
    }
    // In Qt a null QString equals an empty one, so a field that is present but empty counts as
    // missing here, just as it does in the loop.
    return IgnoreIfNotFound || !values.contains(QString()) ? std::optional(values) : std::nullopt;
}

void TOxExtractFileVerInfoAction::RenameVariableReference(const QStringList& renames) {
    // Only the part after "=" is compared and replaced. The rename "Version=AppVersion" turns
    // "FileVersion=Version" into "FileVersion=AppVersion", and the field stays as it is.
    for (QString& line : VerInfoList) {
        for (const QString& rename : renames) {
            const auto [field, variable] = SplitNameValue(line);
            if (const auto [oldName, newName] = SplitNameValue(rename); SameText(variable, oldName))
                line = field + '=' + newName;
        }
    }
}

} // namespace Ox

#include "moc_OxExtractFileVersionInfoAction.cpp"

/*
 * Loads a whole text file and passes its text on in two independent ways: into a variable, and
 * line by line to the OnReadLine script. The variable is set first, so the script can already read
 * it. Both ways share one string, so the script gets the text as ForVariable left it if the
 * variable was set, and as loaded otherwise.
 */
#include "OxReadTextFileAction.h"

#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"

namespace Ox {
namespace {

const QString OnReadLine = "OnReadLine";

} // namespace

TOxReadTextFileAction::TOxReadTextFileAction() {
    // LineText must match the key that RaiseReadLine puts into its arguments.
    AddScript(OnReadLine, {"LineText"});
}

QString TOxReadTextFileAction::GetFormattedDescription() const {
    return Describe(ExtractFileName(FileName));
}

QStringList TOxReadTextFileAction::GetPropertyAlias() const {
    return {"[Read Text File]", "FileName=File Name", "OxVariable=Variable",
            "PutContentsInVar=Put File Contents in Variable", "EscapeVariables=Escape Variables"};
}

QStringList TOxReadTextFileAction::GetPropertyHelp() const {
    return {"FileName=The file to read.",
            "OxVariable=The variable that receives the file's contents, when Put File Contents in Variable is set.",
            "PutContentsInVar=Put the file's contents into the variable; without it, the variable is left as it is.",
            "EscapeVariables=Escape % and $( in the contents, so that they are never taken for references.",
            "AllowSharedReading=Also read a file that another program has open for writing."};
}

void TOxReadTextFileAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(FileName, "File Name", "Filename has not been set");
}

bool TOxReadTextFileAction::Execute() {
    const QString path = ExpandRequired("FileName", FileName);
    if (!FileExists(path))
        return FailWith("ERROR - File does not exists: " + path);
    SendMessage("Reading file...");
    try {
        QString text = TTextFile::Load(path).Text;
        if (PutContentsInVar && !OxVariable.isEmpty()) {
            text = ForVariable(std::move(text));
            // Not a literal value: `EscapeVariables` is the user's say on whether its references count.
            SetVariable(OxVariable, text);
        }
        // A failing script ends the action without the success message, but the variable keeps its
        // new contents.
        if (!RaiseReadLine(text))
            return false;
    } catch (const EOxError& error) {
        SendMessage("Failed to read from text file:", stError);
        return FailWith(MessageOf(error));
    }
    SendMessage("Successfully read file " + path, stSuccess);
    return true;
}

QString TOxReadTextFileAction::ForVariable(QString text) const {
    text.remove(QChar::Null);
    if (EscapeVariables) {
        SendMessage("Escaping variables...");
        // The second replacement adds only dollar signs, so it cannot disturb the percent signs
        // doubled by the first: 50% $(x) becomes 50%% $$(x).
        text.replace("%", "%%").replace("$(", "$$(");
    }
    return text;
}

bool TOxReadTextFileAction::RaiseReadLine(const QString& text) {
    // Without a script the text is not even split into lines.
    if (GetScriptByName(OnReadLine).IsEmpty())
        return true;
    // Stops at the first line whose script fails. The arguments are built anew for each line, so a
    // script's change to them does not reach the next.
    return std::ranges::all_of(SplitLines(text), [&](const QString& line) {
        QVariantMap arguments{{"LineText", line}};
        return ExecuteScript(OnReadLine, arguments);
    });
}

} // namespace Ox

#include "moc_OxReadTextFileAction.cpp"

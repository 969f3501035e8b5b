/*
 * Replaces the variable references in a text with their values and writes the result to a file or
 * a variable. Execute works out the paths, then loads, expands, optionally logs and writes, in
 * that order, so nothing is written unless the expansion has succeeded. The helpers turn errors of
 * loading, expanding and saving into EFailAction with a message that says which part failed.
 */
#include "OxReplaceVariablesAction.h"

#include "Host/ErrorHeading.h"
#include "Host/Project.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"

namespace Ox {
namespace {

// Undoes the line break that Replace puts at the end: "a\r\n" and "a\n" both give "a". A text that
// is not empty must end in a break, or it would lose its last character. An empty one stays empty,
// because left() returns the whole string for a negative length.
QString WithoutLastBreak(const QString& lines) {
    return lines.left(lines.size() - (lines.endsWith(CRLF) ? CRLF.size() : 1));
}

} // namespace

QString TOxReplaceVariablesAction::GetFormattedDescription() const {
    const QString source = SourceType == rfFile ? "Source File: " + SourceFile : "Source Variable: " + SourceVariable;
    const QString destination = WriteBackToSource ? QString() : " => " + (DestType == rfFile ? DestFile : DestVariable);
    return Describe(source + destination);
}

QStringList TOxReplaceVariablesAction::GetPropertyHelp() const {
    return {"SourceType=Whether the text comes from the file SourceFile (rfFile) or the variable SourceVariable "
            "(rfVariable).",
            "SourceFile=The file whose variable references are replaced with their values, with rfFile.",
            "SourceVariable=The variable whose value has its references replaced, with rfVariable.",
            "WriteBackToSource=Write the result back where it came from. Off, it goes where DestType says.",
            "DestType=Whether the result goes to the file DestFile (rfFile) or the variable DestVariable (rfVariable), "
            "unless WriteBackToSource is set.",
            "DestFile=The file that receives the result, with rfFile.",
            "DestVariable=The variable that receives the result, with rfVariable. It must be defined.",
            "FailOnVariableErrors=Fail on a reference to a variable that does not exist. Off, it is kept as it "
            "stands.",
            "WriteToLog=Also log the text with its variables replaced."};
}

bool TOxReplaceVariablesAction::Execute() {
    // When writing back, the kind of the source decides and DestType has no effect: a variable
    // source goes back to its variable even if DestType is rfFile.
    const bool writesFile = (WriteBackToSource ? SourceType : DestType) == rfFile;
    // Paths are expanded only for the files that are really used, so an empty DestFile does no
    // harm when writing back. This happens before the block below, so an error here does not get
    // its heading.
    const QString sourcePath = SourceType == rfFile ? ExpandRequired("Source File Path", SourceFile) : QString();
    const QString destPath =
        writesFile && !WriteBackToSource ? ExpandRequired("Destination File Path", DestFile) : sourcePath;

    WithErrorHeading(*this, "An error occurred:", [&] {
        TTextFile data = LoadSource(sourcePath);
        // Only the text is exchanged. The rest of the loaded data stays in the same object and
        // goes on to Save with it.
        data.Text = Replace(data.Text);
        if (WriteToLog) {
            SendMessage("Contents with Replaced Variables:");
            SendMessage(data.Text);
        }
        writesFile ? WriteToFile(destPath, data) : WriteToVariable(WithoutLastBreak(data.Text));
    });
    return true;
}

TTextFile TOxReplaceVariablesAction::LoadSource(const QString& path) const {
    // A variable has no file to take an encoding from, so its text is given the ANSI one.
    if (SourceType == rfVariable) {
        if (!IsVariableDefined(SourceVariable))
            throw EFailAction("Variable not defined: " + SourceVariable);
        SendMessage("Loading data from variable " + SourceVariable);
        return {GetVariableAsString(SourceVariable), TEncoding::Ansi()};
    }
    if (!FileExists(path))
        throw EFailAction("Source file not found: " + path);
    SendMessage("Loading data from file " + path + "...");
    return TTextFile::Load(path);
}

// FailOnVariableErrors decides what an unknown name does: it either ends the step or stays in the
// text as it stands.
QString TOxReplaceVariablesAction::Replace(const QString& text) const {
    QString result;
    try {
        result = GetProject().Variables.Expand(text, FailOnVariableErrors ? TUnknownNames::Fail : TUnknownNames::Keep);
    } catch (const EVariableError& error) {
        throw EFailAction("Could not expand variables: " + MessageOf(error));
    }
    // An empty result gets no line break, so an empty source does not turn into a blank line.
    if (!result.isEmpty() && !result.endsWith('\n') && !result.endsWith('\r'))
        result += LineBreakOf(text, CRLF);
    return result;
}

void TOxReplaceVariablesAction::WriteToFile(const QString& path, const TTextFile& result) const {
    SendMessage(WriteBackToSource ? "Writing result back to source file." : "Writing result to file " + path);
    try {
        result.Save(path);
    } catch (const EOxError& error) {
        throw EFailAction("Could not save file: " + MessageOf(error));
    }
}

void TOxReplaceVariablesAction::WriteToVariable(const QString& result) const {
    // The destination is checked after the text has been expanded, and must exist already: this
    // step does not create a variable.
    const QString& name = WriteBackToSource ? SourceVariable : DestVariable;
    if (!IsVariableDefined(name))
        throw EFailAction("Destination variable not defined: " + name);
    SendMessage(WriteBackToSource ? "Writing result to source variable." : "Writing result to variable " + name);
    SetLiteralVariable(name, result);
}

} // namespace Ox

#include "moc_OxReplaceVariablesAction.cpp"

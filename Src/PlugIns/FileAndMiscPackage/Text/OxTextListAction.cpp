/*
 * Provides the steps that text list actions share. Execute refuses an empty output variable and
 * otherwise leaves the work to the derived ProcessList, which can call ExpandSource on its input
 * and SetOutput on its result. Both read the same flags, so these must not change in between.
 */
#include "OxTextListAction.h"

namespace Ox {

QStringList TCustomTextListAction::GetPropertyAlias() const {
    return {"UseFile=Use Input File", "SourceText=Source Text", "ExpandVars=Expand Variables", "OutVariable=Variable"};
}

QStringList TCustomTextListAction::GetPropertyHelp() const {
    return {"FileName=The file that holds the list.", "UseFile=Take the list from the file, not from the source text.",
            "SourceText=The list, when no file is used.", "OutVariable=The variable that receives the result."};
}

void TCustomTextListAction::Validate(IOxActionValidationError& errors) const {
    // A file name is demanded only when the file is the source; an empty SourceText is not
    // reported here.
    if (UseFile)
        errors.Require(FileName, "FileName", "Input file not specified");
    errors.Require(OutVariable, "Variable", "Output variable not specified");
}

bool TCustomTextListAction::Execute() {
    return OutVariable.isEmpty() ? FailWith("Output variable not set") : ProcessList();
}

QString TCustomTextListAction::ExpandSource(const QString& text) const {
    return ExpandVars ? ExpandRequired("Source Text", text) : text;
}

void TCustomTextListAction::SetOutput(const QString& text) const {
    // Only a typed text that has not been expanded yet can still hold references.
    if (UseFile || ExpandVars)
        SetLiteralVariable(OutVariable, text);
    else
        SetVariable(OutVariable, text);
}

} // namespace Ox

#include "moc_OxTextListAction.cpp"

/*
 * Collects the section names of an INI file, or the entries of one section, before the first
 * iteration and then hands them out one at a time. BeforeFirstIteration fills FItems and sets the
 * iteration count from its size; SetOxVariable takes the item of the current iteration and stores
 * it in the chosen variables. The list is not read again during the loop, so changes that the
 * children make to the file do not alter which items are visited.
 */
#include "OxIniFileIteratorAction.h"

#include "Platform/System/IniFile.h"

namespace Ox {

// With iiValues either variable is enough, so names or values can be collected alone. Validate and
// BeforeFirstIteration share this test and must agree on it.
bool TIniFileIterator::HasVariable() const {
    return IteratorMode == iiSections ? !SectionsVar.isEmpty() : !NameVariable.isEmpty() || !ValueVariable.isEmpty();
}

void TIniFileIterator::Validate(IOxActionValidationError& errors) const {
    errors.Require(IniFilename, "Inifile", "An INI file has not been set");
    if (HasVariable())
        return;
    if (IteratorMode == iiSections)
        errors.AddError("Sections Variable", "The Sections Variable has not been set");
    else
        errors.AddError("Variable", "Both Name variable and Values variable has not been set");
}

bool TIniFileIterator::BeforeFirstIteration() {
    if (!HasVariable())
        throw EIteratorException(IteratorMode == iiSections ? "Sections Variable not set"
                                                            : "Name and Value variables not set");
    const QString path = ExpandRequired("Ini File", IniFilename);
    SendMessage("Searching for items...");
    // Errors from the search are rethrown as EIteratorException with a lead-in; the expansion of
    // the path stays outside this block.
    try {
        FItems = FindItems(path);
    } catch (const EOxError& error) {
        throw EIteratorException("Error while searching for items : " + MessageOf(error));
    }
    SendMessage(QString("Found %1 Items").arg(FItems.size()));
    SetIterationCount(FItems.size());
    return true;
}

// A section name that cannot be expanded ends the search with an exception and is not taken for an
// empty list.
QList<TNameValue> TIniFileIterator::FindItems(const QString& path) const {
    const TTolvikIniFile ini(path);
    if (IteratorMode == iiValues) {
        const std::optional<QString> section = TryExpandExpression("Section Name", SectionName, true);
        if (!section)
            throw EIteratorException("Failed to populate list from Ini file.");
        return ini.ReadSectionValues(*section);
    }
    QList<TNameValue> sections;
    for (const QString& name : ini.ReadSections())
        sections.append({name});
    return sections;
}

void TIniFileIterator::SetOxVariable() {
    // Iterations count from 1 and the list from 0: the first iteration takes at(0), and with three
    // items the last takes at(2).
    const TNameValue& item = FItems.at(GetCurrentIteration() - 1);
    const QString& nameVariable = IteratorMode == iiSections ? SectionsVar : NameVariable;
    try {
        // An unset variable is skipped, as iiValues needs only one of the two. The name is stored
        // first, so if both settings name the same variable, it ends up with the value.
        if (!nameVariable.isEmpty())
            SetLiteralVariable(nameVariable, item.Name);
        if (IteratorMode == iiValues && !ValueVariable.isEmpty())
            SetLiteralVariable(ValueVariable, item.Value);
    } catch (const EVariableError& error) {
        throw EIteratorException("Error Setting Variable: " + MessageOf(error));
    }
}

QStringList TIniFileIterator::GetPropertyHelp() const {
    return TOxBaseIterator::GetPropertyHelp() +
           QStringList{"IniFilename=The INI file to go through. Variables are expanded.",
                       "IteratorMode=iiSections runs the children once for each section, iiValues once for each entry "
                       "of SectionName.",
                       "SectionsVar=The variable that receives each section's name, with iiSections.",
                       "SectionName=The section whose entries are gone through, with iiValues.",
                       "NameVariable=The variable that receives each entry's name, with iiValues.",
                       "ValueVariable=The variable that receives each entry's value, with iiValues.",
                       "ItemCount=How many sections or entries there are, for scripts.",
                       "ItemIndex=The number of the current section or entry, from 1, for scripts.",
                       "OxVariable=It has no effect here: SectionsVar, NameVariable and ValueVariable receive the "
                       "values."};
}

} // namespace Ox

#include "moc_OxIniFileIteratorAction.cpp"

/*
 * Loads the attributes of an AssemblyInfo file into properties that a property set already has.
 * DoPropertySetOperation runs ReadFile and then AssignTo; between them the values wait in FPairs,
 * which AssemblyInfoProcessEntry fills as the callback of the file scanner. Version attributes are
 * split into four numbered parts, and other names lose their "Assembly" lead.
 */
#include "OxAssemblyInfoToPropertySetAction.h"

#include "Host/RegularExpression.h"

namespace Ox {

bool TAssemblyInfoToPropSetAction::DoPropertySetOperation(TPropertySet& set) {
    // Pairs from an earlier run would otherwise be assigned again. The set is not touched until
    // ReadFile has returned, so a failure thrown there leaves it as it was.
    FPairs.clear();
    ReadFile();
    AssignTo(set);
    return true;
}

void TAssemblyInfoToPropSetAction::ReadFile() {
    QString path;
    try {
        path = ExpandExpression(AssemblyInfoPath);
    } catch (const EOxError& error) {
        throw EFailAction("Could not expand AssemblyInfo Path : " + MessageOf(error));
    }
    if (!FileExists(path))
        throw EFailAction("AssemblyInfo file not found : " + path);

    SendMessage("Scanning AssemblyInfo file " + path);
    TTolvikAssemblyInfo(*this).ProcessFile(path, {.ReadOnly = true});
    // AssemblyFileVersion alone does not satisfy this check, since its pairs are named
    // FileMajorVersion and so on.
    if (FailIncompleteVersion && std::ranges::count(FPairs, QString("MajorVersion"), &TNameValue::Name) == 0)
        throw EFailAction("No AssemblyVersion attribute was found.");
}

void TAssemblyInfoToPropSetAction::AssemblyInfoProcessEntry(const QString&, const QString& entryName,
                                                            QString& entryValue) {
    // "AssemblyCompany" becomes "Company"; a name without this lead is ignored.
    const QString lead = "Assembly";
    if (entryName == "AssemblyVersion")
        CollectVersion(entryName, entryValue, {});
    else if (entryName == "AssemblyFileVersion")
        CollectVersion(entryName, entryValue, "File");
    else if (entryName.startsWith(lead))
        FPairs.push_back({entryName.sliced(lead.size()), entryValue});
}

// With FailIncompleteVersion off, "1.2.*" loses its ".*" and gives 1, 2, 0 and 0; with it on, the
// missing third number fails the action. At least two numbers are needed in either case: "5" does
// not match and fails whatever the option says.
void TAssemblyInfoToPropSetAction::CollectVersion(const QString& attribute, const QString& value,
                                                  const QString& prefix) {
    static const TRegularExpression numbers(R"((?<!\d)(\d++)\.(\d++)\.?(\d++)?\.?(\d++)?)");
    static const QStringList names = {"MajorVersion", "MinorVersion", "BuildVersion", "RevisionVersion"};

    const QRegularExpressionMatch match = numbers.Match(StripQuotes(value).remove(".*"));
    if (!match.hasMatch())
        throw EFailAction("Unable to parse " + attribute + " string : " + value);
    for (int i = 0; i < names.size(); ++i) {
        const QString number = match.captured(i + 1);
        if (number.isEmpty() && FailIncompleteVersion)
            throw EFailAction("Failing because " + attribute + " string is not a complete version number : " + value);
        FPairs.push_back({prefix + names[i], number.isEmpty() ? "0" : number});
    }
}

// Names that the set lacks are skipped without a message, as no property is ever added here. If a
// name occurs twice in FPairs, the later value wins.
void TAssemblyInfoToPropSetAction::AssignTo(TPropertySet& set) const {
    SendMessage("Assigning values to PropertySet " + set.Name);
    bool assigned = false;
    for (const auto& [name, value] : FPairs) {
        if (!set.HasProperty(name))
            continue;
        SendMessage("Setting " + name + " to \"" + value + '"');
        set.SetValue(name, value);
        assigned = true;
    }
    if (assigned)
        return;
    if (FailNoProperties)
        throw EFailAction("No properties were found to update.");
    SendMessage("Warning : No properties were found to update.", stWarning);
}

QStringList TAssemblyInfoToPropSetAction::GetPropertyHelp() const {
    return {"PropertySetName=The project's property set that receives the values.",
            "AssemblyInfoPath=The AssemblyInfo file to read.",
            "FailIncompleteVersion=Fail unless the file has an AssemblyVersion attribute with four numbers.",
            "FailNoProperties=Fail when no value went into the property set. Off, that is only a warning."};
}

} // namespace Ox

#include "moc_OxAssemblyInfoToPropertySetAction.cpp"

/*
 * Writes attributes into a list of AssemblyInfo files, with one updater object for the whole run.
 * For each file Execute first hands over the listed entries, then the version entries from the
 * property set, and then lets ProcessFile do the work. The updater reaches back through the
 * callback methods, which run the action's two scripts and may change a value on the way.
 * Termination is checked between files and while folders are walked.
 */
#include "OxAssemblyInfoUpdaterAction.h"

#include "Host/PropertySet.h"
#include "Host/RegularExpression.h"
#include "Platform/System/Listing.h"
#include "Platform/System/Paths.h"

namespace Ox {
namespace {

const QString FileVersionAttribute = "AssemblyFileVersion";

/// Beyond "*" and "?", these masks know sets: "[abc]", "[a-c]" and "[!abc]".
std::function<bool(const QString&)> MaskMatcher(const QString& mask) {
    // The returned functions hold copies of the mask or the expression, because FilesMatching
    // passes a temporary string that is gone by the time they are called.
    if (!mask.contains('['))
        return [mask](const QString& name) { return MatchesWildcard(name, mask); };
    const TRegularExpression expression(QRegularExpression::wildcardToRegularExpression(mask),
                                        QRegularExpression::CaseInsensitiveOption);
    return [expression](const QString& name) { return expression.IsMatch(name); };
}

// The size check keeps a lone apostrophe from counting as both ends of a pair; it goes to
// StripQuotes like any other value.
QString WithoutQuotes(const QString& value) {
    const bool inApostrophes = value.size() > 1 && value.startsWith('\'') && value.endsWith('\'');
    return inApostrophes ? value.sliced(1).chopped(1) : StripQuotes(value);
}

} // namespace

TOxAssemblyInfoUpdaterAction::TOxAssemblyInfoUpdaterAction() {
    SetCanTerminate(true);
    // The script and argument names must match those used in OnProcessFile and
    // AssemblyInfoProcessEntry.
    AddScript("OnProcessFile", {"FileName", "AssemblyInfo"});
    AddScript("OnProcessEntry", {"FileName", "EntryName", "EntryValue"});
}

QString TOxAssemblyInfoUpdaterAction::GetFormattedDescription() const {
    if (Selection.isEmpty())
        return GetActionName();
    return Describe(Selection.size() == 1 ? Selection.front() : "Files: " + QString::number(Selection.size()));
}

// Validate, AddListedEntries and AddVersionEntries all go by this list, so a further version
// attribute would have to be added here.
QStringList TOxAssemblyInfoUpdaterAction::AttributesFromSet() const {
    QStringList names;
    if (UpdateAssemblyVersion)
        names << "AssemblyVersion";
    if (UpdateAssemblyFileVersion)
        names << FileVersionAttribute;
    return names;
}

void TOxAssemblyInfoUpdaterAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(Selection, "Files", "No files have been added for updating");
    for (const QString& name : AttributesFromSet())
        errors.Require(PropertySetForVersion, "PropertySet Name",
                       "No property set has been specified for the " + name + '.');
}

bool TOxAssemblyInfoUpdaterAction::Execute() {
    TTolvikAssemblyInfo updater(*this);
    for (const QString& file : BuildFileList()) {
        if (Terminated)
            return false;
        SendMessage("Processing File : " + file);
        // Done anew for each file, so expressions and version numbers are evaluated again each
        // time. Errors thrown here leave Execute as exceptions; only those of ProcessFile are
        // turned into FailWith.
        AddListedEntries(updater);
        AddVersionEntries(updater);
        try {
            if (!updater.ProcessFile(file, {.BackupFile = BackupFiles, .UpdateOnly = UpdateOnly}))
                return false;
        } catch (const EOxError& error) {
            SendMessage("Could not update AssemblyInfo file.", stError);
            return FailWith(MessageOf(error));
        }
    }
    // Termination may have cut the file list short or come during the last file, so reaching the
    // end of the loop is not yet success.
    return !Terminated;
}

// Keeps the order of the lines and does not remove duplicates: a file that is named and also
// matches a mask is processed twice. A path without a wildcard is passed on without a check that
// it exists.
QStringList TOxAssemblyInfoUpdaterAction::BuildFileList() const {
    QStringList files;
    for (const QString& line : Selection)
        if (!line.isEmpty()) {
            const QString path = Expand("Selection", line);
            files += HasWildcard(path) ? FilesMatching(path) : QStringList(path);
        }
    return files;
}

// The key is the case-folded path, split into names. As whole strings "a-b/x.cs" would come before
// "a/x.cs", because "-" sorts before "/"; as lists "a" comes before "a-b". A multimap is needed
// because paths that differ only in case share a key.
QStringList TOxAssemblyInfoUpdaterAction::FilesMatching(const QString& mask) const {
    const auto matches = MaskMatcher(ExtractFileName(mask));
    // Ordered by the names on their paths, so that a subfolder's files come where the subfolder is listed.
    std::multimap<QStringList, QString> found;
    // Without Recurse no subfolder is entered, and only the mask's own folder is searched.
    const TWalkOptions options{.ShouldEnter = [this](const TFileEntry&, const QString&) { return Recurse; }};
    WalkFolders(ExtractFilePath(mask), options, [&](const TFolder& folder) {
        for (const TFileEntry& entry : folder.Entries)
            if (entry.IsFile && matches(entry.Name))
                found.emplace(WithDelimiter(entry.Path, '/').toCaseFolded().split('/'), entry.Path);
        return !Terminated;
    });
    QStringList files;
    for (const auto& [order, path] : found)
        files << path;
    return files;
}

void TOxAssemblyInfoUpdaterAction::AddListedEntries(TTolvikAssemblyInfo& updater) const {
    for (const QString& line : Attributes) {
        if (line.isEmpty())
            continue;
        const TNameValue attribute = SplitNameValue(line);
        const QString name = ExpandRequired("Attributes", attribute.Name).trimmed();
        const QString value = Expand("AttributeValue", attribute.Value);
        // The name is compared after expansion and trimming, so an expression or stray spaces do
        // not hide a clash. The property set wins over the list.
        if (AttributesFromSet().contains(name))
            SendMessage(QString("Warning: %1 is specified as an attribute to update, and 'Update %1 from PropertySet' "
                                "is also enabled. The attribute value will be ignored")
                            .arg(name),
                        stWarning);
        else
            updater.AddEntry(name, WithoutQuotes(value), value.startsWith('"') || value.startsWith('\''));
    }
}

// The set is looked up inside the loop, so it need not exist when neither version attribute is
// switched on.
void TOxAssemblyInfoUpdaterAction::AddVersionEntries(TTolvikAssemblyInfo& updater) const {
    for (const QString& name : AttributesFromSet()) {
        const TPropertySet* set = FindPropertySet(PropertySetForVersion);
        if (!set)
            throw EFailAction("PropertySet not found : " + PropertySetForVersion);
        // AssemblyFileVersion takes the numbers with the "File" prefix, unless LinkFileVersion is
        // "True" in the set; then both attributes get the same version text.
        const bool hasOwnNumbers = name == FileVersionAttribute && !SameText(set->GetValue("LinkFileVersion"), u"True");
        SendMessage("Updating " + name + " from Property Set \"" + PropertySetForVersion + '"');
        updater.AddEntry(FullyQualifyPropSet ? "System.Reflection." + name : name,
                         set->VersionText(hasOwnNumbers ? "File" : ""), true);
    }
}

// `arguments` is passed by reference so that the caller can read back what the script has changed.
void TOxAssemblyInfoUpdaterAction::RunScript(const QString& name, QVariantMap& arguments) {
    if (!ExecuteScript(name, arguments))
        throw EFailAction("The script " + name + " failed");
}

void TOxAssemblyInfoUpdaterAction::OnProcessFile(const QString& fileName, TTolvikAssemblyInfo& updater) {
    // The script works on the updater itself and not on a copy, so what it does there affects the
    // current run.
    QVariantMap arguments{{"FileName", fileName}, {"AssemblyInfo", QVariant::fromValue<QObject*>(&updater)}};
    RunScript("OnProcessFile", arguments);
}

void TOxAssemblyInfoUpdaterAction::AssemblyInfoProcessEntry(const QString& fileName, const QString& entryName,
                                                            QString& entryValue) {
    QVariantMap arguments{{"FileName", fileName}, {"EntryName", entryName}, {"EntryValue", entryValue}};
    RunScript("OnProcessEntry", arguments);
    // The map holds a copy of the value; without this line a change made by the script would be
    // lost.
    entryValue = arguments["EntryValue"].toString();
}

QStringList TOxAssemblyInfoUpdaterAction::GetPropertyHelp() const {
    return {"Selection=The AssemblyInfo files to change, one on each line; a line with * or ? is a file mask.",
            "BackupFiles=Copy each file to the file name with .bak added before changing it.",
            "Recurse=Also look for the masks of Selection in the subfolders.",
            "Attributes=The attributes to set, one Name=Value on each line, such as AssemblyCompany=Example.",
            "FullyQualifyPropSet=Name the version attributes System.Reflection.AssemblyVersion and "
            "System.Reflection.AssemblyFileVersion.",
            "UpdateOnly=Change only the attributes that a file has, and add none.",
            "UpdateAssemblyVersion=Set AssemblyVersion from the property set PropertySetForVersion.",
            "UpdateAssemblyFileVersion=Set AssemblyFileVersion from the property set PropertySetForVersion.",
            "PropertySetForVersion=The project's property set that holds the version numbers."};
}

} // namespace Ox

#include "moc_OxAssemblyInfoUpdaterAction.cpp"

/*
 * Sets and reports the attributes in AssemblyInfo source files, driven by a list of pending
 * entries. ProcessFile loads the text, lets the callback change the entries, and passes each line
 * through ProcessLine and ProcessEntry. An entry leaves the list at its first match, so what
 * remains after the last line is what the file lacks, and AddNewEntries inserts that. Lines must
 * be handled in order, because the comment state runs from one to the next.
 */
#include "Tolvik.AssemblyInfo.h"

#include "Platform/System/Errors.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

namespace Ox {

using enum TTolvikAssemblyInfoLanguage;

void TTolvikAssemblyInfo::AddEntry(const QString& name, const QString& value, bool isQuoted) {
    // Names are unique regardless of case: adding "AssemblyVersion" and then "assemblyversion"
    // leaves one entry, with the second spelling and value.
    const auto entry = FindEntry(name);
    (entry == FNewEntries.end() ? FNewEntries.emplace_back() : *entry) = {name, value, isQuoted};
}

void TTolvikAssemblyInfo::RemoveEntry(const QString& name) {
    if (const auto entry = FindEntry(name); entry != FNewEntries.end())
        FNewEntries.erase(entry);
}

auto TTolvikAssemblyInfo::FindEntry(const QString& name) -> std::vector<TEntry>::iterator {
    return std::ranges::find_if(FNewEntries, [&](const TEntry& entry) { return SameText(entry.Name, name); });
}

bool TTolvikAssemblyInfo::ProcessFile(const QString& fileName, const TOptions& options) {
    FFileName = fileName;
    FSyntax = TAttributeSyntax::ForFile(fileName);
    FCallBack.AssemblyInfoProcessMessage("Processing AssemblyInfo File : " + fileName);
    const bool exists = FileExists(fileName);
    // A read-only file is still accepted when its attributes are only to be reported.
    if (!exists || (!options.ReadOnly && GetFileInfo(fileName).IsReadOnly)) {
        FCallBack.AssemblyInfoProcessMessage("File : " + fileName + (exists ? "- is read only!" : "- does not exist!"));
        return false;
    }

    TTextFile file = TTextFile::Load(fileName);
    // Checked before the backup and the callback, so a binary file is rejected before anything is
    // written.
    if (!options.ReadOnly && file.Text.contains(QChar::Null))
        throw EOxError(fileName + " is not a text file");
    if (!options.ReadOnly && options.BackupFile)
        BackUp();
    FCallBack.OnProcessFile(fileName, *this);

    TTextLines lines = SplitKeepingBreaks(file.Text);
    bool changed = false;
    // One state serves the whole file, so a block comment opened on one line still hides
    // attributes on the lines below.
    TCommentState comment;
    // The |= calls ProcessLine for every line; a short-circuiting || would skip the rest after the
    // first change.
    for (TTextLine& line : lines)
        changed |= ProcessLine(line.Text, comment);
    // Replacements made so far exist only in memory and are dropped here.
    if (options.ReadOnly)
        return true;
    // With UpdateOnly, entries that matched nothing stay in the list, where a later file can still
    // use them.
    if (!options.UpdateOnly && !FNewEntries.empty()) {
        AddNewEntries(lines, LineBreakOf(file.Text, CRLF));
        changed = true;
    }
    if (changed) {
        file.Text = JoinLines(lines);
        file.Save(fileName);
    }
    return true;
}

void TTolvikAssemblyInfo::BackUp() {
    const QString backup = FFileName + ".bak";
    FCallBack.AssemblyInfoProcessMessage("Backing up AssemblyInfo File : " + FFileName + " to :" + backup);
    // The copy replaces an old backup, but would go through a link to whatever that points to.
    if (const auto old = QueryFile(backup); old && old->IsLink)
        DeleteFile(backup);
    CopyFile(FFileName, backup);
}

// Offsets found in the result of CodeOf are applied to the line itself, so CodeOf must keep each
// character's position. In [assembly: AssemblyVersion("1.0")] the attribute runs from 11 to 33:
// the first 11 characters are copied, the replacement follows, and the "]" from 33 on is added at
// the end.
bool TTolvikAssemblyInfo::ProcessLine(QString& line, TCommentState& comment) {
    QString rewritten;
    qsizetype done = 0;
    FSyntax.ForEachAttribute(FSyntax.CodeOf(line, comment), [&](const TAttributeUse& attribute) {
        if (const std::optional<QString> replacement = ProcessEntry(attribute)) {
            rewritten += line.sliced(done, attribute.Start - done) + *replacement;
            done = attribute.End;
        }
    });
    if (done == 0)
        return false;
    line = rewritten + line.sliced(done);
    FCallBack.AssemblyInfoProcessMessage("Setting Attribute : " + line.trimmed());
    return true;
}

std::optional<QString> TTolvikAssemblyInfo::ProcessEntry(const TAttributeUse& attribute) {
    const QString ending = "Attribute", verbatimQuote = "@\"";
    // "AssemblyTitleAttribute" is looked up, reported and rewritten as "AssemblyTitle", unless an
    // entry is pending under the long name. A name that consists of the ending alone is kept.
    QString name = attribute.Name;
    if (FindEntry(name) == FNewEntries.end() && name.size() > ending.size() &&
        name.endsWith(ending, Qt::CaseInsensitive))
        name.chop(ending.size());

    const bool isVerbatim = FSyntax.Language == alCSharp && attribute.Value.startsWith(verbatimQuote);
    bool isQuoted = isVerbatim || attribute.Value.startsWith(FSyntax.Quote);
    QString value = attribute.Value;
    if (const auto entry = FindEntry(name); entry != FNewEntries.end()) {
        value = entry->Value;
        isQuoted = isQuoted || entry->IsQuoted;
        // Erased after its value is copied, since this invalidates the iterator. A second use of
        // the same attribute then finds no entry and starts from its own value.
        FNewEntries.erase(entry);
    }
    // The callback receives the value by reference and can replace it, so the comparison has to
    // come afterwards.
    FCallBack.AssemblyInfoProcessEntry(FFileName, name, value);
    if (value == attribute.Value)
        return std::nullopt;

    // The slice cuts only the "@" from a value that still has one and leaves its quotes to Quoted,
    // so the prefix put back in front is not doubled.
    if (isVerbatim)
        value = '@' + FSyntax.Quoted(value.sliced(value.startsWith(verbatimQuote) ? 1 : 0));
    else if (isQuoted)
        value = FSyntax.Quoted(value);
    return name + '(' + value + ')';
}

void TTolvikAssemblyInfo::AddNewEntries(TTextLines& lines, const QString& lineBreak) {
    FCallBack.AssemblyInfoProcessMessage("Processing new Attributes...");
    QStringList block;
    // The member is emptied first and the loop walks the detached list, so an entry added from a
    // message callback cannot disturb the iteration.
    for (const TEntry& entry : std::exchange(FNewEntries, {})) {
        block << FSyntax.Open + entry.Name + '(' + (entry.IsQuoted ? FSyntax.Quoted(entry.Value) : entry.Value) + ')' +
                     FSyntax.Close;
        FCallBack.AssemblyInfoProcessMessage("Adding Entry : " + block.back());
    }
    // The empty last string makes the joined block end in a line break, which leaves a blank line
    // after the closing marker.
    if (!FSyntax.OpenMarker.isEmpty())
        block = QStringList(FSyntax.OpenMarker) + block + QStringList{FSyntax.CloseMarker, QString()};

    const size_t position = InsertLine(lines);
    // Without a break of its own, the line above would run into the block. An empty file has no
    // such line, hence the test of the position.
    if (position > 0 && lines[position - 1].Break.isEmpty())
        lines[position - 1].Break = lineBreak;
    lines.insert(lines.begin() + position, {block.join(lineBreak), lineBreak});
}

/// Pascal ends at "end.", so its attributes cannot be appended like those of the other languages.
size_t TTolvikAssemblyInfo::InsertLine(const TTextLines& lines) const {
    if (FSyntax.Language != alPascal)
        return lines.size();
    const QString extension = ExtractFileExt(FFileName).toLower();
    TCommentState comment;
    const auto comesAfter = [&](const QString& line) {
        // Must run before the early returns: it carries the comment state forward, and a skipped
        // line would leave that state wrong for the lines below.
        const QString code = FSyntax.CodeOf(line, comment);
        if (line.startsWith('{'))
            return false;
        // Pascal files other than .pas take the block before their first line of code that starts
        // with "[", or in a .dpk also before "end.".
        if (extension != ".pas")
            return code.trimmed().startsWith('[') || (extension == ".dpk" && SameText(line, u"end."));
        // The word "implementation" inside an attribute, say in a title, must not be taken for the
        // start of that section.
        bool isAttribute = false;
        FSyntax.ForEachAttribute(code, [&](const TAttributeUse&) { isAttribute = true; });
        return !isAttribute && code.contains("implementation", Qt::CaseInsensitive);
    };
    // If no line qualifies, the search ends at the end of the list and the block is appended.
    return std::ranges::find_if(lines, comesAfter, &TTextLine::Text) - lines.begin();
}

} // namespace Ox

#include "moc_Tolvik.AssemblyInfo.cpp"

#include "IniFile.h"

#include "Errors.h"
#include "Numbers.h"

namespace Ox {
namespace {

std::optional<QString> ParseHeading(const QString& line) {
    const QStringView text = QStringView(line).trimmed();
    const qsizetype end = text.lastIndexOf(']');
    if (!text.startsWith('[') || end < 0)
        return std::nullopt;
    return text.sliced(1, end - 1).trimmed().toString();
}

/// The name of the entry on this line; empty when the line is none.
QStringView EntryName(const TTextLine& line) {
    const QStringView name = QStringView(line.Text).first(std::max<qsizetype>(line.Text.indexOf('='), 0)).trimmed();
    return name.startsWith(';') || name.startsWith('#') || name.startsWith('[') ? QStringView() : name;
}

QString EntryValue(const TTextLine& line) {
    return SplitNameValue(line.Text).Value.trimmed();
}

auto IsEntry(const QString& name) {
    return
        [name = name.trimmed()](const TTextLine& line) { return !name.isEmpty() && SameText(EntryName(line), name); };
}

void CheckWritable(const QString& section, const QString& name, const QString& value) {
    for (const QString& text : {section, name, value})
        if (text.contains('\n') || text.contains('\r'))
            throw EOxError("A section, name or value of an INI file cannot hold a line break");
    if (name.trimmed().isEmpty() || EntryName({name + '='}) != name.trimmed())
        throw EOxError('"' + name + "\" cannot be the name of an INI value");
}

} // namespace

TTolvikIniFile::TTolvikIniFile(const QString& path, TEncoding unmarked) : FPath(path), FFormat{.Encoding = unmarked} {
    try {
        FFormat = TTextFile::Load(path, unmarked);
    } catch (const EOSError& error) {
        if (!error.IsNotFound())
            throw;
    }
    FLineBreak = LineBreakOf(FFormat.Text, CRLF);
    for (TTextLine& line : SplitKeepingBreaks(std::exchange(FFormat.Text, {}))) {
        if (const auto heading = ParseHeading(line.Text))
            FSections.push_back({heading});
        FSections.back().Lines.push_back(std::move(line));
    }
}

QStringList TTolvikIniFile::ReadSections() const {
    QStringList names;
    for (const TSection& section : FSections)
        if (section.Name)
            names << *section.Name;
    return names;
}

bool TTolvikIniFile::SectionExists(const QString& section) const {
    return FindSection(section) != nullptr;
}

QList<TNameValue> TTolvikIniFile::ReadSectionValues(const QString& section) const {
    QList<TNameValue> values;
    if (const TSection* found = FindSection(section))
        for (const TTextLine& line : found->Lines)
            if (const QStringView name = EntryName(line); !name.isEmpty())
                values.append({name.toString(), EntryValue(line)});
    return values;
}

std::optional<QString> TTolvikIniFile::Find(const QString& section, const QString& name) const {
    const TSection* found = FindSection(section);
    if (!found)
        return std::nullopt;
    const auto line = std::ranges::find_if(found->Lines, IsEntry(name));
    return line == found->Lines.end() ? std::nullopt : std::optional(EntryValue(*line));
}

QString TTolvikIniFile::ReadString(const QString& section, const QString& name, const QString& fallback) const {
    return Find(section, name).value_or(fallback);
}

int TTolvikIniFile::ReadInteger(const QString& section, const QString& name, int fallback) const {
    return TryStrToInt(ReadString(section, name)).value_or(fallback);
}

bool TTolvikIniFile::ReadBool(const QString& section, const QString& name, bool fallback) const {
    const QString text = ReadString(section, name);
    return SameText(text, u"true") || (!SameText(text, u"false") && ReadInteger(section, name, fallback) != 0);
}

void TTolvikIniFile::WriteString(const QString& section, const QString& name, const QString& value) {
    CheckWritable(section, name, value);
    TTextLines& lines = RequireSection(section).Lines;
    if (const auto line = std::ranges::find_if(lines, IsEntry(name)); line != lines.end()) {
        qsizetype start = line->Text.indexOf('=') + 1;
        while (start < line->Text.size() && line->Text[start].isSpace())
            ++start;
        line->Text = line->Text.first(start) + value;
        return;
    }
    // Blank lines and comments after the last entry belong to the next section.
    auto last = lines.end() - 1;
    while (last != lines.begin() && EntryName(*last).isEmpty())
        --last;
    if (last->Break.isEmpty())
        last->Break = FLineBreak;
    lines.insert(last + 1, {name.trimmed() + '=' + value, FLineBreak});
}

void TTolvikIniFile::DeleteKey(const QString& section, const QString& name) {
    if (SectionExists(section))
        std::erase_if(RequireSection(section).Lines, IsEntry(name));
}

void TTolvikIniFile::EraseSection(const QString& section) {
    std::erase_if(FSections,
                  [&](const TSection& each) { return each.Name && SameText(*each.Name, section.trimmed()); });
}

void TTolvikIniFile::UpdateFile(const TWriteOptions& options) const {
    TTextFile file = FFormat;
    for (const TSection& section : FSections)
        file.Text += JoinLines(section.Lines);
    file.Save(FPath, options);
}

const TTolvikIniFile::TSection* TTolvikIniFile::FindSection(const QString& name) const {
    const auto found = std::ranges::find_if(FSections, [&](const TSection& section) {
        return section.Name && SameText(*section.Name, QStringView(name).trimmed());
    });
    return found == FSections.end() ? nullptr : &*found;
}

TTolvikIniFile::TSection& TTolvikIniFile::RequireSection(const QString& name) {
    if (const TSection* found = FindSection(name))
        return FSections[found - FSections.data()];
    if (TTextLines& previous = FSections.back().Lines; !previous.empty() && previous.back().Break.isEmpty())
        previous.back().Break = FLineBreak;
    return FSections.emplace_back(TSection{name.trimmed(), {{'[' + name.trimmed() + ']', FLineBreak}}});
}

} // namespace Ox

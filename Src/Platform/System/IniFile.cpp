#include "IniFile.h"

#include "Console.h"
#include "Errors.h"
#include "Numbers.h"

#include <QSet>

#include <mutex>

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
    const TTextLine* line = FindLine(section, name);
    return line ? std::optional(EntryValue(*line)) : std::nullopt;
}

const TTextLine* TTolvikIniFile::FindLine(const QString& section, const QString& name) const {
    const TSection* found = FindSection(section);
    if (!found)
        return nullptr;
    const auto line = std::ranges::find_if(found->Lines, IsEntry(name));
    return line == found->Lines.end() ? nullptr : &*line;
}

QString TTolvikIniFile::ReadString(const QString& section, const QString& name, const QString& fallback) const {
    return Find(section, name).value_or(fallback);
}

int TTolvikIniFile::ReadInteger(const QString& section, const QString& name, int fallback) const {
    const TTextLine* line = FindLine(section, name);
    const std::optional<int> number = line ? TryStrToInt(EntryValue(*line)) : std::nullopt;
    if (line && !number)
        WarnOfNumber(*line, "a whole number");
    return number.value_or(fallback);
}

bool TTolvikIniFile::ReadBool(const QString& section, const QString& name, bool fallback) const {
    const TTextLine* line = FindLine(section, name);
    const QString text = line ? EntryValue(*line) : QString();
    if (SameText(text, u"true") || SameText(text, u"false"))
        return SameText(text, u"true");
    const std::optional<int> number = TryStrToInt(text);
    if (line && !number)
        WarnOfNumber(*line, "true, false or a number");
    return number ? *number != 0 : fallback;
}

void TTolvikIniFile::WarnOfUnusableLines() {
    FWarns = true;
    for (const TSection& section : FSections)
        for (const TTextLine& line : section.Lines) {
            const QStringView text = QStringView(line.Text).trimmed();
            if (text.startsWith('[') && !ParseHeading(line.Text))
                Warn(line, "the section heading is not closed with \"]\"");
            else if (!text.isEmpty() && !text.startsWith(';') && !text.startsWith('#') && !text.startsWith('[') &&
                     EntryName(line).isEmpty())
                Warn(line, "the line is neither a section, a NAME=VALUE entry nor a comment");
        }
}

void TTolvikIniFile::WarnOfNumber(const TTextLine& line, const char* expected) const {
    // An empty value means the default, as for a missing one.
    if (!EntryValue(line).isEmpty())
        Warn(line, '"' + EntryValue(line) + "\" is not " + expected + ", so the default is used");
}

void TTolvikIniFile::Warn(const TTextLine& line, const QString& problem) const {
    if (!FWarns)
        return;
    qsizetype number = 1;
    for (const TSection& section : FSections) {
        const auto index = std::ranges::find_if(section.Lines, [&](const TTextLine& each) { return &each == &line; });
        if (index != section.Lines.end()) {
            number += index - section.Lines.begin();
            break;
        }
        number += section.Lines.size();
    }
    const QString place = FPath + ':' + QString::number(number);
    // A settings file is read again and again.
    static std::mutex mutex;
    static QSet<QString> warned;
    const std::scoped_lock lock(mutex);
    if (!warned.contains(place)) {
        warned.insert(place);
        WriteStdErr("warning: " + place + ": " + problem + '\n');
    }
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

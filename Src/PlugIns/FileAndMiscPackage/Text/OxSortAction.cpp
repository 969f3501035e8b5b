/*
 * Sorts or shuffles the lines of a text and outputs them joined by CRLF. ProcessList obtains the
 * text, reduces its line ends to line feeds, cuts it into views, orders those and joins them into
 * a new string. The views point into the local text of ProcessList, which must stay alive and
 * unchanged until Joined has copied them. Apart from the shuffle the orders are stable, so equal
 * lines keep their order from the source, descending too.
 */
#include "OxSortAction.h"

#include "Platform/System/LargeBuffer.h"
#include "Platform/System/NaturalOrder.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>
#include <vector>

namespace Ox {

using enum TOxSortAction::TOxSortType;

namespace {

// CRLF has to go before the lone carriage returns: the other way round, a CRLF would become two
// line feeds and add an empty line.
QString WithLineFeeds(QString text) {
    if (text.contains('\r'))
        text.replace(CRLF, "\n").replace('\r', '\n');
    return text;
}

/// Views into the text: a string for each of a million lines would take longer than sorting them.
std::vector<QStringView> LinesIn(QStringView text) {
    std::vector<QStringView> lines;
    // There is one more piece than there are line feeds, so push_back never reallocates and the
    // hint below stays on the memory in use.
    lines.reserve(text.count(u'\n') + 1);
    PreferHugePages(lines.data(), lines.capacity() * sizeof(QStringView));
    for (const QStringView line : text.tokenize(u'\n'))
        lines.push_back(line);
    // A final line feed ends the last line and does not start another: "a\nb\n" gives a, b and an
    // empty piece, which is dropped. Only one is dropped, so "a\n\n" keeps an empty second line,
    // and an empty text has no lines.
    if (!lines.empty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

/// A line with its first eight code units packed in order, which decides most comparisons without reading the line.
struct TKeyedLine {
    std::pair<quint64, quint64> Key;
    QStringView Line;

    explicit TKeyedLine(QStringView line) : Key(Packed(line, 0), Packed(line, 4)), Line(line) {}

    /// Past the end a line counts as zeros, which orders it before or equal to those it begins; equal keys are
    /// decided by the whole lines.
    static quint64 Packed(QStringView line, qsizetype from) {
        // The earlier unit lands in the higher bits, so comparing numbers compares units from the
        // left: "ab" gives 0x0061006200000000, which is below the 0x0061006300000000 of "ac".
        quint64 units = 0;
        for (qsizetype index = from; index < from + 4; ++index)
            units = units << 16 | (index < line.size() ? line[index].unicode() : 0u);
        return units;
    }
};

/// Sorts by code units, as QStringView::compare does, and stably.
void SortByCodeUnits(std::vector<QStringView>& lines, bool ascending) {
    std::vector<TKeyedLine> keyed(lines.begin(), lines.end());
    const auto less = [](const TKeyedLine& a, const TKeyedLine& b) {
        // "abcdefgh1" and "abcdefgh2" have equal keys, so here the whole lines decide.
        return a.Key != b.Key ? a.Key < b.Key : a.Line.compare(b.Line) < 0;
    };
    // Descending order swaps the operands. Reversing an ascending result would also reverse equal
    // lines.
    std::ranges::stable_sort(
        keyed, [&](const TKeyedLine& a, const TKeyedLine& b) { return ascending ? less(a, b) : less(b, a); });
    std::ranges::transform(keyed, lines.begin(), &TKeyedLine::Line);
}

QString Joined(const std::vector<QStringView>& lines, qsizetype sourceSize) {
    QString text;
    // Room for all characters and a CRLF after each line, so that appending does not reallocate.
    text.reserve(sourceSize + std::ssize(lines) * CRLF.size());
    PreferHugePages(text);
    for (const QStringView line : lines)
        text.append(line).append(CRLF);
    // Takes off the CRLF after the last line, so the output never gains a final line end. Without
    // lines there is nothing to take off.
    text.chop(CRLF.size());
    return text;
}

} // namespace

QString TOxSortAction::GetFormattedDescription() const {
    return "Sort " + (UseFile ? "file [" + FileName + "] " : "text list ") + GetSortText() + ", output to %" +
           OutVariable + '%';
}

QStringList TOxSortAction::GetPropertyAlias() const {
    return TCustomTextListAction::GetPropertyAlias() +
           QStringList{"FileName=FileName", "SortType=Sort Method", "Ascending=Ascending Order"};
}

QStringList TOxSortAction::GetPropertyHelp() const {
    return TCustomTextListAction::GetPropertyHelp() +
           QStringList{
               "ExpandVars=Expand the variables in the source text first. Those in a file are never expanded.",
               "SortType=Natural order takes numbers by their value and ignores case. stASCII ignores the case of ASCII letters, "
               "taking them as capitals.",
               "Ascending=Put the smallest line first."};
}

bool TOxSortAction::ProcessList() {
    const QString path = UseFile ? ExpandRequired("FileName", FileName) : QString();
    const QString text = WithLineFeeds(UseFile ? TTextFile::Load(path).Text : ExpandSource(SourceText));
    std::vector<QStringView> lines = LinesIn(text);
    SendMessage((UseFile ? "Loaded text from " + path : "Loaded text") + QString(", %1 lines found").arg(lines.size()));
    Order(lines);
    SetOutput(Joined(lines, text.size()));
    SendMessage("Text sorted " + GetSortText(), stSuccess);
    return true;
}

QString TOxSortAction::GetSortText() const {
    if (SortType == stRandom)
        return "randomly";
    // Indexed by the value of SortType, so the names must follow the order of the enumeration.
    // stRandom has no entry and has returned above.
    const QStringList orders = {"natural", "ASCII", "case sensitive ASCII"};
    return (Ascending ? "in ascending " : "in descending ") + orders[int(SortType)] + " order";
}

void TOxSortAction::Order(std::vector<QStringView>& lines) const {
    const auto sortBy = [&](auto compare) {
        std::ranges::stable_sort(
            lines, [&](QStringView a, QStringView b) { return (Ascending ? compare(a, b) : compare(b, a)) < 0; });
    };
    switch (SortType) {
    case stNatural:
        return sortBy(XPSortCompareStrings);
    case stASCII:
        return sortBy(CompareText);
    case stASCIICaseSensitive:
        return SortByCodeUnits(lines, Ascending);
    case stRandom:
        return std::shuffle(lines.begin(), lines.end(), *QRandomGenerator::global());
    }
}

} // namespace Ox

#include "moc_OxSortAction.cpp"

#include "OxSortAction.h"

#include "Platform/System/NaturalOrder.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"

#include <QRandomGenerator>

namespace Ox {

using enum TOxSortAction::TOxSortType;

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
           QStringList{"ExpandVars=Expand the variables in the source text first. Those in a file are never expanded.",
                       "SortType=Natural order takes numbers by their value. It and stASCII ignore case.",
                       "Ascending=Put the smallest line first."};
}

bool TOxSortAction::ProcessList() {
    QStringList lines = LoadLines();
    Order(lines);
    SetOutput(lines.join(CRLF));
    SendMessage("Text sorted " + GetSortText(), stSuccess);
    return true;
}

QString TOxSortAction::GetSortText() const {
    if (SortType == stRandom)
        return "randomly";
    const QStringList orders = {"natural", "ASCII", "case sensitive ASCII"};
    return (Ascending ? "in ascending " : "in descending ") + orders[int(SortType)] + " order";
}

QStringList TOxSortAction::LoadLines() const {
    const QString path = UseFile ? ExpandRequired("FileName", FileName) : QString();
    QStringList lines = SplitLines(UseFile ? TTextFile::Load(path).Text : ExpandSource(SourceText));
    SendMessage((UseFile ? "Loaded text from " + path : "Loaded text") + QString(", %1 lines found").arg(lines.size()));
    return lines;
}

void TOxSortAction::Order(QStringList& lines) const {
    const auto sortBy = [&](auto compare) {
        std::ranges::stable_sort(
            lines, [&](const QString& a, const QString& b) { return (Ascending ? compare(a, b) : compare(b, a)) < 0; });
    };
    switch (SortType) {
    case stNatural:
        return sortBy(XPSortCompareStrings);
    case stASCII:
        return sortBy([](QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive); });
    case stASCIICaseSensitive:
        return sortBy([](QStringView a, QStringView b) { return a.compare(b); });
    case stRandom:
        return std::shuffle(lines.begin(), lines.end(), *QRandomGenerator::global());
    }
}

} // namespace Ox

#include "moc_OxSortAction.cpp"

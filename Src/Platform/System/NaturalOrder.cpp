/*
 * Walks both texts from the front, taking a pair of digit runs or a pair of characters at a time,
 * until a pair differs or a text ends.
 */
#include "NaturalOrder.h"

#include <algorithm>

namespace Ox {
namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

/// Takes the digits off the start of the text, and gives them without their leading zeros.
QStringView TakeNumber(QStringView& text) {
    // A run of zeros leaves an empty number, so "0" equals "000" and precedes "1".
    const auto first = std::ranges::find_if(text, [](QChar c) { return c != u'0'; });
    const QStringView number(first, std::find_if_not(first, text.end(), IsDigit));
    text = QStringView(number.end(), text.end());
    return number;
}

int TakeFolded(QStringView& text) {
    const QChar first = text.front();
    text = text.sliced(1);
    return first.toCaseFolded().unicode();
}

int CompareNumbers(QStringView a, QStringView b) {
    // Without leading zeros the longer run is the larger, so nothing is converted that could
    // overflow.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

int XPSortCompareStrings(QStringView a, QStringView b) {
    while (!a.isEmpty() && !b.isEmpty()) {
        const bool atNumbers = IsDigit(a.front()) && IsDigit(b.front());
        if (const int order = atNumbers ? CompareNumbers(TakeNumber(a), TakeNumber(b)) : TakeFolded(a) - TakeFolded(b))
            return order;
    }
    // The text that ran out comes first: "a" against "a1" gives 0 - 1.
    return int(b.isEmpty()) - int(a.isEmpty());
}

} // namespace Ox

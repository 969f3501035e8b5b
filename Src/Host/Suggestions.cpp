#include "Suggestions.h"

#include <numeric>

namespace Ox {
namespace {

constexpr qsizetype LongestName = 100;
constexpr qsizetype MostNamesListed = 8;

/// The fewest insertions, deletions, replacements and swaps of two neighbours that make one text of the other, as long
/// as no character is edited twice.
qsizetype EditDistance(const QString& a, const QString& b) {
    std::vector<qsizetype> beforeLast(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
    std::iota(last.begin(), last.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], beforeLast[j - 2] + 1);
        }
        std::swap(beforeLast, last);
        std::swap(last, row);
    }
    return last.back();
}

} // namespace

QString DidYouMean(const QString& name, const QStringList& known) {
    const QString wanted = name.left(LongestName).toLower();
    QString nearest;
    // One edit in four characters at most, so that a name is offered only when it is near: "rnu" gives "run", and
    // "nope" does not give "HOME".
    qsizetype smallest = std::max<qsizetype>(1, wanted.size() / 4) + 1;
    for (const QString& candidate : known) {
        if (const qsizetype distance = EditDistance(wanted, candidate.toLower()); distance < smallest) {
            nearest = candidate;
            smallest = distance;
        }
    }
    return nearest.isEmpty() ? QString() : "; did you mean \"" + nearest + "\"?";
}

QString UnknownName(const QString& kind, const QString& name, const QStringList& known) {
    QString hint = DidYouMean(name, known);
    if (hint.isEmpty() && !known.isEmpty() && known.size() <= MostNamesListed)
        hint = "; expected one of " + known.join(", ");
    return "unknown " + kind + " \"" + name.left(LongestName) + '"' + hint;
}

} // namespace Ox

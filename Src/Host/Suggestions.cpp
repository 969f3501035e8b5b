#include "Suggestions.h"

#include <numeric>

namespace Ox {
namespace {

constexpr qsizetype LongestName = 100;
constexpr qsizetype MostNamesListed = 8;

qsizetype EditDistance(const QString& a, const QString& b) {
    std::vector<qsizetype> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const QChar c : a) {
        qsizetype diagonal = row[0]++;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype cost = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (c != b[j - 1])});
            diagonal = std::exchange(row[j], cost);
        }
    }
    return row.back();
}

} // namespace

QString DidYouMean(const QString& name, const QStringList& known) {
    const QString wanted = name.left(LongestName).toLower();
    QString nearest;
    qsizetype smallest = std::max<qsizetype>(2, wanted.size() / 3) + 1;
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

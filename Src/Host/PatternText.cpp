/*
 * Turns plain text into a pattern, and puts a match's groups into a replacement text.
 * SubstituteGroups moves from one "$" to the next and asks ReferenceAtStart what follows it, which
 * leaves bare numbers to NumberAtStart. An empty answer means no reference, and the "$" stays as
 * text.
 */
#include "PatternText.h"

#include <optional>

namespace Ox {
namespace {

struct TGroupReference {
    int Group;
    /// Of what follows the "$".
    qsizetype Length;
};

/// The longest number at the start of the text that names a group, so that "$10" can be group 1 and a zero.
std::optional<TGroupReference> NumberAtStart(QStringView text, int groupCount) {
    // Digits are added while the number still names a group: with one group "10" gives group 1 and
    // length 1, with ten groups it gives group 10 and length 2. After a leading zero the number
    // ends.
    std::optional<TGroupReference> longest;
    int group = 0;
    for (qsizetype i = 0; i < text.size() && text[i].isDigit() && (i == 0 || group > 0); ++i) {
        group = group * 10 + text[i].digitValue();
        if (group > groupCount)
            break;
        longest = {group, i + 1};
    }
    return longest;
}

std::optional<TGroupReference> ReferenceAtStart(QStringView text, const TUtf8RegularExpression& expression) {
    if (text.startsWith('&'))
        return TGroupReference{0, 1};
    if (!text.startsWith('{'))
        return NumberAtStart(text, expression.CaptureCount());

    const qsizetype close = text.indexOf('}');
    if (close < 2)
        return std::nullopt;
    const QStringView name = text.sliced(1, close - 1);
    const auto bare = ReferenceAtStart(name, expression);
    // A number or "&" must fill the braces, or else the content is looked up as a name. With one
    // group "{12}" is therefore no reference, rather than group 1 and a "2".
    const qsizetype group =
        bare && bare->Length == name.size() ? bare->Group : expression.NamedCaptureGroups().indexOf(name);
    return group < 0 ? std::nullopt : std::optional(TGroupReference{int(group), close + 1});
}

} // namespace

// With wildcards "a*.txt" becomes "a(.*)\.txt", without them "a\*\.txt".
QString EscapePattern(QStringView text, bool wildcards) {
    QString pattern;
    for (const QChar c : text) {
        if (wildcards && (c == '*' || c == '?'))
            pattern += c == '*' ? "(.*)" : "(.)";
        else if (const qsizetype control = QStringView(u"\r\n\t").indexOf(c); control >= 0)
            pattern.append('\\').append("rnt"[control]);
        else if (QStringView(uR"(\^$.|?*+()[]{})").contains(c))
            pattern.append('\\').append(c);
        else
            pattern += c;
    }
    return pattern;
}

QString SubstituteGroups(const TUtf8Match& match, QStringView replacement, bool groupsOnly) {
    QString result;
    for (qsizetype dollar; (dollar = replacement.indexOf('$')) >= 0;) {
        qsizetype backslashes = 0;
        while (backslashes < dollar && replacement[dollar - backslashes - 1] == '\\')
            ++backslashes;
        // Drops half of the backslashes, rounded up: of three, one stays, and the odd one makes
        // the "$" literal.
        result += replacement.first(dollar - (backslashes + 1) / 2);
        replacement = replacement.sliced(dollar + 1);

        const auto reference = ReferenceAtStart(replacement, match.Expression());
        if (backslashes % 2 == 0 && reference && (reference->Group > 0 || !groupsOnly)) {
            result += match.Captured(reference->Group);
            replacement = replacement.sliced(reference->Length);
        } else {
            // Only the "$" is used up, so in "$$1" the second one still starts a reference.
            result += '$';
        }
    }
    return result.append(replacement);
}

} // namespace Ox

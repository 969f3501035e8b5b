#pragma once

#include "RegularExpression.h"

// Between plain texts and regular expressions.

namespace Ox {

/// A pattern that matches the text itself. With `wildcards`, "*" and "?" match within a line, each as a group.
QString EscapePattern(QStringView text, bool wildcards = false);

/// The replacement with the match's groups in place of $1, ${1} and ${name}, and the whole match in place of $0 and
/// $&, unless `groupsOnly`. A reference to a group that the pattern lacks stays as it is. Backslashes count only right
/// before a "$": there two stand for one, and a single one makes the "$" an ordinary character.
QString SubstituteGroups(const TUtf8Match& match, QStringView replacement, bool groupsOnly = false);

} // namespace Ox

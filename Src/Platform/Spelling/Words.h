#pragma once

#include <QStringView>

#include <functional>

namespace Ox {

/// What is passed over when a text is split into words.
struct TWordFilters {
    /// HTML and XML tags, comments and entities.
    bool Markup = false;
    /// URLs and e-mail addresses.
    bool Addresses = false;
    bool WordsWithDigits = false;
    bool UppercaseWords = false;
};

/// Visits the words of a text, until `visit` returns false. A word is letters, digits and accents of any script,
/// with at least one letter, and may have apostrophes inside it.
void ForEachWord(QStringView text, const TWordFilters& filters, const std::function<bool(QStringView)>& visit);

} // namespace Ox

#pragma once

#include <QStringView>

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

/// The words of a text, one after the other. A word is letters, digits and accents of any script, with at least one
/// letter, and may have apostrophes inside it.
class TWords {
public:
    TWords(QStringView text, const TWordFilters& filters) : FText(text), FFilters(filters) {}

    /// The next word, which lies in the text; empty at the end.
    QStringView Next();

private:
    /// The next word, the slow way round, for what is not a word of ASCII letters ending in a blank.
    QStringView NextInGeneral();

    QStringView FText;
    TWordFilters FFilters;
    qsizetype FPosition = 0;
    /// Where the last token examined for being an address ends.
    qsizetype FExamined = 0;
};

} // namespace Ox

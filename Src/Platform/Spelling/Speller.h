#pragma once

#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

namespace Ox {

/// Knows the words of some dictionaries.
class TSpeller {
public:
    /// A file with an ".aff" beside it is a Hunspell dictionary; any other is a list of words, one a line, in any
    /// case. With no files, the system's English dictionary is used. Throws EOxError for one that cannot be used.
    explicit TSpeller(const QStringList& dictionaries);
    ~TSpeller();

    bool WordAcceptable(const QString& word) const;

private:
    class THunspell;

    std::vector<std::unique_ptr<THunspell>> FDictionaries;
    QSet<QString> FListedWords;
};

} // namespace Ox

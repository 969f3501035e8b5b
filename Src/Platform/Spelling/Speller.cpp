/*
 * Accepts a word when at least one word list or Hunspell dictionary has it. The constructor sorts
 * the paths into two stores: plain lists go into one case-folded set, and each pair of affix and
 * word files gets an engine of its own. A query tries the set first, then the engines in turn
 * until one accepts. Listed and queried words must be brought to the same form, as the set
 * compares them exactly.
 */
#include "Speller.h"

#include "Platform/System/Errors.h"
#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"

#include <QRegularExpression>
#include <QStringEncoder>

#include <hunspell.hxx>

#include <algorithm>

namespace Ox {
namespace {

/// Texts have either apostrophe and either form of an accent, and dictionaries only one.
QString Normalized(QString word) {
    return word.replace(u'’', '\'').normalized(QString::NormalizationForm_C);
}

QString SystemDictionary() {
    for (const char* name : {"en_US", "en_GB"})
        if (const QString path = QString("/usr/share/hunspell/%1.dic").arg(name); FileExists(path))
            return path;
    throw EOxError("No dictionary is listed, and the system has no English one (the package hunspell-en-us)");
}

/// Hunspell says nothing of files that it cannot use, and then rejects every word.
void CheckDictionary(const QString& affixes, const QString& words) {
    const TInputFile readable(affixes);
    QByteArray start(64, '\0');
    TInputFile(words).Read({start.data(), size_t(start.size())});
    // "49568" and a line break pass, after a byte order mark too; "0" or a plain word fails.
    if (!QString::fromUtf8(start).contains(QRegularExpression(R"(^\x{FEFF}?\s*[1-9]\d{0,7}\s)")))
        throw EOxError(words + " is not a Hunspell dictionary: it does not begin with the number of its words");
}

} // namespace

class TSpeller::THunspell {
public:
    THunspell(const QString& affixes, const QString& words)
        : FEngine(TLibraryPath(affixes).Get(), TLibraryPath(words).Get()),
          FEncoder(QByteArray(FEngine.get_dict_encoding().c_str()).replace("microsoft-cp", "windows-")) {
        if (!FEncoder.isValid())
            throw EOxError(affixes + " has the unknown encoding " + FEngine.get_dict_encoding().c_str());
    }

    bool Knows(const QString& word) {
        // An error left by an earlier word would otherwise make this one fail too.
        FEncoder.resetState();
        const QByteArray bytes = FEncoder.encode(word);
        // A word that the dictionary's encoding cannot express counts as unknown, without asking
        // the engine.
        return !FEncoder.hasError() && FEngine.spell(bytes.toStdString());
    }

private:
    // Must stay declared before the encoder, which is initialized from this engine's encoding:
    // "microsoft-cp1251" becomes "windows-1251".
    Hunspell FEngine;
    QStringEncoder FEncoder;
};

TSpeller::TSpeller(const QStringList& dictionaries) {
    for (const QString& path : dictionaries.isEmpty() ? QStringList(SystemDictionary()) : dictionaries) {
        const QString affixes = ChangeFileExt(path, ".aff");
        if (FileExists(affixes)) {
            // Either file of the pair may be named: "de.aff" leads to "de.dic".
            const QString words = path == affixes ? ChangeFileExt(path, ".dic") : path;
            CheckDictionary(affixes, words);
            FDictionaries.push_back(std::make_unique<THunspell>(affixes, words));
        } else {
            for (const QString& line : SplitLines(TTextFile::Load(path).Text))
                FListedWords << Normalized(line.trimmed()).toCaseFolded();
        }
    }
}

// Defined here, where THunspell is complete, as unique_ptr needs that to delete one.
TSpeller::~TSpeller() = default;

bool TSpeller::WordAcceptable(const QString& word) const {
    // ASCII is in its normal form already, and has one apostrophe only.
    const bool isAscii = std::ranges::all_of(word, [](QChar c) { return c.unicode() < 0x80; });
    const QString normal = isAscii ? word : Normalized(word);
    if (!FListedWords.isEmpty() && FListedWords.contains(normal.toCaseFolded()))
        return true;
    // The engines get the word with its case kept, unlike the set.
    return std::ranges::any_of(FDictionaries, [&](const auto& dictionary) { return dictionary->Knows(normal); });
}

} // namespace Ox

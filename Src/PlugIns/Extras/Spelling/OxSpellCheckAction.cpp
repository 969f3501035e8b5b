#include "OxSpellCheckAction.h"

#include "Host/FileSet.h"
#include "Platform/Spelling/Speller.h"
#include "Platform/Spelling/Words.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"

#include <QSet>

#include <memory>
#include <set>
#include <vector>

namespace Ox {
namespace {

using TWordSet = std::set<QString, TLessIgnoringCase>;

void AddWords(TWordSet& set, const QStringList& lines) {
    for (const QString& line : lines)
        if (const QString word = line.trimmed(); !word.isEmpty())
            set.insert(word);
}

/// The distinct words met so far. Texts repeat their words, so a repeated word must cost neither an allocation nor
/// a visit to a word of another hash: each word is copied once into blocks that never move, and its key carries its
/// hash beside a view of the copy.
class TSeenWords {
public:
    /// Says whether the word is new, and remembers it.
    bool Insert(QStringView word) {
        const TKey probe{word, qHash(word, QHashSeed::globalSeed())};
        if (FKeys.contains(probe))
            return false;
        FKeys.insert({Keep(word), probe.Hash});
        return true;
    }

private:
    static constexpr qsizetype BlockSize = 64 * 1024;

    struct TKey {
        QStringView Text;
        size_t Hash;

        friend bool operator==(const TKey& a, const TKey& b) { return a.Hash == b.Hash && a.Text == b.Text; }
        friend size_t qHash(const TKey& key, size_t) { return key.Hash; }
    };

    QStringView Keep(QStringView word) {
        if (FBlocks.empty() || FUsed + word.size() > BlockSize) {
            FBlocks.push_back(std::make_unique_for_overwrite<QChar[]>(std::max(BlockSize, word.size())));
            FUsed = 0;
        }
        QChar* copy = FBlocks.back().get() + FUsed;
        std::ranges::copy(word, copy);
        FUsed += word.size();
        return {copy, word.size()};
    }

    QSet<TKey> FKeys;
    std::vector<std::unique_ptr<QChar[]>> FBlocks;
    qsizetype FUsed = 0;
};

} // namespace

struct TOxSpellCheckAction::TCheck {
    TSpeller Speller;
    TWordSet IgnoreWords;
    TWordSet UnknownWords;
    /// Asking a dictionary takes far longer than looking here.
    TSeenWords Seen;
};

bool TOxSpellCheckAction::Execute() {
    const QStringList files = SourceFiles();
    const QString text = Source == scText ? Expand("Source Text", SourceText) : QString();
    const QString wordFile = WriteUnknownWordsToFile ? ExpandRequired("Unknown word file", UnknownWordFile) : QString();
    TCheck check{TSpeller(DictionaryFiles())};
    AddWords(check.IgnoreWords, WordsToIgnore());

    ProcessText(text, check);
    qsizetype unread = 0;
    for (const QString& file : files)
        unread += !ProcessFile(file, check);
    if (unread > 0 && Source == scFile)
        return false;

    const bool passed = Report(check);
    if (WriteUnknownWordsToFile)
        WriteWordFile(wordFile, check);
    return unread > 0 ? FailWith(QString("Failing action because %1 files could not be checked").arg(unread)) : passed;
}

QString TOxSpellCheckAction::ExistingFile(const QString& caption, const QString& expression,
                                          const QString& missingLead) const {
    const QString path = ExpandRequired(caption, expression);
    if (!FileExists(path))
        throw EFailAction(missingLead + path);
    return path;
}

QStringList TOxSpellCheckAction::SourceFiles() const {
    if (Source == scText)
        return {};
    if (Source == scFile)
        return {ExistingFile("Source File", SourceFile, "Source file not found: ")};
    if (SourceFileSet.isEmpty())
        throw EFailAction("FileSet name not set");
    TFileSet* set = FindFileSet(SourceFileSet);
    if (!set)
        throw EFailAction("File set object not found: " + SourceFileSet);
    return set->Files(*this);
}

QStringList TOxSpellCheckAction::DictionaryFiles() const {
    QStringList paths;
    for (const QString& line : Dictionaries)
        if (!line.trimmed().isEmpty())
            paths << ExistingFile("Ignore Words Dictionary", line, "Unable to find Dictionary file: ");
    return paths;
}

QStringList TOxSpellCheckAction::WordsToIgnore() const {
    QStringList words;
    if (IgnoreWordsInText)
        words += SplitLines(Expand("Ignore Words In Text", IgnoreWordsText));
    if (IgnoreWordsInFile) {
        const QString path = ExistingFile("Ignore Words File", IgnoreWordsFile, "Unable to find Ignore Words file: ");
        words += SplitLines(TTextFile::Load(path).Text);
    }
    return words;
}

bool TOxSpellCheckAction::ProcessFile(const QString& fileName, TCheck& check) const {
    SendMessage("Spell checking file: " + fileName);
    try {
        ProcessText(TTextFile::Load(fileName).Text, check);
        return true;
    } catch (const EOSError& error) {
        return FailWith("Error in ProcessFile : " + MessageOf(error));
    }
}

void TOxSpellCheckAction::ProcessText(const QString& text, TCheck& check) const {
    ForEachWord(text, {IgnoreHTML, IgnoreURL, IgnoreNumbers, IgnoreUppercase}, [&](QStringView view) {
        if (!check.Seen.Insert(view))
            return true;
        const QString word = view.toString();
        const bool isUnknown = !check.IgnoreWords.contains(word) && !check.Speller.WordAcceptable(word);
        if (isUnknown && check.UnknownWords.insert(word).second && LogUnknownWords)
            SendMessage("Unknown word found: \"" + word + '"', stError);
        return !GetStopSignalled();
    });
    if (GetStopSignalled())
        throw EFailAction("The spell check was stopped");
}

bool TOxSpellCheckAction::Report(const TCheck& check) const {
    const QString count = QString::number(check.UnknownWords.size()) + " unknown words found";
    if (check.UnknownWords.empty())
        SendMessage("Spell check complete - no unknown words found", stSuccess);
    else if (FailIfUnknownWordsFound)
        return FailWith("Failing action because " + count);
    else
        SendMessage(count, stWarning);
    return true;
}

void TOxSpellCheckAction::WriteWordFile(const QString& path, TCheck& check) const {
    TWordSet& words = check.UnknownWords;
    if (words.empty())
        return SendMessage("No unknown words found - file not updated");
    const QString existing = FileExists(path) ? TTextFile::Load(path).Text : QString();
    AddWords(words, SplitLines(existing));
    const QString text = JoinLines(QStringList(words.begin(), words.end()), LineBreakOf(existing, CRLF));
    TTextFile{text, TEncoding::UTF8(), true}.Save(path);
    SendMessage("Added unknown words to file " + path, stSuccess);
}

QStringList TOxSpellCheckAction::GetPropertyHelp() const {
    return {"Source=What is checked: scFile the file SourceFile, scFileSet the files of SourceFileSet, scText the text "
            "SourceText.",
            "SourceFile=The text file to check, with scFile.",
            "SourceFileSet=The project's file set to check, with scFileSet.",
            "SourceText=The text to check, with scText.",
            "FailIfUnknownWordsFound=Fail the step when a word is not in the dictionaries.",
            "WriteUnknownWordsToFile=Write the unknown words to UnknownWordFile.",
            "UnknownWordFile=The file that receives the unknown words, one on each line.",
            "IgnoreWordsInFile=Also accept the words of IgnoreWordsFile.",
            "IgnoreWordsFile=A file of words to accept, one on each line.",
            "IgnoreWordsInText=Also accept the words of IgnoreWordsText.",
            "IgnoreWordsText=Words to accept, one on each line.",
            "LogUnknownWords=Log each unknown word where it is first found.",
            "IgnoreHTML=Pass over HTML and XML tags.",
            "IgnoreURL=Pass over web addresses and e-mail addresses.",
            "IgnoreNumbers=Pass over words that hold digits.",
            "IgnoreUppercase=Pass over words in capitals only.",
            "Dictionaries=Dictionary files, one on each line: a Hunspell .dic with its .aff beside it, or a list of "
            "words. Empty uses the system's English dictionary."};
}

} // namespace Ox

#include "moc_OxSpellCheckAction.cpp"

/*
 * Checks the words of a text or of files and reports those that neither the ignore list nor the
 * speller accepts. Execute gathers its inputs, then sends each text through ProcessText, which
 * splits it into words and lets only those not met before go on to CheckNewWord. One TCheck
 * carries the speller and the word sets through the whole run, so a word that recurs in several
 * files is judged once. Report must run before WriteWordFile, which adds the old content of the
 * word file to the unknown words.
 */
#include "OxSpellCheckAction.h"

#include "Host/FileSet.h"
#include "Platform/Spelling/Speller.h"
#include "Platform/Spelling/Words.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <vector>

namespace Ox {
namespace {

using TWordSet = std::set<QString, TLessIgnoringCase>;

// Blank lines are dropped and the others trimmed. Of words that differ only in case, the set keeps
// the one added first.
void AddWords(TWordSet& set, const QStringList& lines) {
    for (const QString& line : lines)
        if (const QString word = line.trimmed(); !word.isEmpty())
            set.insert(word);
}

/// The distinct words met so far. Texts repeat their words, so most words are found here, and finding one should
/// cost neither an allocation nor more than one cache line: the table is open and probed in order, and each slot holds
/// a short word itself. A longer word is copied once into blocks that never move.
class TSeenWords {
public:
    /// A word with its hash, taken ahead of its look-up so that its slot is on its way into the cache meanwhile.
    struct TProbe {
        QStringView Word;
        uint32_t Hash = 0;
    };

    TProbe Probe(QStringView word) const {
        const auto hash = uint32_t(qHash(word, QHashSeed::globalSeed()));
        // This is only a hint to the processor. Insert works out the slot again from the hash, so
        // a Grow between the two calls does no harm.
        __builtin_prefetch(&FSlots[hash & Mask()]);
        return {word, hash};
    }

    /// Says whether the word is new, and remembers it.
    bool Insert(const TProbe& probe) {
        // The probe wraps from the last slot to the first: with 1024 slots, index 1023 is followed
        // by 0. It must end, as Grow keeps at least a quarter of the slots empty.
        for (size_t index = probe.Hash & Mask();; index = (index + 1) & Mask()) {
            TSlot& slot = FSlots[index];
            if (slot.Length == Empty) {
                Fill(slot, probe);
                // Grows beyond three quarters full: with 1024 slots, the 769th word gives 3076 >
                // 3072 and doubles the table. `slot` dangles after Grow, so it must not be used
                // from here on.
                if (++FCount * 4 > std::ssize(FSlots) * 3)
                    Grow();
                return true;
            }
            // Comparing the hashes first spares most text comparisons. The text is compared with
            // its case, so "Word" and "word" count as two words here.
            if (slot.Hash == probe.Hash && Text(slot) == probe.Word)
                return false;
        }
    }

private:
    // Twelve UTF-16 units take 24 bytes, which with the hash and the length make the 32 bytes
    // asserted below. Raising this makes the slot larger.
    static constexpr qsizetype InlineLength = 12;
    // A length of zero marks a free slot, so an empty word must never be inserted. ProcessText
    // takes an empty word as the end of the text and does not pass it on.
    static constexpr uint32_t Empty = 0;
    static constexpr uint32_t IsKept = UINT32_MAX;
    static constexpr qsizetype BlockSize = 64 * 1024;

    struct TKept {
        const char16_t* Text;
        qsizetype Size;
    };
    struct TSlot {
        uint32_t Hash = 0;
        /// Of a word held here; `IsKept` for one in the blocks.
        uint32_t Length = Empty;
        // `Length` says which member is valid: `Kept` for `IsKept`, otherwise `Inline`.
        union {
            char16_t Inline[InlineLength];
            TKept Kept;
        };
    };
    static_assert(sizeof(TSlot) == 32);

    // Works as a remainder only while the number of slots is a power of two. It starts at 1024 and
    // Grow doubles it, so the mask goes from 1023 to 2047.
    size_t Mask() const { return FSlots.size() - 1; }

    static QStringView Text(const TSlot& slot) {
        return slot.Length == IsKept ? QStringView(slot.Kept.Text, slot.Kept.Size)
                                     : QStringView(slot.Inline, slot.Length);
    }

    void Fill(TSlot& slot, const TProbe& probe) {
        slot.Hash = probe.Hash;
        if (probe.Word.size() <= InlineLength) {
            slot.Length = uint32_t(probe.Word.size());
            std::copy_n(probe.Word.utf16(), probe.Word.size(), slot.Inline);
        } else {
            slot.Length = IsKept;
            slot.Kept = {Keep(probe.Word), probe.Word.size()};
        }
    }

    // The stored hashes give the new places, so no text is read or hashed again. The words are
    // known to be distinct, so the first empty slot will do. Long words keep their place in the
    // blocks; only the pointers to them are copied.
    void Grow() {
        const std::vector<TSlot> old = std::exchange(FSlots, std::vector<TSlot>(2 * FSlots.size()));
        for (const TSlot& slot : old) {
            if (slot.Length == Empty)
                continue;
            size_t index = slot.Hash & Mask();
            while (FSlots[index].Length != Empty)
                index = (index + 1) & Mask();
            FSlots[index] = slot;
        }
    }

    const char16_t* Keep(QStringView word) {
        // Sizes count UTF-16 units, not bytes. With 65,530 units used, a word of 13 does not fit
        // the 65,536 and opens a new block, leaving six units unused. A word longer than a whole
        // block gets a block of its own size.
        if (FBlocks.empty() || FUsed + word.size() > BlockSize) {
            FBlocks.push_back(std::make_unique_for_overwrite<char16_t[]>(std::max(BlockSize, word.size())));
            FUsed = 0;
        }
        char16_t* copy = FBlocks.back().get() + FUsed;
        std::copy_n(word.utf16(), word.size(), copy);
        FUsed += word.size();
        return copy;
    }

    std::vector<TSlot> FSlots = std::vector<TSlot>(1024);
    qsizetype FCount = 0;
    std::vector<std::unique_ptr<char16_t[]>> FBlocks;
    qsizetype FUsed = 0;
};

} // namespace

// The state of one run. The speller stays first, because Execute initialises it by position.
struct TOxSpellCheckAction::TCheck {
    TSpeller Speller;
    TWordSet IgnoreWords;
    TWordSet UnknownWords;
    /// Asking a dictionary takes far longer than looking here.
    TSeenWords Seen;
};

bool TOxSpellCheckAction::Execute() {
    // Paths and texts are settled before any checking, so a missing file or name fails the step
    // before the long work starts.
    const QStringList files = SourceFiles();
    const QString text = Source == scText ? Expand("Source Text", SourceText) : QString();
    const QString wordFile = WriteUnknownWordsToFile ? ExpandRequired("Unknown word file", UnknownWordFile) : QString();
    TCheck check{TSpeller(DictionaryFiles())};
    AddWords(check.IgnoreWords, WordsToIgnore());

    // Source decides which part has work to do: with scText the file list is empty, otherwise the
    // text is.
    ProcessText(text, check);
    qsizetype unread = 0;
    for (const QString& file : files)
        unread += !ProcessFile(file, check);
    // A single file that cannot be read leaves nothing to report. In a file set the other files
    // are still checked, reported and written out, and the step fails at the end.
    if (unread > 0 && Source == scFile)
        return false;

    // Counts before WriteWordFile merges in the words already on disk, which would otherwise be
    // reported as found in this run.
    const bool passed = Report(check);
    if (WriteUnknownWordsToFile)
        WriteWordFile(wordFile, check);
    return unread > 0 ? FailWith(QString("Failing action because %1 files could not be checked").arg(unread)) : passed;
}

// Expands the expression and throws EFailAction, with `missingLead` before the path, when no such
// file exists.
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

// The two sources add up when both are switched on; with neither, the list is empty.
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
        // An EOSError ends only this file, so Execute can count it and go on with the next one.
        return true;
    } catch (const EOSError& error) {
        return FailWith("Error in ProcessFile : " + MessageOf(error));
    }
}

void TOxSpellCheckAction::ProcessText(const QString& text, TCheck& check) const {
    // Words are looked up a batch at a time, so that the look-ups wait for the memory together.
    constexpr qsizetype BatchSize = 16;
    std::array<TSeenWords::TProbe, BatchSize> batch;
    TWords words(text, {IgnoreHTML, IgnoreURL, IgnoreNumbers, IgnoreUppercase});
    // A batch that is not full means that the words have run out: 40 words make batches of 16, 16
    // and 8, and 32 words make 16, 16 and an empty one. A stop is noticed between batches.
    for (qsizetype count = BatchSize; count == BatchSize && !GetStopSignalled();) {
        count = 0;
        for (QStringView word; count < BatchSize && !(word = words.Next()).isEmpty();)
            batch[count++] = check.Seen.Probe(word);
        // Starts only once the whole batch is hashed, which gives the prefetched slots time to
        // arrive. A word repeated within the batch is found by its second Insert.
        for (const TSeenWords::TProbe& probe : std::span(batch).first(count))
            if (check.Seen.Insert(probe))
                CheckNewWord(probe.Word.toString(), check);
    }
    // A stop leaves the text partly checked, so the run ends here instead of reporting incomplete
    // results.
    if (GetStopSignalled())
        throw EFailAction("The spell check was stopped");
}

void TOxSpellCheckAction::CheckNewWord(const QString& word, TCheck& check) const {
    // The ignore list is asked first, which spares the speller those words.
    const bool isUnknown = !check.IgnoreWords.contains(word) && !check.Speller.WordAcceptable(word);
    // "Teh" and "teh" both get this far, but the set ignores case and accepts only the first, so
    // one of them is logged and counted.
    if (isUnknown && check.UnknownWords.insert(word).second && LogUnknownWords)
        SendMessage("Unknown word found: \"" + word + '"', stError);
}

// Unknown words either fail the step or, with FailIfUnknownWordsFound off, give a warning and let
// it pass.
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
    // With nothing new to add, an existing file stays as it is and a missing one is not created.
    if (words.empty())
        return SendMessage("No unknown words found - file not updated");
    const QString existing = FileExists(path) ? TTextFile::Load(path).Text : QString();
    // The words of this run are already in the set, so an old entry that differs only in case is
    // dropped. The file is then rewritten as a whole, sorted and without duplicates.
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

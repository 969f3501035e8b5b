/*
 * Declares the spell-check step: its published settings and the private stages that Execute runs
 * through. The settings choose one source, the words to accept and what becomes of unknown words.
 * The stages are const and keep their results in a TCheck passed from one to the next, so a run
 * leaves the settings unchanged.
 */
#pragma once

#include "Host/Action.h"

namespace Ox {

/// Reports the words of a file, a file set or a text that no dictionary knows.
class TOxSpellCheckAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.spellcheck")
    Q_PROPERTY(TSpellCheckSource Source MEMBER Source)
    Q_PROPERTY(QString SourceFile MEMBER SourceFile)
    Q_PROPERTY(QString SourceFileSet MEMBER SourceFileSet)
    Q_PROPERTY(QString SourceText MEMBER SourceText)
    Q_PROPERTY(bool FailIfUnknownWordsFound MEMBER FailIfUnknownWordsFound)
    Q_PROPERTY(bool WriteUnknownWordsToFile MEMBER WriteUnknownWordsToFile)
    Q_PROPERTY(QString UnknownWordFile MEMBER UnknownWordFile)
    Q_PROPERTY(bool IgnoreWordsInFile MEMBER IgnoreWordsInFile)
    Q_PROPERTY(QString IgnoreWordsFile MEMBER IgnoreWordsFile)
    Q_PROPERTY(bool IgnoreWordsInText MEMBER IgnoreWordsInText)
    Q_PROPERTY(QString IgnoreWordsText MEMBER IgnoreWordsText)
    Q_PROPERTY(bool LogUnknownWords MEMBER LogUnknownWords)
    Q_PROPERTY(bool IgnoreHTML MEMBER IgnoreHTML)
    Q_PROPERTY(bool IgnoreURL MEMBER IgnoreURL)
    Q_PROPERTY(bool IgnoreNumbers MEMBER IgnoreNumbers)
    Q_PROPERTY(bool IgnoreUppercase MEMBER IgnoreUppercase)
    Q_PROPERTY(QStringList Dictionaries MEMBER Dictionaries)

public:
    // Picks which one of SourceFile, SourceFileSet and SourceText is used; the other two are
    // ignored.
    enum TSpellCheckSource { scFile, scFileSet, scText };
    Q_ENUM(TSpellCheckSource)

    TSpellCheckSource Source = scFile;
    QString SourceFile;
    QString SourceFileSet;
    QString SourceText;
    bool FailIfUnknownWordsFound = true;
    bool WriteUnknownWordsToFile = false;
    // Needed only with WriteUnknownWordsToFile. Words already in the file are kept and merged with
    // the new ones.
    QString UnknownWordFile;
    bool IgnoreWordsInFile = false;
    QString IgnoreWordsFile;
    bool IgnoreWordsInText = false;
    QString IgnoreWordsText;
    bool LogUnknownWords = false;
    // These four are handed to the word splitter, so the words they pass over never reach the
    // dictionaries.
    bool IgnoreHTML = true;
    bool IgnoreURL = true;
    bool IgnoreNumbers = true;
    bool IgnoreUppercase = false;
    // Blank lines are skipped, and any other line must lead to an existing file or the step fails.
    QStringList Dictionaries;

    QString GetActionName() const override { return "Spelling Check"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 7940; }
    QString GetQuickHelpFilename() const override { return "Plugins\\SpellCheck.html"; }
    bool Execute() override;

private:
    // Defined in the source file, which keeps the speller and the word sets out of this header.
    struct TCheck;

    QString ExistingFile(const QString& caption, const QString& expression, const QString& missingLead) const;
    QStringList SourceFiles() const;
    QStringList DictionaryFiles() const;
    QStringList WordsToIgnore() const;
    bool ProcessFile(const QString& fileName, TCheck& check) const;
    void ProcessText(const QString& text, TCheck& check) const;
    // Expects a word not met before in this run; ProcessText filters out the repeats.
    void CheckNewWord(const QString& word, TCheck& check) const;
    bool Report(const TCheck& check) const;
    // Takes the check as mutable, because it adds the words of the existing file to the unknown
    // ones.
    void WriteWordFile(const QString& path, TCheck& check) const;
};

} // namespace Ox

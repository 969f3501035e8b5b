/*
 * Splits the replacing of text into a base class with the fields and the work, and a derived class
 * that publishes the fields as properties. Execute must set up FSearchText, FReplaceText and the
 * counters before the private search methods run, since these read them instead of the settings.
 */
#pragma once

#include "Host/Action.h"

namespace Ox {

class TTextSplicer;

/// The older way of replacing text in a file, kept for the projects that use it.
class TCustomTextReplaceAction : public TOxAction {
    Q_OBJECT

public:
    QString Filename;
    QString SearchText;
    QString ReplaceText;
    /// The most replacements in the whole file; 0 for no limit.
    int DoRepeat = 0;
    bool DoReplaceText = false;
    bool DoReplaceVariables = false;
    bool CaseSensitive = true;
    // When this expands to an empty text, the result goes back to Filename.
    QString NewFileName;
    bool WholeWordsOnly = false;
    // With this set, CaseSensitive and WholeWordsOnly have no effect, and the OnProcessLine script
    // is not run.
    bool MatchRegularExpression = false;
    bool FailOnFewReplacements = false;
    int FailMinimumCount = 1;
    // Applies to the regular expression search only.
    bool WriteBOM = true;

    TCustomTextReplaceAction();

    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    void ProcessFile(const QString& path, const QString& newPath);
    QString ReplaceInLines(const QString& text);
    QString ReplaceInLine(QString line);
    QString ReplaceMatches(QString text);
    /// The position of the next occurrence that counts, or -1.
    qsizetype FindInLine(const QString& line, qsizetype from) const;
    // Looks only at the characters on either side and relies on the caller for the match itself.
    bool IsWordFound(qsizetype position, const QString& line) const;
    /// Replaces an occurrence, unless the script says not to.
    void OfferReplacement(TTextSplicer& output, qsizetype position, const QString& foundText);
    // Passes arguments both ways, and throws when the script fails, which Execute turns into a
    // failed step.
    void Raise(const QString& event, QVariantMap& arguments);
    // Counts replacements made, not matches found. A limit below 0 allows none.
    bool HasBudget() const { return DoRepeat == 0 || FReplacements < DoRepeat; }

    QString FSearchText;
    QString FReplaceText;
    int FMatches = 0;
    int FReplacements = 0;
};

// The Q_PROPERTY entries name fields of the base class, so a field renamed there must be renamed
// here as well.
class TTextReplaceAction : public TCustomTextReplaceAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.textfile.replace")
    Q_PROPERTY(QString Filename MEMBER Filename)
    Q_PROPERTY(QString SearchText MEMBER SearchText)
    Q_PROPERTY(QString ReplaceText MEMBER ReplaceText)
    Q_PROPERTY(int DoRepeat MEMBER DoRepeat)
    Q_PROPERTY(bool DoReplaceText MEMBER DoReplaceText)
    Q_PROPERTY(bool DoReplaceVariables MEMBER DoReplaceVariables)
    Q_PROPERTY(bool CaseSensitive MEMBER CaseSensitive)
    Q_PROPERTY(QString NewFileName MEMBER NewFileName)
    Q_PROPERTY(bool WholeWordsOnly MEMBER WholeWordsOnly)
    Q_PROPERTY(bool MatchRegularExpression MEMBER MatchRegularExpression)
    Q_PROPERTY(bool FailOnFewReplacements MEMBER FailOnFewReplacements)
    Q_PROPERTY(int FailMinimumCount MEMBER FailMinimumCount)
    Q_PROPERTY(bool WriteBOM MEMBER WriteBOM)

public:
    QString GetActionName() const override { return "Text Replace (Deprecated)"; }
    int GetHelpTopicID() const override { return 1290; }
    QString GetQuickHelpFilename() const override { return "Plugins\\TextReplace.html"; }
};

} // namespace Ox

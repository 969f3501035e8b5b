/*
 * Holds the settings of a find and replace step and declares the methods that carry it out. The Qt
 * properties write straight into the public fields, Execute is the entry point, and the private
 * methods divide the work between a single source and a file set. The match count is kept in a
 * member, so that the const methods for messages and checks can read it without passing it around.
 * IOxTextFindFrame stands apart from the action and serves the settings pages alone.
 */
#pragma once

#include "Host/Action.h"

namespace Ox {

// Names are enough here, since the header only refers to these types or returns one from a
// declaration. The code that defines or calls ReplacedTextFor needs the full TReplacedText,
// because it is returned by value.
class TReplacedText;
class TUtf8Match;
class TUtf8Splicer;
class TUtf8Text;

/// A failure that its message alone explains.
class EFindReplaceException : public EOxError {
    using EOxError::EOxError;
};

/// What the first page of Text Find / Replace tells the others.
class IOxTextFindFrame {
public:
    virtual bool RegExpEnabled() const = 0;
    virtual bool WildCardsEnabled() const = 0;
    virtual bool UsingFileSet() const = 0;
    virtual bool UsingVariable() const = 0;

protected:
    // Protected and not virtual, so outside code cannot delete a page through this interface;
    // whoever owns the page keeps that duty.
    ~IOxTextFindFrame() = default;
};

/// Counts or replaces the matches of a text or a pattern in a file, a variable or the files of a set.
class TOxTextFindAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.text.findreplace")
    Q_PROPERTY(bool UseVariable MEMBER UseVariable)
    Q_PROPERTY(TVariableName OxVariable MEMBER OxVariable)
    Q_PROPERTY(QString SourcePath MEMBER SourcePath)
    Q_PROPERTY(QString SearchString MEMBER SearchString)
    Q_PROPERTY(bool MatchRegExpr MEMBER MatchRegExpr)
    Q_PROPERTY(bool CaseSensitive MEMBER CaseSensitive)
    Q_PROPERTY(bool WholeWords MEMBER WholeWords)
    Q_PROPERTY(TTextFindBehaviour TextFindBehaviour MEMBER TextFindBehaviour)
    Q_PROPERTY(int FailMatchCount MEMBER FailMatchCount)
    Q_PROPERTY(int FailOnMoreMatchCount MEMBER FailOnMoreMatchCount)
    Q_PROPERTY(QString PutCountIntoVar MEMBER PutCountIntoVar)
    Q_PROPERTY(bool MatchWildcards MEMBER MatchWildcards)
    Q_PROPERTY(TOxReplaceMode ReplacementMode MEMBER ReplacementMode)
    Q_PROPERTY(QString DestinationFile MEMBER DestinationFile)
    Q_PROPERTY(TVariableName DestinationVariable MEMBER DestinationVariable)
    Q_PROPERTY(bool WholeLinesOnly MEMBER WholeLinesOnly)
    Q_PROPERTY(bool Substitute MEMBER Substitute)
    Q_PROPERTY(bool ExpandVarsWhenReplacing MEMBER ExpandVarsWhenReplacing)
    Q_PROPERTY(QString ReplacementText MEMBER ReplacementText)
    Q_PROPERTY(bool UseFileSet MEMBER UseFileSet)
    Q_PROPERTY(QString FileSetName MEMBER FileSetName)
    Q_PROPERTY(bool FileSetCountAllMatches MEMBER FileSetCountAllMatches)
    Q_PROPERTY(TMatchType MatchType MEMBER MatchType)
    Q_PROPERTY(bool WriteBOM MEMBER WriteBOM)

public:
    // Q_ENUM registers the enumerators with Qt's meta-object system, which converts between a
    // value and its name. Renaming one therefore changes the text it is known by, not just the C++
    // code.
    enum class TTextFindBehaviour { tfDontFail, tfFailOnLess, tfFailOnMore, tfPutIntoVar };
    Q_ENUM(TTextFindBehaviour)
    enum class TOxReplaceMode { trNone, trOriginalFile, trDestinationFile, trDestinationVariable };
    Q_ENUM(TOxReplaceMode)
    enum class TMatchType { mtAll, mtFirstOnly, mtLastOnly };
    Q_ENUM(TMatchType)

    bool UseVariable = false;
    // The MEMBER properties set these fields without a setter, so the object can hold any
    // combination, such as UseVariable and UseFileSet both true. The fields themselves give
    // neither of them precedence.
    TVariableName OxVariable;
    QString SourcePath;
    QString SearchString;
    bool MatchRegExpr = false;
    bool CaseSensitive = true;
    bool WholeWords = false;
    TTextFindBehaviour TextFindBehaviour = TTextFindBehaviour::tfDontFail;
    int FailMatchCount = 1;
    // A field of its own beside FailMatchCount, so setting one limit leaves the other as it was.
    int FailOnMoreMatchCount = 1;
    QString PutCountIntoVar;
    bool MatchWildcards = false;
    TOxReplaceMode ReplacementMode = TOxReplaceMode::trNone;
    QString DestinationFile;
    TVariableName DestinationVariable;
    bool WholeLinesOnly = false;
    bool Substitute = false;
    bool ExpandVarsWhenReplacing = true;
    QString ReplacementText;
    bool UseFileSet = false;
    QString FileSetName;
    bool FileSetCountAllMatches = false;
    TMatchType MatchType = TMatchType::mtAll;
    bool WriteBOM = false;

    TOxTextFindAction();

    QString GetActionName() const override { return "Text Find / Replace"; }
    QString GetFormattedDescription() const override;
    QStringList GetPropertyHelp() const override;
    QString GetActionKeywords() const override { return "String Regex"; }
    int GetHelpTopicID() const override { return 5180; }
    QString GetQuickHelpFilename() const override { return "Plugins\\TextFind.html"; }
    bool Execute() override;

private:
    // False for a new action, since ReplacementMode starts as trNone.
    bool IsReplacing() const { return ReplacementMode != TOxReplaceMode::trNone; }
    void CheckSettings() const;
    void ExecuteSingleFindReplace();
    void ExecuteFileSetFindReplace();

    /// Where the replaced text of a single source goes.
    TReplacedText ReplacedTextFor(const TUtf8Text& source) const;
    /// Makes the replacements in `text`.
    void SearchInsideSourceString(TUtf8Text& text, TUtf8Splicer& output);
    /// Counts the matches, and hands over those that `MatchType` selects.
    void ForEachSelectedMatch(TUtf8Text& text, bool countUtf16, const std::function<void(const TUtf8Match&)>& process);
    QString BuildPattern() const;
    QString ReplacementFor(const TUtf8Match& match) const;
    QString RaiseFindText(const TUtf8Match& match, const QString& replacement);
    void RaiseMatchGroups(const TUtf8Match& match);

    QString FoundMatches() const;
    void SendMatchCount() const;
    // Const and without a return value, so this can neither hand back a verdict nor note one in a
    // field.
    void CheckActionResult() const;
    void CheckStop() const;

    void WriteToFile(TUtf8Splicer& output) const;
    void WriteToVariable(const QString& name, TUtf8Splicer& output) const;
    QString ExpandSourcePath() const;

    int FMatchCount = 0;
};

} // namespace Ox

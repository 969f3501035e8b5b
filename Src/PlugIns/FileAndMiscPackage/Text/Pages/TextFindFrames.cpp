/*
 * Builds the three pages on which a text find step is edited: where and what to search, what to
 * replace, and what the number of matches means. The constructors make the controls, tie them by
 * name to properties of the action and register rules that enable, relabel or clear controls. The
 * replace and behaviour pages keep no copy of the first page's state: their rules ask it through
 * FindPage(), so the pages have to share one container.
 */
#include "TextFindFrames.h"

#include "VariableChoice.h"

namespace Ox {

using enum TOxTextFindAction::TOxReplaceMode;
using enum TOxTextFindAction::TTextFindBehaviour;

namespace {

// Upper end of the two match count boxes, so that the page itself sets no practical limit.
constexpr int MostMatches = std::numeric_limits<int>::max();

} // namespace

TTextFindFrame::TTextFindFrame() : TPropertyPage("Find String") {
    auto* txtSearchString = Memo("txtSearchString", "SearchString");
    // Tab is typed into the search string, since it can be part of what is searched for, instead
    // of moving the focus on.
    txtSearchString->setTabChangesFocus(false);
    AddSource();
    Group("Search string", {txtSearchString});
    AddOptions();
}

// Uses btnVariable, btnFileSet and cmbVariables, which the member initializers have made before
// the constructor body runs.
void TTextFindFrame::AddSource() {
    auto* btnFilename = Radio("btnFilename", "Search in file:");
    auto* txtFilename = FileEdit("txtFilename", "SourcePath", "Select File to Find In", "All Files|*.*");
    auto* cmbFileSets = FileSetCombo("cmbFileSets", "FileSetName");
    Group("Source",
          {Line({btnFilename, txtFilename}), Line({btnVariable, cmbVariables}), Line({btnFileSet, cmbFileSets})});
    // The three radios get the same width, taken from the two long labels, so that the fields
    // beside them start in one column.
    const int width = std::max(btnVariable->sizeHint().width(), btnFileSet->sizeHint().width());
    for (QRadioButton* radio : {btnFilename, btnVariable, btnFileSet})
        radio->setMinimumWidth(width);

    // Two properties make three choices.
    const auto showVariable = [=, this](const QVariant& on) {
        (on.toBool() ? btnVariable : btnFilename)->setChecked(true);
    };
    const auto showFileSet = [this](const QVariant& on) { btnFileSet->setChecked(on.toBool()); };
    // showVariable checks a button whichever value it gets, so UseFileSet is bound after it. Shown
    // in the opposite order, UseFileSet = true with UseVariable = false would end on btnFilename.
    // In this order a set UseFileSet has the last word, even if UseVariable is set too.
    Bind(btnVariable, "UseVariable", showVariable, [this] { return UsingVariable(); });
    Bind(btnFileSet, "UseFileSet", showFileSet, [this] { return UsingFileSet(); });

    EnableWhen({txtFilename}, btnFilename);
    EnableWhen({cmbVariables}, btnVariable);
    EnableWhen({cmbFileSets}, btnFileSet);
}

void TTextFindFrame::AddOptions() {
    auto* boxCase = Check("boxCase", "Case sensitive", "CaseSensitive");
    auto* boxWhole = Check("boxWhole", "Whole words only", "WholeWords");
    auto* chkLines = Check("chkLines", "Whole lines only", "WholeLinesOnly");
    Group("Options", {Columns({boxCase, boxWhole, chkLines, boxRegExp, chkUseWildcards}),
                      {"Match instances:", Choice("cmbMatchType", "MatchType", {"All", "First Only", "Last Only"})}});

    // Whole lines wins over whole words. Each of the two boxes disables the other while it is
    // checked, so if both were left on, neither could be cleared by hand.
    Rule([=] {
        if (chkLines->isChecked())
            boxWhole->setChecked(false);
    });
    // A regular expression turns off the other four options. They are disabled but not unchecked,
    // so their state comes back when boxRegExp is cleared.
    EnableWhen({boxCase, chkUseWildcards}, [this] { return !RegExpEnabled(); });
    EnableWhen({boxWhole}, [=, this] { return !RegExpEnabled() && !chkLines->isChecked(); });
    EnableWhen({chkLines}, [=, this] { return !RegExpEnabled() && !boxWhole->isChecked(); });
}

// The names have to be in cmbVariables before the base class reads the action. The list is made
// empty, and the stored OxVariable needs an entry that it can select.
void TTextFindFrame::ReadActionData(TOxAction& action) {
    OfferVariables(*cmbVariables, action.GetVariablesList());
    TPropertyPage::ReadActionData(action);
}

TTextFindReplaceFrame::TTextFindReplaceFrame() : TTextFindFollowerFrame("Replace") {
    auto* rbNoReplace = Radio("rbNoReplace", "Do not replace text", "ReplacementMode", trNone);
    // The texts of this radio and the next two stay empty here, because they depend on the source
    // chosen on the first page. The rule at the end fills them in.
    auto* rbOriginal = Radio("rbReplaceOriginalFile", {}, "ReplacementMode", trOriginalFile);
    auto* rbFile = Radio("rbReplaceDestFile", {}, "ReplacementMode", trDestinationFile);
    auto* rbVariable = Radio("rbReplaceDestVariable", {}, "ReplacementMode", trDestinationVariable);
    auto* edtFile = SaveFileEdit("edtDestinationFile", "DestinationFile", "Select Destination File");
    auto* cmbVariable = VariableCombo("cmbDestVariable", "DestinationVariable");
    auto* chkWriteBOM =
        Check("chkWriteBOM", "Always write Byte Order Mark. (Turn off to keep input file setting)", "WriteBOM");
    auto* txtReplaceString = Memo("txtReplaceString", "ReplacementText");
    auto* chkExpand =
        Check("chkExpandWhenReplacing", "Expand variable names in replacement string", "ExpandVarsWhenReplacing");
    auto* chkSubstitute = Check("chkSubstituteRegExp", {}, "Substitute");

    Group("Destination",
          {rbNoReplace, rbOriginal, rbFile, Indented(edtFile), rbVariable, Indented(cmbVariable), chkWriteBOM});
    Group("Replacement string", {txtReplaceString, chkExpand, chkSubstitute});

    // The rules run long after the constructor has returned, so these lambdas copy the pointers to
    // the controls. Capturing the local pointers by reference would leave them dangling.
    const auto replaces = [=] { return !rbNoReplace->isChecked(); };
    EnableWhen({txtReplaceString, chkExpand}, replaces);
    EnableWhen({chkSubstitute},
               [=, this] { return replaces() && (FindPage().RegExpEnabled() || FindPage().WildCardsEnabled()); });
    // A file set can bring many files, which one destination file or variable is not offered for.
    // That leaves no replacement or writing back to the originals.
    EnableWhen({rbFile, rbVariable}, [this] { return !FindPage().UsingFileSet(); });
    // A radio can still be checked while a file set has disabled it, so both states are asked
    // before its field opens.
    EnableWhen({edtFile}, [=] { return rbFile->isEnabled() && rbFile->isChecked(); });
    EnableWhen({cmbVariable}, [=] { return rbVariable->isEnabled() && rbVariable->isChecked(); });
    EnableWhen({chkWriteBOM}, [=] { return rbOriginal->isChecked() || rbFile->isChecked(); });
    // Words the choices for the source. With a variable as source, rbOriginal reads "Replace text
    // and write back to variable"; with a file or a file set it reads "Replace text and write back
    // to source file".
    Rule([=, this] {
        const QString lead = "Replace text and write ";
        const bool fromVariable = FindPage().UsingVariable();
        rbOriginal->setText(lead + (fromVariable ? "back to variable" : "back to source file"));
        rbFile->setText(lead + (fromVariable ? "to file:" : "to other file:"));
        rbVariable->setText(lead + (fromVariable ? "to other variable:" : "to variable:"));
        chkSubstitute->setText(FindPage().RegExpEnabled()
                                   ? "Substitute regular expression matches (syntax is $&&, $0, $1, $2, etc.)"
                                   : "Substitute wildcard matches (syntax is $1, $2, etc.)");
    });
}

TTextFindBehaviourFrame::TTextFindBehaviourFrame() : TTextFindFollowerFrame("Behaviour") {
    const QString behaviour = "TextFindBehaviour";
    // The radios for tfDontFail, tfFailOnLess, tfFailOnMore and tfPutIntoVar share one property,
    // and each stands for one value of it.
    auto* rbMatchIntoVar = Radio("rbMatchIntoVar", "Put match count into variable", behaviour, tfPutIntoVar);
    auto* cbMatchIntoVar = VariableCombo("cbMatchIntoVar", "PutCountIntoVar");
    Group("Behaviour", {Radio("rbNoFail", "Don't fail based on number of matches", behaviour, tfDontFail),
                        Limit("LESS", Radio("rbFailOnLess", {}, behaviour, tfFailOnLess),
                              Spin("spiLessCount", "FailMatchCount", 0, MostMatches), "lblMatch1"),
                        Limit("MORE", Radio("rbFailOnMore", {}, behaviour, tfFailOnMore),
                              Spin("spiMoreCount", "FailOnMoreMatchCount", 0, MostMatches), "lblMatch2"),
                        Line({rbMatchIntoVar, cbMatchIntoVar})});
    auto* matches = Group(
        "Matches", {Radio("rbCountAllMatches", "Count total matches for all files", "FileSetCountAllMatches", true),
                    Radio("rbCountEachFile", "Count matches for each file", "FileSetCountAllMatches", false)});

    EnableWhen({cbMatchIntoVar}, rbMatchIntoVar);
    // Counting per file or in total makes a difference only with several files, so the whole group
    // depends on the file set.
    EnableWhen({matches}, [this] { return FindPage().UsingFileSet(); });
}

// Makes one line of the failure choices. The radio and the label come without text, and the rule
// below supplies it, so the sentence follows the number in the box between them.
TRow TTextFindBehaviourFrame::Limit(const QString& comparison, QRadioButton* radio, TSpinEdit* count,
                                    const QString& labelName) {
    QLabel* label = Label({}, labelName);
    EnableWhen({count}, radio);
    // A count of 1 with LESS gives "Fail if there is LESS than 1 match."; a count of 0 with MORE
    // gives "Fail if there are MORE than 0 matches."
    Rule([=] {
        const bool isOne = count->Value() == 1;
        radio->setText((isOne ? "Fail if there is " : "Fail if there are ") + comparison + " than");
        label->setText(isOne ? "match." : "matches.");
    });
    return Line({radio, count, label});
}

} // namespace Ox

/*
 * Builds the pages of two steps that take lines from a file or a typed text and put a result into
 * a variable. Both constructors make their own option controls first and hand them to AddControls,
 * which places them between the shared source and output groups. The get line page also adjusts
 * what it writes back to the action.
 */
#include "TextListFrames.h"

#include "Platform/System/Strings.h"
#include "Text/OxSortAction.h"
#include "Text/OxTextGetLineAction.h"

namespace Ox {

void TTextListFrame::AddControls(const TRows& options) {
    // The two radios show the two values of one property, UseFile: true for the file and false for
    // the text list.
    Group("Source", {Line({Radio("rbFile", "File", "UseFile", true), FileEdit("edtFileOrDir", "FileName", "Select File",
                                                                              "Text Files (*.txt)|*.txt|" + AllFiles)}),
                     Radio("rbTextList", "Text list", "UseFile", false),
                     Indented({"Text to sort", Memo("memText", "SourceText")}),
                     Check("chkExpandVars", "Expand variables", "ExpandVars")});
    Group("Options", options);
    Group("Output variable", {VariableCombo("cbVariable", "OutVariable")});
}

TSortFrame::TSortFrame() : TTextListFrame("Sort options") {
    // The position in this list is compared with TOxSortType below, so the entries must keep the
    // order of that enum.
    auto* cbSortType =
        Choice("cbSortType", "SortType", {"Natural sort", "ASCII sort", "ASCII case sensitive sort", "Random"});
    auto* rbAscending = Radio("rbAscending", "Ascending", "Ascending", true);
    auto* rbDescending = Radio("rbDescending", "Descending", "Ascending", false);
    AddControls({{"Sort algorithm", {cbSortType, rbAscending, rbDescending}}});

    // A random order has no direction, so ascending and descending are disabled for it.
    EnableWhen({rbAscending, rbDescending},
               [=] { return cbSortType->currentIndex() != int(TOxSortAction::TOxSortType::stRandom); });
}

TOxTextGetLineFrame::TOxTextGetLineFrame() : TTextListFrame("Get Line Options") {
    auto* cbItem = Choice("cbItemToGet", "LineToGet", {"First", "Index", "Last"});
    auto* speIndexToGet = Spin("speIndexToGet", "LineIndex", 0, 100);
    // As with cbItem, the entries must stay in the order of the enum that the rules below compare
    // the index with.
    auto* cbSeparator = Choice("cbSeparator", "LineSepType", {"CRLF", "CR", "LF", "Tab", "Custom"});
    auto* edtCustomChar = Edit("edtCustomChar", "CustomLineSepChar");
    // A custom separator is a single character, and the field is kept about three wide letters
    // broad to suggest that.
    edtCustomChar->setMaxLength(1);
    edtCustomChar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    edtCustomChar->setMaximumWidth(edtCustomChar->fontMetrics().horizontalAdvance("WWW"));
    AddControls({{"Item to get :", {cbItem, speIndexToGet}}, {"Seperator :", {cbSeparator, edtCustomChar}}});

    ShowWhen({speIndexToGet}, [=] { return cbItem->currentIndex() == int(TOxTextGetLineAction::TOxLine::tlIndex); });
    ShowWhen({edtCustomChar},
             [=] { return cbSeparator->currentIndex() == int(TOxTextGetLineAction::TOxLineSep::tlsCustom); });
}

// The action must be a TOxTextGetLineAction, as the cast is not checked.
void TOxTextGetLineFrame::WriteActionData(TOxAction& action) {
    auto& step = static_cast<TOxTextGetLineAction&>(action);
    // Both old values have to be taken before the base class overwrites them. The text is compared
    // so that one nobody edited keeps its line breaks as they are. In an edited one, "a\r\nb\nc"
    // first becomes "a\nb\nc" and then gets CRLF throughout; without the first step, the existing
    // CRLF would end up with two carriage returns.
    const QString oldText = step.SourceText;
    const QString oldSeparator = step.CustomLineSepChar;
    TPropertyPage::WriteActionData(action);

    // An emptied field does not clear the separator: the action keeps the one it had.
    if (step.CustomLineSepChar.isEmpty())
        step.CustomLineSepChar = oldSeparator;
    // The Enter key types a line feed, which would not separate anything.
    if (step.SourceText != oldText && step.LineSepType == TOxTextGetLineAction::TOxLineSep::tlsCRLF)
        step.SourceText.replace(CRLF, "\n").replace('\n', CRLF);
}

} // namespace Ox

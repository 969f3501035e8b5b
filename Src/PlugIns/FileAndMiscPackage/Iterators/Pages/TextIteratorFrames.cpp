#include "TextIteratorFrames.h"

#include "Forms/OxVariableEditor.h"
#include "Iterators/OxListIteratorActoin.h"
#include "Text/Pages/TextFileFilters.h"

namespace Ox {

TListIteratorFrame::TListIteratorFrame() : TPropertyPage("Details") {
    auto* cbVars = VariableCombo("cbVars", "OxVariable");
    auto* btnAddVariable = Button("btnAddVariable", "Variables...", [=] {
        cbVars->setFocus();
        ShowVariableEditor();
    });
    auto* memItems = Memo("memItems", "ListOfItems");
    memItems->setTabChangesFocus(false);
    Group("Variable", {Line({cbVars, btnAddVariable})});
    Group("List of items", {memItems, Check("chkSkipBlank", "Skip blank entries", "SkipBlankLines")});
}

TListIteratorSeparatorFrame::TListIteratorSeparatorFrame() : TPropertyPage("List Separator") {
    using enum TOxListIterator::TOxListSeparator;
    auto* rbCustom = Radio("rbCustom", "Custom separator:", "ListSeparator", lsCharacter);
    auto* edtSeparator = Edit("edtSeparator", "SeparatorChar");
    Group("Separator", {Radio("rbCRLF", "Newline (CRLF)", "ListSeparator", lsCRLF),
                        Radio("rbTab", "Tab", "ListSeparator", lsTab), Line({rbCustom, edtSeparator})});
    EnableWhen({edtSeparator}, rbCustom);
}

TReadTextFileIteratorFrame::TReadTextFileIteratorFrame() : TPropertyPage("Details") {
    Group("Filename", {FileEdit("edtFile", "TextFileName", "Select File", TextFilesToRead)});
    Group("Variable", {VariableCombo("cbVariable", "VariableName")});
}

} // namespace Ox

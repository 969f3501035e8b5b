/*
 * Lays out the three pages of the spell-check step. Most controls name the property they edit, so
 * those pages need no code to copy values. The dictionary page has more to do: a file is picked in
 * one field, and a button appends it to the list that is bound to the action.
 */
#include "SpellCheckFrames.h"

#include "Platform/System/Paths.h"
#include "Spelling/OxSpellCheckAction.h"

#include <QCoreApplication>

namespace Ox {
namespace {

// Filters are pairs of a caption and a pattern, all separated by bars.
const QString TextFiles = "Text Files (*.txt)|*.txt|All Files|*.*";
const QString DictionaryFiles =
    "Addict Dictionary Files (*.adm)|*.adm|Addict User Dictionary Files (*.adu)|*.adu|All Files|*.*";

} // namespace

TSpellCheckSourceFrame::TSpellCheckSourceFrame() : TPropertyPage("Source") {
    using enum TOxSpellCheckAction::TSpellCheckSource;
    // The three radio buttons share the property Source, and each stands for one of its values.
    Group("Source", {Radio("rbFile", "Text file", "Source", scFile),
                     Indented(FileEdit("edtSourceFile", "SourceFile", "Select File", TextFiles)),
                     Radio("rbFileSet", "FileSet", "Source", scFileSet),
                     Indented(FileSetCombo("cboFileSet", "SourceFileSet")), Radio("rbText", "Text", "Source", scText),
                     Indented(Memo("memSourceText", "SourceText")), Indented(Note("Variables will be expanded"))});
}

TSpellCheckOptionsFrame::TSpellCheckOptionsFrame() : TPropertyPage("Options") {
    Group("Words to ignore",
          {Check("chkIgnoreFile", "Ignore words from text file", "IgnoreWordsInFile"),
           Indented(Line(
               {FileEdit("edtIgnoreFile", "IgnoreWordsFile", "Select File", TextFiles), Label("one word per line")})),
           Check("chkIgnoreText", "Ignore specified words", "IgnoreWordsInText"),
           Indented(Memo("memWords", "IgnoreWordsText")), Indented(Note("Variables not expanded, one word per line"))});
    Group("Options", {Columns({Check("chkFail", "Fail action if unknown words found", "FailIfUnknownWordsFound"),
                               Check("chkLog", "Log unknown words", "LogUnknownWords"),
                               Check("chkIgnoreHTML", "Ignore HTML/XML tags", "IgnoreHTML"),
                               Check("chkIgnoreURL", "Ignore URLs and e-mail addresses", "IgnoreURL"),
                               Check("chkIgnoreUppercase", "Ignore fully uppercase words", "IgnoreUppercase"),
                               Check("chkIgnoreNumbers", "Ignore words containing numbers", "IgnoreNumbers")}),
                      Check("chkWrite", "Write unknown words to file", "WriteUnknownWordsToFile"),
                      Indented(SaveFileEdit("edtUnknownWords", "UnknownWordFile", "Select File", TextFiles))});
}

// Until a dictionary has been added, browsing is given the Dictionaries folder beside the program.
TSpellCheckDictionaryFrame::TSpellCheckDictionaryFrame()
    : TPropertyPage("Dictionaries"), FLastDictionary(JoinPath(QCoreApplication::applicationDirPath(), "Dictionaries")) {
    auto* memo = Memo("RzMemo1", "Dictionaries");
    // Bound to no property: a path typed or picked here counts only once it is added to the list.
    // The request is built anew for each browse, so it carries the current FLastDictionary.
    auto* edtCustomDic = BrowseEdit("edtCustomDic", {}, [this](const QString&) {
        return TBrowseRequest{TBrowseRequest::TKind::OpenFile, "Select File", DictionaryFiles, FLastDictionary};
    });
    // The path is remembered first, since it is both appended to the list and handed to the next
    // browse; only then is the field cleared.
    auto* btnAdd = Button("btnAdd", "Add", [=, this] {
        FLastDictionary = edtCustomDic->text();
        memo->SetLines(memo->Lines() << FLastDictionary);
        edtCustomDic->clear();
    });
    Group("Active Dictionaries",
          {memo, Note("Select a dictionary file and then add it to the list of active dictionaries"),
           Line({edtCustomDic, btnAdd})});
    // Keeps an empty line from being added, and turns the button off again after each Add has
    // cleared the field.
    EnableWhen({btnAdd}, [=] { return !edtCustomDic->text().isEmpty(); });
}

} // namespace Ox

/*
 * Builds the single page of a step that replaces text or variables in a file. The constructor ties
 * the controls to the action's properties by name and then adds two rules, which keep the search
 * options in line with the check boxes they depend on.
 */
#include "TextReplaceFrame.h"

namespace Ox {

TfrmTextReplace::TfrmTextReplace() : TPropertyPage("Details") {
    constexpr int most = std::numeric_limits<int>::max();
    const QString filter = "Text Files (*.txt)|*.txt|INI Files (*.ini)|*.ini|" + AllFiles;
    auto* chkReplaceText = Check("chkReplaceText", "Replace text", "DoReplaceText");
    auto* chkCaseSensitive = Check("chkCaseSensitive", "Case sensitive", "CaseSensitive");
    auto* chkWholeWords = Check("chkWholeWords", "Replace whole words only", "WholeWordsOnly");
    auto* chkRegExp = Check("chkRegExp", "Match search string as regular expression", "MatchRegularExpression");
    // The search controls sit in one panel, so that a single rule can switch them all with
    // chkReplaceText. A maximum of 0 stands for no limit, which the label beside the box tells the
    // user.
    auto* pnlReplace =
        Panel("pnlReplace", {{"Search text:", Edit("txtSearchText", "SearchText")},
                             {"Replace text:", Edit("txtReplaceText", "ReplaceText")},
                             {"Max replacements:", {Spin("spnRepeat", "DoRepeat", 0, most), Label("(0 = Unlimited)")}},
                             chkCaseSensitive,
                             chkWholeWords,
                             chkRegExp,
                             Line({Check("chkFailOnFew", "Fail if less than", "FailOnFewReplacements"),
                                   Spin("spnFailMinimum", "FailMinimumCount", 0, most), Label("replacements made")})});

    Group("File", {{"Filename:", FileEdit("txtFilename", "Filename", "Select File", filter)},
                   {"New filename (leave blank to overwrite original file):",
                    SaveFileEdit("txtNewFileName", "NewFileName", "Select File", filter)}});
    Group("Replace", {Check("chkReplaceVariables", "Replace variables", "DoReplaceVariables"), chkReplaceText,
                      Indented(pnlReplace)});

    EnableWhen({pnlReplace}, chkReplaceText);
    // Comes on top of the panel's rule: these two options need both text replacement and a plain
    // search string. They keep their check marks while a regular expression disables them.
    EnableWhen({chkCaseSensitive, chkWholeWords}, [=] { return !chkRegExp->isChecked(); });
}

} // namespace Ox

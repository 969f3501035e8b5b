/*
 * Covers file selections from their text form up to the form that edits them. The first tests
 * parse and write single lines, expand selections into files on disk, and save and load lists. The
 * FileSelectionEditor tests then build the form over a small folder tree, drive it with clicks and
 * drops, and compare the selections it returns. Paths are relative to the test's own folder, which
 * the helpers shorten to "~" so that the expected texts stay fixed.
 */
#include "Host/FileSelections.h"
#include "Forms/FileSelectionsForm.h"
#include "Platform/Registry/Registry.h"
#include "Support/PageTest.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

namespace Ox {
namespace {

using FileSelections = TFolderTest;

TEST_F(FileSelections, LinesAreReadLooselyAndWrittenInOneForm) {
    // Each line has seven strings, separated by commas or blanks. An empty pattern for a folder
    // becomes *.*. Only upper-case FOLDER makes a folder: "folder" is read as a file, which loses
    // its pattern. A missing closing quote is accepted, and an empty line gives an empty file
    // entry with the destination "\".
    const std::pair<QString, QString> cases[] = {
        {R"("FOLDER","","C:\Data","*.txt","YES","\Docs","NO")", R"("FOLDER","","C:\Data","*.txt","YES","\Docs","NO")"},
        {R"( FOLDER , 1KB in,,yes,"",Yes)", R"("FOLDER","1KB","in","*.*","YES","","YES")"},
        {R"(folder,,"a, b",*.txt,NO,\,"NO)", R"("FILE","","a, b","","NO","\","NO")"},
        {R"(FOLDER,,"say ""hi""","""$",NO,\,YES)", R"("FOLDER","","say ""hi""","""$","NO","\","YES")"},
        {"", R"("FILE","","","","NO","\","NO")"},
    };
    for (const auto& [line, written] : cases)
        EXPECT_EQ(TFileSelection(line).AsString(), written);
    EXPECT_EQ(TFileSelection(cases[3].second).FPath, "say \"hi\"");

    // Six strings are too few. A trailing comma or a blank followed by more text makes an eighth,
    // and the message quotes the whole line.
    for (const std::string line : {"1,2,3,4,5,6", "1,2,3,4,5,6,7,", "1,2,3,4,5,6,7 8"})
        EXPECT_THAT([&] { TFileSelection{line.c_str()}; }, ThrowsText("expecting 7 strings: \"" + line + '"'));
}

TEST_F(FileSelections, FoldersExpandToTheirMatchingFiles) {
    Make({"in/z.txt", "in/b.log", "in/h.txt", "in/dir.txt/a.TXT", "in/secret/s.txt"});
    // One entry is hidden and the other is a system folder, because the last argument of found
    // governs both kinds.
    SetFileAttributes("in/h.txt", faHidden);
    SetFileAttributes("in/secret", faSysFile);
    const auto found = [](const QString& path, const QString& pattern, bool recurse, bool isRegExpr, bool hidden) {
        QStringList files;
        TFileSelection::ProcessFolder(files, path, pattern, recurse, isRegExpr, hidden);
        return files;
    };
    // Files come sorted by name, and those of a folder come before those of its subfolders. Letter
    // case is ignored, so *.txt finds a.TXT, and dir.txt is entered but not listed because it is a
    // folder.
    EXPECT_THAT(found("in", "*.txt", false, false, true), ElementsAre("in/h.txt", "in/z.txt"));
    EXPECT_THAT(found("in", "*.txt", true, false, false), ElementsAre("in/z.txt", "in/dir.txt/a.TXT"));
    // A regular expression may match anywhere in the name, so "[AS]\.t" needs no anchors to find
    // a.TXT and s.txt.
    EXPECT_THAT(found("in", "[AS]\\.t", true, true, true), ElementsAre("in/dir.txt/a.TXT", "in/secret/s.txt"));
    // A missing folder and an empty path give no files rather than an error, while a malformed
    // expression throws.
    EXPECT_THAT(found("missing", "*", true, false, true) + found("", "*", true, false, true), IsEmpty());
    EXPECT_THROW(found("in", "(", false, true, true), EOxError);

    QStringList files;
    // All selections append to the same list. The file "gone" does not exist and is passed over in
    // silence.
    for (const TFileSelection& selection :
         TFileSelectionList({"FILE,,in/b.log,,NO,\\,NO", "FILE,,gone,,NO,\\,NO", "FOLDER,,in/secret,,NO,\\,NO"}))
        selection.ProcessSelection(files);
    EXPECT_THAT(files, ElementsAre("in/b.log", "in/secret/s.txt"));
}

TEST_F(FileSelections, ListsFindExactlyAndAreSavedInUtf16) {
    TFileSelectionList list({"FOLDER,,ä,,NO,\\Docs,NO", "FILE,,b,,NO,\\,NO"});
    // A selection is found by its displayed text together with its destination, and case counts:
    // "\docs" leaves the entry for "\Docs" in place. Only b is deleted, so index 1 is out of
    // bounds.
    list.DeleteSelection("ä <*.*>", "\\docs");
    list.DeleteSelection("b", "\\");
    EXPECT_TRUE(list.DoesSelectionExist("ä <*.*>", "\\Docs"));
    EXPECT_THAT([&] { list.GetSelectionAtIndex(1); }, ThrowsText("Index out of bounds"));

    list.SaveSelectionsToFile("list.txt");
    // A byte order mark and then the first quote in little-endian UTF-16. The length is given
    // because the literal contains a NUL.
    EXPECT_EQ(Read("list.txt").left(4), QByteArray("\xFF\xFE\"\0", 4));
    EXPECT_EQ(TFileSelectionList::LoadFromFile("list.txt").SaveSelections(), list.SaveSelections());
}

class FileSelectionEditor : public TPageTest {
protected:
    FileSelectionEditor() {
        // The files have to exist before the form is built, since the tests address its list by
        // row: folder data is row 0 and pack.zip is row 1.
        Make({"data/a.txt", "data/sub/b.txt", "pack.zip"});
        Form.emplace();
        ShowForm(*Form, "dialog.File Selection");
    }

    TFormDriver User() { return TFormDriver(*Form); }
    QAbstractItemView& Files() { return User().Find<TShellList>("PTShellList1").View(); }
    QTreeWidget& Rows() { return User().Find<QTreeWidget>("lvSelections"); }

    // Imitates a drag from the file list to the selections. The model builds the data as it would
    // for a real drag, and the caller owns it; the events only point to it, so it must outlive
    // both. The enter event goes first, as in any drag.
    void Drop(int fileRow, Qt::KeyboardModifiers modifiers = {}) {
        const QModelIndex entry = Files().model()->index(fileRow, 0);
        Files().setCurrentIndex(entry);
        const std::unique_ptr<QMimeData> dragged(Files().model()->mimeData({entry}));
        QDragEnterEvent enter({}, Qt::CopyAction, dragged.get(), Qt::LeftButton, modifiers);
        QDropEvent drop({}, Qt::CopyAction, dragged.get(), Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(Rows().viewport(), &enter);
        QCoreApplication::sendEvent(Rows().viewport(), &drop);
    }

    /// "<selection> -> <destination>", with "~" for the test's folder.
    QStringList Listed() {
        QStringList lines;
        // Reads the selections the form would return, not the rows on screen, so a test that cares
        // about the rows counts them separately.
        for (const TFileSelection& each : Form->GetFileSelections())
            lines << each.GetSelection() + " -> " + each.FDestination;
        return InTestFolder(lines);
    }

    /// "<file/folder> <file spec> -> <destination>", with the check boxes that are on, or "(file)".
    QString Edits() {
        const TFormDriver user = User();
        QString edits = user.Get("edtCurrDir").toString() + " <" + user.Get("edtFileSpec").toString() + "> -> " +
                        user.Get("edtDestination").toString();
        // A file has no use for the pattern or the two check boxes, so "(file)" appears only when
        // all three are disabled.
        if (!user.IsEnabled("edtFileSpec") && !user.IsEnabled("chkRecurse") && !user.IsEnabled("chkRegExpr"))
            edits += " (file)";
        for (const char* check : {"chkRecurse", "chkRegExpr"})
            if (user.Get(check).toBool())
                edits += QString(" (") + check + ')';
        return InTestFolder({edits}).front();
    }

    QStringList InTestFolder(QStringList lines) {
        // Replaces the folder in both spellings, because paths use "/" and destinations use "\".
        return lines.replaceInStrings(Path(), "~").replaceInStrings(Path().replace('/', '\\'), "~");
    }

    // Optional so that it can be built after the files are made, and built anew to see what a
    // fresh form restores.
    std::optional<TFrmFileSelections> Form;
};

TEST_F(FileSelectionEditor, DroppedEntriesAreAddedOnce) {
    Drop(0);
    Drop(1);
    Drop(1);
    // With Ctrl and Shift a folder is added as the files directly inside it, here a.txt. Ctrl
    // alone takes the subfolders too, but a.txt is already listed by then, so only b.txt is new.
    Drop(0, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_THAT(Listed(), ElementsAre("~/data <*.*> -> ~\\data", "~/pack.zip -> \\", "~/data/a.txt -> ~\\data\\"));
    Drop(0, Qt::ControlModifier);
    EXPECT_EQ(Listed().mid(3), QStringList("~/data/sub/b.txt -> ~\\data\\sub\\"));
    EXPECT_EQ(Rows().topLevelItemCount(), 4);
    ShowForm(*Form, "dialog.File Selection");
}

TEST_F(FileSelectionEditor, FieldsAddUpdateAndRemove) {
    // The two rows are identical, and one click on btnRemove takes both away. Add and Update are
    // off at first because the fields show just what the selected row holds.
    Form->Initialise(TFileSelectionList({"FOLDER,,in,*.c,NO,\\,NO", "FOLDER,,in,*.c,NO,\\,NO"}));
    User().Find("edtDestination").setFocus();
    EXPECT_FALSE(User().IsEnabled("btnAdd") || User().IsEnabled("btnUpdate"));
    User().Click("btnRemove");
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_FALSE(User().IsEnabled("btnSave"));

    User().Set("edtDestination", "");
    User().Click("btnAdd");
    // "Docs" lacks the leading backslash and "\a:b" has a forbidden character. Both are refused
    // with a message and leave the row alone; only "\Docs" gets through. Adding with an empty
    // destination gave no message.
    for (const char* destination : {"Docs", "\\a:b", "\\Docs"}) {
        User().Set("edtDestination", destination);
        User().Click("btnUpdate");
    }
    User().Set("chkRecurse", true);
    User().Click("btnUpdate");
    EXPECT_THAT(Form->GetFileSelections().SaveSelections(),
                ElementsAre(R"("FOLDER","","in","*.c","YES","\Docs","NO")"));
    EXPECT_THAT(Dialogs.Messages, ElementsAre(HasText("must start with a \"\\\""), HasText(":  / : * ? \" < > |")));
}

TEST_F(FileSelectionEditor, EditsShowWhatWasClicked) {
    Form->Initialise(TFileSelectionList({"FOLDER,,in,*.c,YES,\\X,YES", "FILE,,f.txt,,NO,\\,NO"}));
    EXPECT_EQ(Edits(), "in <*.c> -> \\X (chkRecurse) (chkRegExpr)");
    Rows().setCurrentItem(Rows().topLevelItem(1));
    EXPECT_EQ(Edits(), "f.txt <> -> \\ (file)");
    Rows().setCurrentItem(Rows().topLevelItem(0));
    // Update depends on a comparison with the selected row, not on whether a field was touched:
    // ticking the box again turns it off.
    User().Set("chkRecurse", false);
    EXPECT_TRUE(User().IsEnabled("btnUpdate"));
    User().Set("chkRecurse", true);
    EXPECT_FALSE(User().IsEnabled("btnUpdate"));

    auto& tree = User().Find<TShellTree>("PTShellTree1");
    tree.SelectPath("data");
    // The click is signalled by hand after the path is selected. It fills the fields from the
    // folder and leaves no row selected, so there is nothing to update or remove.
    emit tree.itemClicked(tree.currentItem(), 0);
    EXPECT_EQ(Edits(), "~/data <*.*> -> \\ (chkRecurse)");
    EXPECT_FALSE(User().IsEnabled("btnUpdate") || User().IsEnabled("btnRemove"));
    for (const auto& [row, edits] :
         {std::pair{0, "~/data/sub <*.*> -> ~\\data\\sub (chkRecurse)"}, {1, "~/data/a.txt <> -> \\ (file)"}}) {
        Files().setCurrentIndex(Files().model()->index(row, 0));
        EXPECT_EQ(Edits(), edits);
    }
}

TEST_F(FileSelectionEditor, HiddenEntriesCanBeLeftOut) {
    SetFileAttributes("pack.zip", faHidden);
    User().Set("RzCheckBoxShowHidden", false);
    EXPECT_EQ(Files().model()->rowCount(), 1);
    User().Set("RzCheckBoxShowHidden", true);
    EXPECT_EQ(Files().model()->rowCount(), 2);
}

TEST_F(FileSelectionEditor, OnlyOkKeepsTheListAndTheFolder) {
    Write("good.txt", "FILE,,b,,NO,\\,NO");
    // The first line is valid and the second is not. The list must still hold b afterwards, which
    // shows that a failed load does not replace it with c.
    Write("bad.txt", "FILE,,c,,NO,\\,NO\noops");
    const auto lastPath = [] {
        return TRegistry(TRegistryRoot::CurrentUser)
            .ReadString(R"(Software\Tolvik\Oxmaster\8.0\Options\CDBurner)", "LastPath");
    };
    TFileSelectionList list({"FILE,,a,,NO,\\,NO"});
    // The cancelled round comes first, while the list still holds a and no folder has been stored;
    // after the accepted round neither could be told from a leak.
    for (const bool ok : {false, true}) {
        Dialogs.Answers = {"good.txt", "bad.txt"};
        Dialogs.OnDialog = [&](TDialogForm& form) {
            TFormDriver(form).Click("btnLoad");
            TFormDriver(form).Click("btnLoad");
            TFormDriver(form).Find<TShellTree>("PTShellTree1").SelectPath("data/sub");
            return ok;
        };
        EXPECT_EQ(EditFileSelections(list), ok);
        EXPECT_EQ(list.GetSelectionAtIndex(0).FPath, ok ? "b" : "a");
        EXPECT_EQ(lastPath(), ok ? Path("data/sub") : "");
    }
    // Skips the two messages of the cancelled round, which loads the same two files.
    EXPECT_THAT(Dialogs.Messages.mid(2),
                ElementsAre("Selections Loaded.", HasText("Error loading selections: Invalid")));
    // A new form reads the stored folder when it is built.
    Form.emplace();
    EXPECT_EQ(User().Find<TShellTree>("PTShellTree1").SelectedPath(), Path("data/sub"));
}

} // namespace
} // namespace Ox

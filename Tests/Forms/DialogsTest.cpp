/*
 * Works the shared list, path and file dialogs the way a user would and checks what they hand
 * back. A test queues replies for the file and folder pickers in Dialogs.Answers and, through
 * InDialog, a script for the form itself; it then calls the function that opens the dialog, and
 * the script runs inside that call. Results are read from the edited argument, and from the
 * messages and browse requests that Dialogs collects. Replies are used up in order, so their order
 * has to match the clicks.
 */
#include "Forms/OxCheckListForm.h"
#include "Forms/OxFileAndDirListFrame.h"
#include "Forms/OxFileListEdit.h"
#include "Forms/OxPathEditor.h"
#include "Forms/OxSelectDirOrFile.h"
#include "Forms/ShellControls.h"
#include "Support/PageTest.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace Ox {
namespace {

class SharedDialogs : public TPageTest {
protected:
    /// Has the next dialogs worked like this, and left with OK.
    void InDialog(const std::function<void(const TFormDriver&)>& work) {
        // The script stays installed until a test replaces it, so one InDialog call serves several
        // dialogs in a row. It holds its own copy of work, since it runs after InDialog has
        // returned.
        Dialogs.OnDialog = [work](TDialogForm& form) {
            work(TFormDriver(form));
            return true;
        };
    }

    // Takes path by value and returns the copy as EditPath left it, so a cancelled dialog shows up
    // as unchanged text.
    static QString Edited(QString path, const TOxAction* action = nullptr) {
        EditPath(action, path, "Search path", "Folders", {}, 0, ';', poSelectDir, false);
        return path;
    }
};

TEST_F(SharedDialogs, PathListDropsOnlyOuterSeparators) {
    // No script is installed yet, so this dialog is not accepted and even the outer separators
    // survive.
    EXPECT_EQ(Edited(";cancelled;"), ";cancelled;");
    InDialog([](const TFormDriver&) {});
    // The empty item inside "A;;B" is kept, while ";;A;B;" loses two separators in front and one
    // behind. Spelling out the first pair gives the braced list its element type.
    for (const auto& [given, kept] : {std::pair{"", ""}, {"A;;B", "A;;B"}, {";;A;B;", "A;B"}})
        EXPECT_EQ(Edited(given), kept);
}

TEST_F(SharedDialogs, PathListIsEdited) {
    Dialogs.Answers = {"chosen"};
    // Starting from c:\lib, b, c: "C:\LIB" is refused as a duplicate because case is ignored, and
    // "chosen" is appended. Moving b down twice gives c:\lib, c, chosen, b. Deleting b leaves
    // "chosen" selected, Up puts it before c, and Replace turns it into "new".
    InDialog([](const TFormDriver& user) {
        user.Set("txtEditPath", "C:\\LIB");
        EXPECT_FALSE(user.IsEnabled("btnReplace") || user.IsEnabled("btnDelete"));
        user.Click("btnAdd");
        user.Click("txtEditPathBrowse");
        user.Click("btnAdd");
        user.Find<QListWidget>("lstSPath").setCurrentRow(1);
        user.Click("btnDown");
        user.Click("btnDown");
        EXPECT_FALSE(user.IsEnabled("btnDown"));
        user.Click("btnDelete");
        user.Click("btnUp");
        user.Set("txtEditPath", "new");
        user.Click("btnReplace");
    });
    EXPECT_EQ(Edited("c:\\lib;b;c"), "c:\\lib;new;c");
    EXPECT_THAT(Dialogs.Messages, ElementsAre("You can't add duplicate items"));
}

TEST_F(SharedDialogs, PathListShowsAnItemOnlyOnceItIsSelected) {
    InDialog([](const TFormDriver& user) {
        ShowForm(*user.Find("lstSPath").window(), "dialog.pathlist");
        auto& list = user.Find<QListWidget>("lstSPath");
        list.setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(list.selectedItems().isEmpty());
        EXPECT_EQ(user.Get("txtEditPath"), "");
        EXPECT_FALSE(user.IsEnabled("btnDelete") || user.IsEnabled("btnReplace"));
        // Focus alone makes the first row current without selecting it, so Down goes on to the
        // second row, "b".
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(&list, &down);
        EXPECT_EQ(user.Get("txtEditPath"), "b");
        list.setCurrentRow(0);
        EXPECT_EQ(user.Get("txtEditPath"), "a");
    });
    EXPECT_EQ(Edited("a;b"), "a;b");
}

TEST_F(SharedDialogs, PathListBrowsesAsItIsAsked) {
    InDialog([](const TFormDriver& user) {
        user.Set("txtEditPath", "lib");
        user.Click("txtEditPathBrowse");
    });
    QString path;
    EditPath(nullptr, path, "References", "Assemblies", "Assemblies|*.dll", 0, ';', poSelectFile, false);
    EditPath(nullptr, path, "Search path", "Folders", "Assemblies|*.dll", 0, ';', poSelectDir, false);
    // With the last argument true there is no browse button to click, so this third dialog must
    // add no request to the two before it.
    InDialog([](const TFormDriver& user) { EXPECT_ANY_THROW(user.Click("txtEditPathBrowse")); });
    EditPath(nullptr, path, "Search path", "Folders", {}, 0, ';', poSelectDir, true);

    // An assertion that ends the test, because the lines below index into Requests.
    ASSERT_EQ(Dialogs.Requests.size(), 2);
    EXPECT_EQ(Dialogs.Requests[0].Kind, TBrowseRequest::TKind::OpenFile);
    EXPECT_EQ(Dialogs.Requests[1].Kind, TBrowseRequest::TKind::Folder);
    // Choosing a folder drops the filter although one was passed; both pickers start from the text
    // typed in the field.
    for (const auto& [request, title, filter] : {std::tuple{Dialogs.Requests[0], "Select File", "Assemblies|*.dll"},
                                                 {Dialogs.Requests[1], "Select Directory", ""}})
        EXPECT_EQ(QStringList({request.Title, request.Filter, request.Start}), QStringList({title, filter, "lib"}));
}

TEST_F(SharedDialogs, HintsShowTheExpandedTextOrWhyNot) {
    Preamble = "variables: {Out: <dist>}";
    QStringList hints;
    InDialog([&](const TFormDriver& user) {
        for (const char* text : {"$(Out)/lib", "$(Missing)"}) {
            // The event is sent straight to the field, so the hint can be read at once. The value
            // of Out has angle brackets to prove that it is escaped before it is shown as rich
            // text.
            user.Set("txtEditPath", text);
            QHelpEvent hover(QEvent::ToolTip, {}, {});
            QCoreApplication::sendEvent(&user.Find("txtEditPath"), &hover);
            hints << QToolTip::text();
        }
    });
    Edited({}, &LoadStep("action.files.copy"));
    EXPECT_THAT(hints, ElementsAre(HasText("&lt;dist&gt;/lib"), AllOf(HasText("not defined"), HasText("#ff8080"))));
}

TEST_F(SharedDialogs, ListFrameChecksWhatIsAdded) {
    // The override can both change a name and refuse it: "a!" is stored as "a", and "refused" is
    // not stored.
    struct TFrame : TFilesAndDirListFrame {
        bool CheckFileName(QString& name) override { return name.remove('!') != "refused"; }
    } frame;
    ShowForm(frame, "list frame");
    const TFormDriver user(frame);
    // The first five replies serve the menu commands and the last two the edits. The second
    // "C:\Src" and the typed "b" are already listed, so neither is added again.
    Dialogs.Answers = {"a!\nrefused\nb", "C:\\Src", "C:\\Src", "b", "*.tmp", "edited", ""};
    for (const char* command : {"menuFiles", "menuFolder", "menuFolder", "menuOther", "menuOther"})
        user.Click(command);
    EXPECT_THAT(user.Get("lbFiles").toStringList(), ElementsAre("a", "b", "C:\\Src\\*.*", "*.tmp"));

    // An edited item moves to the end: a becomes "edited" behind *.tmp. The next edit gets an
    // empty reply, which removes b, and the delete takes C:\Src\*.*.
    for (const char* button : {"btnEdit", "btnEdit", "btnDelete"}) {
        user.Find<QListWidget>("lbFiles").setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        user.Click(button);
    }
    EXPECT_THAT(user.Get("lbFiles").toStringList(), ElementsAre("*.tmp", "edited"));

    frame.AllowOther = false;
    user.Click("btnAdd");
    EXPECT_TRUE(user.Find<QAction>("menuFiles").isEnabled() && user.Find<QAction>("menuFolder").isEnabled());
    EXPECT_FALSE(user.Find<QAction>("menuOther").isEnabled());
}

TEST_F(SharedDialogs, CheckListGivesWhatDiffersFromTheDefaults) {
    // An option reads name=caption|default, so A starts on and B starts off.
    const auto changed = [](QStringList changes) {
        DisplayCheckListForm("Switches", 0, {"A=Alpha|1", "B=Beta|0"}, changes);
        return changes;
    };
    EXPECT_THAT(changed({"C=1"}), ElementsAre("C=1"));
    InDialog([](const TFormDriver& user) {
        EXPECT_THAT(user.Get("lstOptions").toStringList(), ElementsAre("Alpha", "Beta"));
    });
    // "A=True" equals the default and C is no known option, so nothing is left to report.
    EXPECT_THAT(changed({"A=True", "C=1"}), IsEmpty());
    // "maybe" does not count as on, so A differs from its default. The result follows the order of
    // the options, not that of the input.
    EXPECT_THAT(changed({"B=1", "A=maybe"}), ElementsAre("A=0", "B=1"));
    InDialog([](const TFormDriver& user) { user.Click("btnDefaults"); });
    EXPECT_THAT(changed({"A=0"}), IsEmpty());
}

TEST_F(SharedDialogs, PickerOpensAtTheSelectionAndFilters) {
    Make({"in/a.log", "in/b.txt"});
    InDialog([](const TFormDriver& user) {
        // The filter hides a.log, so the first row is b.txt. The folder "in" is opened although
        // old.txt does not exist in it.
        QAbstractItemView& files = user.Find<TShellList>("ShellList").View();
        files.setCurrentIndex(files.model()->index(0, 0));
    });
    QString selection = "in/old.txt";
    EXPECT_TRUE(SelectFileOrDirectory("Select Directory", selection, "*.txt"));
    EXPECT_EQ(selection, "b.txt");
}

TEST_F(SharedDialogs, FileListKeepsBrowsedNamesWhole) {
    TFileListEditor editor;
    Dialogs.Answers = {"my file", "a b\nc\"d\ne", "x,y"};
    // Each browse uses up one reply, which ends the loop. A reply may hold several names, one to a
    // line; blanks, quotes and commas belong to the name.
    while (!Dialogs.Answers.isEmpty()) {
        TFormDriver(editor).Click("txtAddFilesBrowse");
        TFormDriver(editor).Click("btnAccept");
    }
    EXPECT_THAT(editor.Files(), ElementsAre("my file", "a b", "c\"d", "e", "x,y"));
}

} // namespace
} // namespace Ox

/*
 * Drives the options frame, the alias dialog and the step pages of the disc burner against
 * recorders and aliases described in two settings files. The fixture writes those settings first,
 * and each test then opens a form, acts on its controls by name and compares what is shown, stored
 * or saved. A handler in Dialogs.OnDialog plays the user, so it has to be set before the click
 * that opens the dialog.
 */
#include "DiscTest.h"
#include "Forms/FileSelectionsForm.h"
#include "Host/ProjectFile.h"
#include "OxCDBurnerOptions.h"
#include "Pages/OxCDBurnerOptionsFrame.h"

namespace Ox {
namespace {

class DiscPages : public TDiscTest {
protected:
    DiscPages() {
        AddSettings("host.ini", "[Recorder E]\nImage=e\nProductId=Writer [2]\n[Recorder F]\nImage=f");
        // Alias 2 has no Burner2 line, and the list ends before it: neither Half nor Beyond, which
        // is complete, is shown. Two names a burner that no recorder provides, yet it stays
        // listed.
        AddSettings("options.ini", "[CDBurning]\nDefaultMaxImageSize=700\nBurnerAlias0=One\nBurner0=E:\\ Writer [2]\n"
                                   "BurnerAlias1=Two\nBurner1=Z:\\ Gone\nBurnerAlias2=Half\n"
                                   "BurnerAlias3=Beyond\nBurner3=E:\\ Writer");
    }

    // The reload makes the checks that follow read what reached the settings file, not values left
    // in memory.
    static void SaveAndReload(TCDOptionsFrame& page) {
        page.WriteOptions(CDOptions());
        OptionsService().Save();
        OptionsService().Reload();
    }
};

TEST_F(DiscPages, AliasesAreAddedAndADeletedOneStaysDeleted) {
    TCDOptionsFrame page;
    page.ReadOptions(CDOptions());
    const TFormDriver driver(page);
    EXPECT_THAT(driver.Get("lbAliases").toStringList(), ElementsAre(R"(One [E:\ Writer [2]])", R"(Two [Z:\ Gone])"));

    Dialogs.OnDialog = [](TDialogForm& form) {
        TFormDriver(form).Set("cbCDBurners", R"(F:\ Virtual Writer)");
        TFormDriver(form).Set("edtAlias", "Three");
        return true;
    };
    driver.Click("btnAddAlias");
    SaveAndReload(page);
    EXPECT_THAT(CDOptions().GetBurnerAliases(), ElementsAre("One", "Two", "Three"));

    // Row 1 is Two. Its removal leaves a gap between One and Three that the stored numbering must
    // close, because reading ends at a gap.
    driver.Find<TListEditor>("lbAliases").List().setCurrentRow(1);
    driver.Click("btnDeleteAlias");
    SaveAndReload(page);
    EXPECT_THAT(CDOptions().GetBurnerAliases(), ElementsAre("One", "Three"));
    EXPECT_THAT(CDOptions().GetBurnerList(), ElementsAre(R"(E:\ Writer [2])", R"(F:\ Virtual Writer)"));
}

TEST_F(DiscPages, TheAliasDialogRefusesWhatCouldNotBeStored) {
    TCDOptionsFrame page;
    page.ReadOptions(CDOptions());
    const TFormDriver driver(page);
    driver.Find<TListEditor>("lbAliases").List().setCurrentRow(1);
    Dialogs.OnDialog = [](TDialogForm& dialog) {
        auto& form = static_cast<TDefineAliasForm&>(dialog);
        for (const QString& alias : QStringList{form.edtAlias->text(), " ", "a]"}) {
            form.edtAlias->setText(alias);
            EXPECT_FALSE(form.Validate());
        }
        // Accepting with an empty burner box gives the fourth message, and the row keeps its old
        // text.
        form.cbCDBurners->clear();
        return true;
    };

    driver.Click("btnEditAlias");

    EXPECT_THAT(Dialogs.Messages, ElementsAre(HasText("Please select a burner."), HasText("Please define an alias"),
                                              HasText("characters [ or ]"), HasText("No CD Burners were found")));
    EXPECT_EQ(driver.Get("lbAliases").toStringList().last(), R"(Two [Z:\ Gone])");
}

TEST_F(DiscPages, TheAliasDialogSaysWhyItCannotListTheBurners) {
    // One bad recorder section empties the whole list, although E and F are still valid.
    AddSettings("host.ini", "[Recorder G]\nImage=g\nMedia=Vinyl");
    const TDefineAliasForm form;
    EXPECT_EQ(form.cbCDBurners->count(), 0);
    EXPECT_THAT(Dialogs.Messages, ElementsAre("Error getting drive list : host.ini: [Recorder G] has the unknown Media "
                                              "\"Vinyl\"\r\nCheck that IMAPI2 is installed!"));
}

TEST_F(DiscPages, OnlyCheckReadyFallsBackToTheFirstAlias) {
    // The name is matched without regard to case, and the page shows the stored spelling.
    EXPECT_EQ(OpenPages(EraseDisc, "CDBurner: two").Get("cbBurner"), "Two");
    EXPECT_EQ(OpenPages(EraseDisc, "CDBurner: Other").Get("cbBurner"), "");
    EXPECT_THAT(OpenPages(CheckReady, "CDBurner: Other").Saved(), ElementsAre("CDBurner: One"));
}

TEST_F(DiscPages, TheFilesPageEditsItsListInTheSelectionEditor) {
    // A line that cannot be parsed is shown as invalid data and is still there when the page is
    // saved unchanged. It goes once the selection editor, which reports it on opening, returns its
    // own list.
    const TOpenPages pages = OpenPages(CreateIso, Selecting({Folder("in", "\\docs"), "malformed"}));
    EXPECT_THAT(ItemsOf(pages.Find<QListWidget>("lbFiles")),
                ElementsAre(R"(in <*.*> -> \docs)", HasText("Invalid data")));
    EXPECT_THAT(pages.Saved(), ElementsAre(HasText("malformed")));

    Dialogs.OnDialog = [](TDialogForm& dialog) {
        auto& form = static_cast<TFrmFileSelections&>(dialog);
        form.Initialise(TFileSelectionList(form.GetFileSelections().SaveSelections() << File("a.txt")));
        form.RzCheckBoxShowHidden->setChecked(false);
        return true;
    };
    pages.Click("btnEditFileList");

    EXPECT_THAT(Dialogs.Messages, ElementsAre(HasText("malformed")));
    EXPECT_THAT(ItemsOf(pages.Find<QListWidget>("lbFiles")), ElementsAre(R"(in <*.*> -> \docs)", R"(a.txt -> \)"));
    EXPECT_THAT(pages.Saved(), ElementsAre(HasText("a.txt"), "IncludeHiddenFiles: false"));
}

// A save dialog would offer to replace it, and add ".iso" to a name without an extension.
TEST_F(DiscPages, ABootImageIsBrowsedForAsAnExistingFile) {
    for (const QString& type : {CreateIso, BurnFiles}) {
        const TOpenPages pages = OpenPages(type);
        Dialogs.Answers = {"isolinux/boot"};
        pages.Click("txtBootImageBrowse");
        EXPECT_EQ(Dialogs.Requests.back().Kind, TBrowseRequest::TKind::OpenFile);
        EXPECT_THAT(pages.Saved(), Contains("BootImage: isolinux/boot"));
    }
}

TEST_F(DiscPages, ALimitThatCountsIsSavedEvenWhenItIsThisInstallationsDefault) {
    // The step sets no limit itself; 700 is the DefaultMaxImageSize from the fixture's options.
    EXPECT_THAT(FormatProject(LoadStep(BurnFiles, "FailIfBigImage: true").GetProject()), HasText("MaxImageSize: 700"));
}

} // namespace
} // namespace Ox

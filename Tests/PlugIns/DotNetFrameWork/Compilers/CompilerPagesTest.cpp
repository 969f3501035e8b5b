/*
 * Drives the property pages of the compiler steps without a user. A test opens the pages for a
 * step, sets up answers for file dialogs or a handler for a form, clicks a browse button and then
 * reads the fields back. The handler stands in for the user, and its result true accepts the form.
 */
#include "CompilerTest.h"

#include <QToolButton>

namespace Ox {
namespace {

using CompilerPages = TCompilerTest;

TEST_F(CompilerPages, ListTheConfigurationsOfTheProject) {
    Write("a.csproj", TOldProject().Text());
    Write("b.bdsproj", "<B><CSharp.Personality><Options><OptionsSet Name='Fast'/></Options></CSharp.Personality></B>");
    const TOpenPages pages = OpenPages(CSharpProject, "ProjectFile: a.csproj, ConfigName: Debug");
    const auto& configs = pages.Find<QComboBox>("cbConfigs");
    EXPECT_EQ(configs.count(), 2);
    // The configurations keep the order of the file, Release and then Debug, so Debug has index 1.
    EXPECT_EQ(configs.currentIndex(), 1);

    Dialogs.Answers = {"b.bdsproj"};
    pages.Click("txtProjectFileBrowse");
    EXPECT_THAT(Dialogs.Requests.back().Filter, HasText("*.csdproj"));
    EXPECT_EQ(configs.itemText(0), "Fast");
    // Choosing another project reloads the list. Debug does not exist there, so nothing stays
    // selected.
    EXPECT_EQ(configs.currentText(), "");

    // A project that does not exist yet, or a name given by a variable, cannot be checked against
    // a list, so the name must be kept as it is.
    EXPECT_THAT(OpenPages(VBProject, "ProjectFile: later.vbproj, ConfigName: Debug").Saved(),
                Contains("ConfigName: Debug"));
    EXPECT_EQ(OpenPages(CSharpProject, "ProjectFile: a.csproj, ConfigName: $(Config)").Get("cbConfigs"), "$(Config)");
}

TEST_F(CompilerPages, PickACodePage) {
    const TOpenPages pages = OpenPages(CSharp);
    Dialogs.OnDialog = [](TDialogForm& form) {
        ShowForm(form, "compilers.codepage");
        // Nothing is selected yet, so the form refuses and shows the message that is expected
        // below.
        EXPECT_FALSE(form.Validate());
        auto& list = TFormDriver(form).Find<QListWidget>("ListBox1");
        list.setCurrentItem(list.findItems("1251 - ", Qt::MatchStartsWith).value(0));
        return true;
    };
    pages.Click("txtCodePageBrowse");

    EXPECT_THAT(Dialogs.Messages, ElementsAre("Please select a code page."));
    EXPECT_EQ(pages.Get("txtCodePage"), "1251");
    EXPECT_EQ(pages.Get("lblCodePage"), "Cyrillic (Windows)");
}

TEST_F(CompilerPages, EditListsInTheirDialogs) {
    const TOpenPages pages = OpenPages(VB, "Resources: 'gone,a.resources=Res1,b.resources', Files: a.vb;b.vb");
    // No handler is set yet, and the list has to come back unchanged, including the entry without
    // a name.
    pages.Click("txtEmbedResrouceBrowse");
    EXPECT_EQ(pages.Get("txtEmbedResrouce"), "gone,a.resources=Res1,b.resources");

    Dialogs.Answers = {"c.resources"};
    Dialogs.OnDialog = [](TDialogForm& form) {
        ShowForm(form, "compilers.resources");
        const TFormDriver driver(form);
        QTableWidget& grid = driver.Find<TFixedValueListEditor>("ResourceList").Grid();
        // No spare empty row, which would keep "Add" from being offered.
        EXPECT_EQ(grid.rowCount(), 3);
        EXPECT_TRUE(driver.IsEnabled("btnAdd"));
        // Removing "gone" moves b.resources to row 1, where the browse button replaces it with the
        // prepared answer c.resources. The empty row from "Add" blocks a second one and is left
        // out of the result.
        grid.setCurrentCell(0, 0);
        driver.Click("btnDelete");
        static_cast<QToolButton*>(grid.cellWidget(1, 2))->click();
        driver.Click("btnAdd");
        EXPECT_FALSE(driver.IsEnabled("btnAdd"));
        return true;
    };
    pages.Click("txtEmbedResrouceBrowse");
    EXPECT_EQ(pages.Get("txtEmbedResrouce"), "a.resources=Res1,c.resources");

    Dialogs.OnDialog = [](TDialogForm& form) {
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete TFormDriver(form).Find<QListWidget>("lstSPath").takeItem(0);
        return true;
    };
    pages.Click("txtFilesToCompileBrowse");
    EXPECT_EQ(pages.Get("txtFilesToCompile"), "b.vb");
}

} // namespace
} // namespace Ox

/*
 * Opens the property pages of the steps, works their controls by name and checks what is enabled,
 * shown or saved. Answers for file dialogs are queued in Dialogs.Answers before the click that
 * asks for them, and messages are collected in Dialogs.Messages. PressOk tells whether the pages
 * accepted their contents, and Saved gives the properties as the YAML lines a project would hold.
 */
#include "DotNetTest.h"

namespace Ox {
namespace {

class SdkToolPages : public TDotNetTest {
protected:
    SdkToolPages() { InstallVersion("v4.0"); }

    TOpenPages Open(const QString& type, const QString& properties = {}) {
        return OpenPages("action.dotnet." + type, properties);
    }
};

TEST_F(SdkToolPages, ResourceInputsIncludeOneThatWasOnlyTyped) {
    // The step is loaded separately so that its property can be read after the pages have closed.
    TOxAction& step = LoadStep("action.dotnet.resgen", "InputFiles: [a]");
    const TOpenPages pages(step);
    Dialogs.Answers = {"browsed"};
    pages.Click("btnAdd");
    // Typed last and not added with the button; pressing OK must still take it, after the entries
    // already in the list.
    pages.Set("txtInputFiles", "typed");

    ASSERT_TRUE(pages.PressOk());
    EXPECT_EQ(step.property("InputFiles"), QStringList({"a", "browsed", "typed"}));
}

TEST_F(SdkToolPages, PrecompilerEnablesWhatItsModeUses) {
    const TOpenPages pages = Open("asp.net.compiler", "UsePathSpecifier: apVirtualPhysical");
    EXPECT_TRUE(pages.IsEnabled("txtPhysicalPath"));
    EXPECT_FALSE(pages.IsEnabled("txtTargetDir"));

    // Choosing the metabase must switch the physical path off again, though it was enabled when
    // the page opened.
    pages.Set("rbMetabase", true);
    pages.Set("rbTargetDir", true);
    EXPECT_FALSE(pages.IsEnabled("txtPhysicalPath"));
    EXPECT_THAT(pages.Saved(), ElementsAre("UsePathSpecifier: apMetabase", "UseTargetDir: true", "FullRebuild: true"));
}

TEST_F(SdkToolPages, CachePageStaysOpenUntilItIsComplete) {
    // The description is missing from the reference, but that is complained about last: each press
    // of OK reports one gap, and the next appears once the first is filled.
    const TOpenPages pages = Open("gac.uninstall", "ReferenceCount: true, RefScheme: s, RefID: i");
    EXPECT_FALSE(pages.PressOk());
    pages.Set("rbAssemblyPath", true);
    EXPECT_FALSE(pages.PressOk());
    pages.Set("txtAssemblyPath", "a.dll");
    EXPECT_FALSE(pages.PressOk());
    pages.Set("chkRefCount", false);

    EXPECT_THAT(pages.Saved(), Contains("UseAssemblyPath: true"));
    EXPECT_THAT(Dialogs.Messages, ElementsAre("Assembly Name is required.", "Assembly Path is required.",
                                              HasText("Scheme, ID, and Description")));
}

TEST_F(SdkToolPages, KeyPairNeedsAFileAndProposesOne) {
    const TOpenPages pages = Open("sn.keypair.generate");
    // No answer is queued, so the field stays empty and OK is refused. The proposed name is just
    // where the dialog starts.
    pages.Click("txtFileBrowse");
    EXPECT_THAT(Dialogs.Requests.value(0).Start, HasText("keypair.snk"));
    EXPECT_FALSE(pages.PressOk());
}

TEST_F(SdkToolPages, RegasmModeFollowsFromFourControls) {
    const TOpenPages pages = Open("regasm", "RegAsmMode: asmGenAndRegTLB");
    // The page opened with the type library mode, and ticking this box replaces it. Ticking cbTlb
    // then brings that mode back and also saves UnregisterTlb; choosing to unregister overrides
    // both boxes.
    pages.Set("cbGenRegFile", true);
    EXPECT_THAT(pages.Saved(), ElementsAre("RegAsmMode: asmGenerateRegFile"));
    pages.Set("cbTlb", true);
    EXPECT_THAT(pages.Saved(), ElementsAre("RegAsmMode: asmGenAndRegTLB", "UnregisterTlb: true"));
    pages.Set("rbUnreg", true);
    EXPECT_THAT(pages.Saved(), ElementsAre("RegAsmMode: asmUnregister", "UnregisterTlb: true"));
    EXPECT_FALSE(pages.IsEnabled("txtRegFile"));
}

TEST_F(SdkToolPages, TypeLibraryBesideTheAssemblyBecomesRelative) {
    const TOpenPages pages = Open("regsvcs.execute", "AssemblyFile: /srv/bin/a.dll");
    // Both paths begin with the text "/srv/bin", but just the first lies inside that folder. A
    // comparison of bare text would wrongly shorten the second.
    Dialogs.Answers = {"/srv/bin/tlb/a.tlb", "/srv/binaries/a.tlb"};
    pages.Click("txtTLBFileBrowse");
    EXPECT_EQ(pages.Get("txtTLBFile"), "tlb/a.tlb");
    pages.Click("txtTLBFileBrowse");
    EXPECT_EQ(pages.Get("txtTLBFile"), "/srv/binaries/a.tlb");
}

TEST_F(SdkToolPages, NativeImageHasOneConfigurationAndAPriorityOnlyForInstalling) {
    const TOpenPages pages = Open("ngen.uninstall", "UseExecConfig: true");
    Dialogs.Answers = {"base"};
    // Picking an application base also selects it, so UseExecConfig disappears from the saved
    // properties.
    pages.Click("txtAppBaseBrowse");

    EXPECT_THAT(pages.Saved(), ElementsAre("UseAppBase: true", "AppBasePath: base"));
    EXPECT_FALSE(pages.IsShown("cmbQueuePriority"));
    EXPECT_EQ(Open("ngen.install").Get("cmbQueuePriority"), "3 (lowest)");
}

TEST_F(SdkToolPages, AddedLinesFollowTheExistingOnes) {
    const TOpenPages assembler = Open("msil.assember", "SourceFile: a.il");
    Dialogs.Answers = {"b.il"};
    assembler.Click("RzButton1");
    EXPECT_THAT(assembler.Find<TMemo>("txtSource").Lines(), ElementsAre("a.il", "b.il"));

    const TOpenPages importer = Open("tlb.import", "References: [a]");
    importer.Set("txtRef", "b");
    // Accepting moves the typed text into the list and empties the field for the next reference.
    importer.Click("txtRefAccept");
    EXPECT_THAT(importer.Find<TMemo>("memReferences").Lines(), ElementsAre("a", "b"));
    EXPECT_EQ(importer.Get("txtRef"), "");
}

} // namespace
} // namespace Ox

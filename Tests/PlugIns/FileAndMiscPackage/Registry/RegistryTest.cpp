/*
 * Writes, reads and deletes registry values through the three registry steps, and tests for
 * registered COM classes with a fourth. The tests reach the same registry directly through
 * TRegistry, to prepare keys before a step and to see afterwards what it changed. Their pages are
 * opened as well, because the write, read and delete steps share controls that mean different
 * things on each.
 */
#include "Platform/Registry/Registry.h"
#include "Support/PageTest.h"

#include <QCoreApplication>

namespace Ox {
namespace {

const QString ReadReg = "action.registry.read";
const QString WriteReg = "action.registry.write";
const QString DeleteReg = "action.registry.delete";
// Ends with a comma so that more properties can follow. YAML also accepts it when nothing does.
const QString Value = "RegKey: Software\\App, RegValueName: V, ";

class RegistryActions : public TPageTest {
protected:
    // Empty expands to nothing without an error, unlike the undefined Nil. Count accepts integers
    // only, which makes storing a text in it fail.
    RegistryActions() { Preamble = "variables: {Out: '', Empty: '', Count: {type: integer}}"; }

    TRegistry Machine{TRegistryRoot::LocalMachine};
};

TEST_F(RegistryActions, WritesAndReadsEachType) {
    // The same 32 bits are written as one type and read as another: -1 comes back as 4294967295
    // and 0xFFFFFFFF as -1. 4294967296 is 2^32, of which the lower 32 bits are 0, hence False. Any
    // number but 0 is True. $$ stands for a plain $, so the text $(Empty) is stored and must come
    // back unexpanded.
    const std::array<QString, 4> cases[] = {
        {"rtDWord", "-1", "rtDWord", "4294967295"},      {"rtDWord", "0xFFFFFFFF", "rtInteger", "-1"},
        {"rtDWord", "4294967296", "rtBoolean", "False"}, {"rtBoolean", "tRue", "rtInteger", "1"},
        {"rtInteger", "-5", "rtBoolean", "True"},        {"rtExpandString", "$$(Empty)", "rtString", "$(Empty)"},
    };
    for (const auto& [writeAs, text, readAs, expected] : cases) {
        EXPECT_THAT(RunStep(WriteReg, Value + "AllowCreateKey: true, RegValType: " + writeAs + ", RegValue: " + text),
                    Succeeds());
        const TRun run = RunStep(ReadReg, Value + "OxVariable: Out, RegValType: " + readAs);
        EXPECT_THAT(run.Log, ElementsAre("info: Read Value : " + expected));
        EXPECT_EQ(run.Project->Root().ExpandText("%Out%"), expected);
    }
}

TEST_F(RegistryActions, ReportsWhatCannotBeDone) {
    Machine.WriteString("Software\\App", "V", "text");
    Machine.CreateKey("Software\\App\\Sub");
    // The key holds a value and a subkey, so each case fails for the reason it names and not for a
    // missing key. The last two paths expand to nothing and to a lone backslash: taken as a key,
    // they would mean the whole root, which a recursive delete must not touch.
    const std::array<QString, 3> cases[] = {
        {WriteReg, "RegKey: None", "Key does not exist : [None]"},
        {WriteReg, "RegKey: A, AllowCreateKey: true, RegRoot: HKEY_DYN_DATA", "Key does not exist"},
        {WriteReg, "RegKey: $(Nil)", "Error Expanding String property : "},
        {WriteReg, Value + "RegValType: rtBoolean, RegValue: maybe", "Error expanding Value : "},
        {ReadReg, Value + "OxVariable: Out, Read64BitKey: true", "Key does not exist"},
        {ReadReg, Value + "OxVariable: Nil", "Variable : Nil is not defined"},
        {ReadReg, Value + "OxVariable: Count", "not an integer"},
        {ReadReg, Value + "OxVariable: PROJECTDIR", "cannot be set"},
        {ReadReg, Value + "OxVariable: Out, RegValType: rtDWord", "Invalid data type for 'V'"},
        {DeleteReg, "RegKey: Software\\App, RegValueName: W", "Error Deleting Value W - Value does not exist"},
        {DeleteReg, Value + "DeleteKey: true", "it contains subkeys"},
        {DeleteReg, "RegKey: $(Empty), DeleteKey: true, Recursive: true", "Failed to delete key. "},
        {DeleteReg, "RegKey: $(Empty)\\$(Empty), DeleteKey: true, Recursive: true", "Failed to delete key. "},
    };
    for (const auto& [type, properties, message] : cases)
        EXPECT_THAT(RunStep(type, properties), FailsWith(message));
    // After all the failures the value is unchanged.
    EXPECT_EQ(Machine.ReadString("Software\\App", "V"), "text");
}

TEST_F(RegistryActions, DeletesAValueOrAKey) {
    Machine.WriteString("Software\\App", "V", "text");
    Machine.CreateKey("Software\\App\\Sub");

    // Deleting the value leaves its key in place, which the next step then removes together with
    // its subkey.
    const TRun run = RunStep(DeleteReg, Value);
    EXPECT_THAT(run.Steps, ElementsAre("Delete Registry Key/Value [ HKLM\\Software\\App - V ]"));
    EXPECT_FALSE(Machine.ReadValue("Software\\App", "V"));
    EXPECT_THAT(RunStep(DeleteReg, "RegKey: Software\\App, DeleteKey: true, Recursive: true"), Succeeds());
    EXPECT_THAT(Machine.GetKeyNames("Software"), IsEmpty());
    EXPECT_THAT(ValidateStep(DeleteReg), ElementsAre(HasText("Registry Key"), HasText("Registry Value")));
}

TEST_F(RegistryActions, ScriptsKnowTheConstants) {
    const TRun run = RunStep(WriteReg, Value + R"(AllowCreateKey: true, steps: [{type: action.script.run, scripts:
        {OnExecute: 'Action.Parent.RegRoot = HKEY_USERS; ActionResult = Action.Parent.RegValType == rtString'}}])");
    EXPECT_THAT(run, Succeeds());
    // The constant is above the range of a signed 32-bit integer and must stay positive, hence the
    // LL.
    EXPECT_EQ(run.Property("RegRoot"), 0x80000003LL);
}

TEST_F(RegistryActions, OneCheckBoxServesSettingAndDeleting) {
    // The control chkAllowCreate stands for DeleteKey on this page and for AllowCreateKey on the
    // one for writing. Once a whole key is to be deleted, the name of a value has no meaning and
    // its field is disabled.
    const TOpenPages deleting = OpenPages(DeleteReg, "RegRoot: HKEY_CURRENT_CONFIG");
    EXPECT_FALSE(deleting.IsEnabled("CheckBoxRecursive"));
    deleting.Click("chkAllowCreate");
    EXPECT_FALSE(deleting.IsEnabled("edtRegValueName"));
    EXPECT_THAT(deleting.Saved(),
                ElementsAre("RegRoot: HKEY_CURRENT_CONFIG", "RegValType: rtString", "DeleteKey: true"));

    const TOpenPages setting = OpenPages(WriteReg);
    setting.Click("chkAllowCreate");
    EXPECT_THAT(setting.Saved(),
                ElementsAre("RegRoot: HKEY_LOCAL_MACHINE", "RegValType: rtString", "AllowCreateKey: true"));
    EXPECT_FALSE(OpenPages(ReadReg).IsShown("chkAllowCreate"));
}

const QString IfCom = "action.comclass.registered";
// The last digit is left out: with 1, 2 or 3 added it is a complete GUID, and as it stands it is
// an invalid one.
const QString Guid = "0002DF01-0000-0000-C000-00000000004";

using ComClassTest = TPageTest;

TEST_F(ComClassTest, ChildrenRunWhenTheTestHolds) {
    Make({"my server.dll", "server.exe"});
    TRegistry classes(TRegistryRoot::ClassesRoot);
    classes.WriteString("CLSID\\{" + Guid + "1}\\InprocServer32", {}, "C:\\my server.dll");
    // The value is a command line: the quotes and the switch must be taken off before the file can
    // be looked for.
    classes.WriteString("CLSID\\{" + Guid + "2}\\LocalServer32", {}, "\"C:\\server.exe\" /automation");
    classes.WriteString("CLSID\\{" + Guid + "3}\\InprocServer32", {}, "C:\\gone.dll");
    classes.WriteString("App.Thing.1\\CLSID", {}, '{' + Guid + "1}");
    // App.Thing has no class of its own. The test follows CurVer to App.Thing.1, then its CLSID to
    // class 1, and from there to the file of the server.
    classes.WriteString("App.Thing\\CurVer", {}, "App.Thing.1");

    const QString byID = "UseProgID: false, CLSID: ";
    const std::pair<QString, bool> cases[] = {
        {"ProgID: app.thing.1", true},
        {"ProgID: App.Thing", true},
        {"ProgID: Other", false},
        {"ProgID: Other, Invert: true", true},
        {"ProgID: App.Thing, Invert: true", false},
        {byID + Guid + '2', true},
        {byID + Guid + '3', false},
    };
    // `holds` is the outcome after Invert. Where it is false the step still succeeds and only
    // skips its children, unless FailIfNotRegistered turns that into a failure.
    for (const auto& [properties, holds] : cases) {
        const TRun run = RunStep(IfCom, properties + ", steps: [{type: action.script.run}]");
        EXPECT_THAT(run, Succeeds());
        EXPECT_EQ(run.Steps.contains("Run Script"), holds) << qPrintable(properties);
        EXPECT_EQ(RunStep(IfCom, properties + ", FailIfNotRegistered: true").Result == TRunResult::Succeeded, holds);
    }
    // The brace is opened but not closed. The quotes keep YAML from reading it as the start of a
    // map.
    EXPECT_THAT(RunStep(IfCom, byID + "'{" + Guid + "1'"), FailsWith("is not a valid GUID."));
    EXPECT_THAT(RunStep(IfCom), FailsWith("Programmatic ID is invalid."));
}

TEST_F(ComClassTest, ThePageWarnsOfABadGuidAfterAPause) {
    const TOpenPages pages = OpenPages(IfCom);
    pages.Set("txtClassID", Guid);
    EXPECT_FALSE(pages.IsShown("lblWarning"));
    EXPECT_TRUE(WaitUntil([&] {
        // No event loop runs in the test, so the delayed warning can appear only if the events are
        // processed here.
        QCoreApplication::processEvents();
        return pages.IsShown("lblWarning");
    }));
    pages.Set("txtClassID", Guid + '1');
    // A valid GUID removes the warning at once, without a pause.
    EXPECT_FALSE(pages.IsShown("lblWarning"));
    EXPECT_THAT(pages.Saved(), Contains("UseProgID: false"));
}

} // namespace
} // namespace Ox

/*
 * Runs the INI read, write, section erase and iterate steps on small files and checks the
 * variables, file bytes and log messages they leave. Most tests loop over a table of property
 * strings and pass each one to RunStep, with Place supplying the file and section. The fixture
 * sets up a.ini and the project variables, so a test that needs other variables replaces Preamble
 * before its first run. The last test clicks through the option pages instead of running a step.
 */
#include "Support/PageTest.h"

namespace Ox {
namespace {

const QString ReadIni = "action.ini.read";
const QString WriteIni = "action.ini.write";
const QString EraseIni = "action.ini.section.erase";
const QString Iterator = "action.inifile.iterator";
// The padded, lower-case ' main ' has to find [Main], so every use also checks that blanks around
// the name and its case are ignored. The trailing comma lets callers append more properties.
const QString Place = "IniFile: ./a.ini, Section: ' main ', ";
// The leading note, the plain \n line ends and the second equals sign in A=b=c are there to be
// preserved.
const QByteArray Content = "; note\n[Main]\nText=%Other%\nFive=5\nHex=0xFF\nWord=true\n[Last]\nA=b=c\n";

class IniActions : public TPageTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with this a.ini.
    IniActions() {
        Preamble = "variables: {Value: '', Other: other, Blank: ' '}";
        Write("a.ini", Content);
    }
};

TEST_F(IniActions, ReadsByType) {
    // Hex as an integer gives 15 * 16 + 15 = 255. Word holds "true", which is no number, so both
    // typed reads of it return the default, even the Boolean one, while Five=5 reads as true
    // because it is not zero.
    const std::pair<const char*, QVariant> cases[] = {
        {"ValueName: text", "%Other%"},
        {"ValueName: Text, ExpandVariablesInValue: true", "other"},
        {"ValueName: None, DefaultValue: $(Other)", "other"},
        {"ValueName: Hex, ValueType: vtInteger, DefaultValue: 1", 255},
        {"ValueName: Word, ValueType: vtInteger, DefaultValue: -99098700", -99098700},
        {"ValueName: Five, ValueType: vtBool, DefaultValue: ' FALSE'", true},
        {"ValueName: Word, ValueType: vtBool, DefaultValue: false", false},
    };
    for (const auto& [properties, expected] : cases) {
        const TRun run = RunStep(ReadIni, Place + "VariableName: Value, " + properties);
        EXPECT_EQ(run.Project->Root().GetVariableValue("Value"), expected) << properties;
        EXPECT_EQ(run.Project->Root().ExpandText("%Value%"), run.Variable("Value")) << properties;
    }
}

TEST_F(IniActions, WritesByTypeAndChangesNothingElse) {
    // A value of one blank does not count as blank, so DeleteIfBlank keeps the line as "Five= ".
    // Only the case without a NewValue removes it.
    const std::pair<const char*, QByteArray> cases[] = {
        {"NewValue: $(Other)", "Five=other\n"},
        {"NewValue: -990234, ValueType: vtInteger", "Five=-990234\n"},
        {"NewValue: TRUE, ValueType: vtBool", "Five=1\n"},
        {"NewValue: 0.0, ValueType: vtBool", "Five=0\n"},
        {"NewValue: ' ', DeleteIfBlank: true", "Five= \n"},
        {"DeleteIfBlank: true", ""},
    };
    for (const auto& [properties, line] : cases) {
        // Each case changes the Five line, so the file is put back first.
        Write("a.ini", Content);
        EXPECT_THAT(RunStep(WriteIni, Place + "ValueName: five, " + properties), Succeeds());
        // The expected file differs in one line only. The key is asked for as "five" but must keep
        // its spelling "Five".
        EXPECT_EQ(Read("a.ini"), QByteArray(Content).replace("Five=5\n", line));
    }

    EXPECT_THAT(RunStep(EraseIni, Place), Succeeds());
    EXPECT_EQ(Read("a.ini"), "; note\n[Last]\nA=b=c\n");
    EXPECT_THAT(RunStep(WriteIni, "IniFile: ./new.ini, Section: S, ValueName: N, AllowCreate: true"), Succeeds());
    // A newly created file gets \r\n line ends, whereas a.ini kept its \n.
    EXPECT_EQ(Read("new.ini"), "[S]\r\nN=\r\n");
}

TEST_F(IniActions, FailuresLeaveTheFileAlone) {
    Write("locked.ini", Content);
    SetFileAttributes("locked.ini", faReadOnly);
    // Main has no key N, so the typed reads below depend on their default value.
    const QString entry = Place + "ValueName: N, ", reading = entry + "VariableName: Value, ";
    // The integer 2147483648 is one above the largest signed 32-bit value. The value with a line
    // break would start a section of its own if it were written.
    const std::tuple<QString, QString, QStringList> cases[] = {
        {EraseIni, "IniFile: a.ini, Section: S", {"No path to the Ini File specified!"}},
        {EraseIni, "IniFile: ./none, Section: S", {"File does not Exist!"}},
        {EraseIni, "IniFile: ./locked.ini, Section: S", {"File : ./locked.ini is marked as Read Only!"}},
        {EraseIni, "IniFile: ./a.ini, Section: $(Blank)", {"Section : $(Blank)", "Section Name not specified"}},
        {WriteIni, "IniFile: ./none, Section: S, ValueName: N", {"Ini File : ./none", "File does not Exist!"}},
        {WriteIni, entry + "NewValue: $(Nil)", {"Unable to Write Value to Ini File : $(Nil)", "not defined"}},
        {WriteIni, entry + R"(NewValue: "x\n[Evil]")", {"Unable to Write to Ini File : ./a.ini", "line break"}},
        {WriteIni, entry + "NewValue: 2147483648, ValueType: vtInteger", {"New Value is not an integer : 2147483648"}},
        {WriteIni, entry + "NewValue: maybe, ValueType: vtBool", {"Unable to Write to Ini File", "maybe"}},
        {ReadIni, reading + "ValueType: vtInteger", {"Default Value :  : is not an integer"}},
        {ReadIni, reading + "ValueType: vtBool, DefaultValue: 1", {"Default Value is not True or False"}},
        {ReadIni, entry + "VariableName: Nil", {"Unable to Read from Ini File : ./a.ini", "not defined"}},
    };
    for (const auto& [type, properties, messages] : cases) {
        const TRun run = RunStep(type, properties);
        // Comparing the counts makes an additional, unlisted error fail the case too.
        EXPECT_EQ(run.Log.filter("error: ").size(), messages.size()) << qPrintable(properties);
        for (const QString& message : messages)
            EXPECT_THAT(run, FailsWith(message));
    }
    // One check after the loop is enough, since no case may change a.ini.
    EXPECT_EQ(Read("a.ini"), Content);
}

TEST_F(IniActions, IteratesSectionsOrEntries) {
    // For each item the child script appends index:name/value and a blank to Seen.
    const auto iterate = [&](const QString& properties) {
        return RunStep(Iterator, properties + R"(, IniFilename: a.ini, steps: [{type: action.script.run, scripts:
            {OnExecute: 'Variables.Seen += `${Action.Parent.ItemIndex}:${Variables.N}/${Variables.V} `'}}])");
    };
    Preamble = "variables: {N: '', V: '', Seen: ''}";
    const QString values = "IteratorMode: iiValues, ValueVariable: V, ";

    EXPECT_EQ(iterate("SectionsVar: N").Variable("Seen"), "1:Main/ 2:Last/ ");
    EXPECT_EQ(iterate(values + "SectionName: last, NameVariable: N").Variable("Seen"), "1:A/b=c ");
    // Without a NameVariable, N stays empty, and %Other% arrives unexpanded.
    EXPECT_EQ(iterate(values + "SectionName: Main").Variable("Seen"), "1:/%Other% 2:/5 3:/0xFF 4:/true ");
    // A section that is not in the file gives an empty list, but an empty section name is an
    // error.
    EXPECT_THAT(iterate(values + "SectionName: None").Log, Contains("info: Found 0 Items"));
    EXPECT_THAT(iterate(values + "SectionName: ''"), FailsWith("searching for items : Failed to populate list"));
    EXPECT_THAT(iterate("SectionsVar: Nil"), FailsWith("Error Setting Variable: "));
    EXPECT_THAT(ValidateStep(Iterator, "IteratorMode: iiValues"), ElementsAre(HasText("Inifile"), HasText("Both")));
}

TEST_F(IniActions, ThePagesCarryTheValueFromTypeToType) {
    const TOpenPages pages = OpenPages(ReadIni, "DefaultValue: 12, ExpandVariablesInValue: true");
    // The clicks act on the same open pages, so their order matters: 12 becomes True as a Boolean,
    // stays True as a string, and turns into 0 as an integer. The expand option is saved only for
    // strings but is remembered in between.
    const std::pair<const char*, QStringList> clicks[] = {
        {"rbInteger", {"ValueType: vtInteger", "DefaultValue: 12"}},
        {"rbBoolean", {"ValueType: vtBool", "DefaultValue: True"}},
        {"rbString", {"ValueType: vtString", "DefaultValue: True", "ExpandVariablesInValue: true"}},
        {"rbInteger", {"ValueType: vtInteger", "DefaultValue: 0"}},
    };
    for (const auto& [radio, saved] : clicks) {
        pages.Click(radio);
        EXPECT_EQ(pages.Saved(), saved);
    }
    EXPECT_TRUE(pages.IsShown("txtInteger") && !pages.IsShown("txtDefaultValue"));
    EXPECT_FALSE(OpenPages(EraseIni).IsShown("pnlWriteOptions"));
}

} // namespace
} // namespace Ox

/*
 * Checks how project text is read, refused and written back. Load builds a project from text in
 * memory and FormatProject turns it into text again, so a round trip shows what both sides keep.
 * The fault tests pair a text with part of the message that it must raise: the place, the
 * offending name and, where one is near, a suggestion. The others settle which fault wins when
 * there are several, and that a long file keeps its steps and their places.
 */
#include "Host/ProjectFile.h"
#include "Support/ProjectTest.h"

namespace Ox {
namespace {

using ProjectFile = TProjectTest;

TEST_F(ProjectFile, IsSavedAsItWasLoaded) {
    // The quoted "7" must stay a string beside the plain 7, and the empty variable must not
    // vanish. Number holds the largest 32-bit unsigned value, When has to keep its 250
    // milliseconds, and the empty Colours must be written because the default is Red.
    const QByteArray text = R"(variables:
  Zeta: dist
  Number: 7
  LooksLikeOne: "7"
  Empty: ""
  Count:
    type: integer
    value: 0
  Day:
    type: datetime
    value: 2024-02-29T12:00:00
fileSets:
  Sources:
    base: src
    include:
    - '**/*.txt'
propertySets:
  Version:
    template: .Net Assembly Numbers
    values:
      MajorVersion: 1
steps:
- type: test.loop
  id: outer
  description: 'Outer: loop'
  steps:
  - type: test.probe
    Number: 4294967295
    Variable: Zeta
    Lines:
    - a
    - ""
    When: 2024-02-29T12:00:00.250
    Encoding: UTF16
    Colours: []
    scripts:
      OnProbe: |
        if (true)
            Result = false;
)";
    EXPECT_EQ(FormatProject(*Load(text)), text);
    // An empty text is a project without steps, and writing it still gives the key.
    EXPECT_EQ(FormatProject(*Load("")), "steps: []\n");
}

TEST_F(ProjectFile, AFaultNamesItsPlaceAndTheNearestName) {
    const QString step = "steps:\n- type: test.loop\n  steps:\n  - type: test.probe\n    ";
    // In the long list v3 comes back after eighteen keys, so a repeat must be found far from its
    // first use. The last text opens 100,000 lists, which must end in an error and not in an
    // exhausted stack.
    const std::pair<QString, const char*> cases[] = {
        {step + "text: x", R"(project.yaml:5: step 1.1 (test.probe): unknown property "text"; did you mean "Text"?)"},
        {step + "Encoding: UTF9",
         R"(:5: step 1.1 (test.probe): Encoding: unknown member "UTF9"; did you mean "UTF8"?)"},
        {step + "Colours: [Red, Purple]", "expected one of Red, Green, Blue"},
        {step + "Number: -1", "Number: -1 is out of range"},
        {step + "Number: many", R"("many" is not an integer)"},
        {step + "When: yesterday", "is not a date"},
        {step + "Text: [a]", "expected a single value"},
        {step + "Text: {a: b}", "Text must be a single value"},
        {step + "Text: a\n    Text: b", R"(:6: "Text" is given twice)"},
        {step + "scripts: {OnProb: x}", R"(did you mean "OnProbe"?)"},
        {"steps:\n- type: test.prope", R"(:2: unknown action type "test.prope"; did you mean "test.probe"?)"},
        {"steps:\n- Text: x", R"(:2: the step has no "type")"},
        {"steps: [{type: test.probe, id: a}, {type: test.probe, id: a}]", "another step has the id"},
        {"steps: text", "steps must be a list"},
        {"step: []", R"(did you mean "steps"?)"},
        {"variables: {a: 1, A: 2}", "defined twice"},
        {"variables: {v0: 0, v1: 1, v2: 2, v3: 3, v4: 4, v5: 5, v6: 6, v7: 7, v8: 8, v9: 9, v10: 10, v11: 11, v12: 12, "
         "v13: 13, v14: 14, v15: 15, v16: 16, v17: 17, v3: x}",
         R"("v3" is given twice)"},
        {"variables: {a b: 1}", "cannot name a variable"},
        {"variables:\n  N: {type: integer, value: x}", R"(:2: Variable "N": "x" is not an integer)"},
        {"propertySets: {V: {template: .Net Assembly Numbers, values: {Major: 1}}}", R"(unknown property "Major")"},
        {"a: &x 1\nb: *x", "aliases are not supported"},
        {"steps: [\n", "project.yaml:2: did not find expected"},
        {"steps: " + QString(100'000, '['), "the nesting is too deep"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { Load(each.first); }, ThrowsText(each.second));
}

TEST_F(ProjectFile, AFaultOfTheTextOrOfWhatTheStepsShareIsReportedBeforeAFaultOfAStep) {
    // The steps are built as they are read, yet a fault is reported as though the whole file had been read first.
    const QString faultyStep = "steps:\n- type: test.prope\n- type: test.probx\n";
    const std::pair<QString, const char*> cases[] = {
        {faultyStep, R"(project.yaml:2: unknown action type "test.prope")"},
        {faultyStep + "- type: test.probe\n  Text: [a\n", "project.yaml:6: did not find expected"},
        {faultyStep + "- &x {type: test.probe}\n- *x\n", "project.yaml:5: aliases are not supported"},
        {faultyStep + "steps: []\n", R"(project.yaml:4: "steps" is given twice)"},
        {faultyStep + "---\nsteps: []\n", "more than one document"},
        {faultyStep + "stepz: []\n", R"(project.yaml:4: unknown key "stepz"; did you mean "steps"?)"},
        {faultyStep + "variables: {a: 1, A: 2}\n", R"(project.yaml:4: Variable "A" is defined twice)"},
        {faultyStep + "fileSets: {S: {bas: x}}\n", R"(project.yaml:4: unknown key "bas")"},
        {"propertySets: {V: {template: x}}\n" + faultyStep, R"(project.yaml:1: unknown template "x")"},
        {"steps: text\nvariables: {a b: 1}", "cannot name a variable"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Load(text); }, ThrowsText(message)) << qPrintable(text);
}

TEST_F(ProjectFile, AStepMayGiveItsOwnKeysAfterItsChildren) {
    const QString inOrder = "steps:\n- type: test.loop\n  id: outer\n  steps:\n  - type: test.probe\n    Text: inner\n";
    // The same project with the id of the loop after its children, and with an empty list of
    // children ahead of the Text of the probe.
    const QString late = "steps:\n- type: test.loop\n  steps:\n  - type: test.probe\n    steps: []\n    Text: inner\n"
                         "  id: outer\n";
    EXPECT_EQ(FormatProject(*Load(late)), FormatProject(*Load(inOrder)));
    // A step's own fault comes before its children's, wherever its key stands.
    EXPECT_THAT([&] { Load("steps:\n- type: test.loop\n  steps:\n  - type: test.prope\n  text: x\n"); },
                ThrowsText(R"(project.yaml:5: step 1 (test.loop): unknown property "text")"));
}

TEST_F(ProjectFile, AFileIsReadInBlocksAndAByteThatIsNoTextNamesItsLine) {
    QByteArray text = "steps:\n";
    for (int index = 0; index < 5'000; ++index)
        text += "- type: test.probe\n  Text: t" + QByteArray::number(index) + '\n';
    Write(Path("big.yaml"), text);
    const auto project = LoadProject(Path("big.yaml"));
    ASSERT_EQ(project->Root().GetChildren().size(), 5'000u);
    EXPECT_EQ(project->Root().GetChildren()[4'321]->property("Text"), "t4321");
    EXPECT_EQ(project->Root().GetChildren()[4'321]->StepInfo.Line, 2 + 2 * 4'321);

    // Step 4,000's text is on line 8,003, far past the first block.
    text.insert(text.indexOf("t4000"), '\xff');
    // The byte 0xFF occurs nowhere in UTF-8, so the reader has to stop exactly there.
    Write(Path("big.yaml"), text);
    EXPECT_THAT([&] { LoadProject(Path("big.yaml")); }, ThrowsText("big.yaml:8003: invalid leading UTF-8 octet"));
    EXPECT_THAT([&] { LoadProject(Path("missing.yaml")); }, testing::Throws<EOSError>());
}

} // namespace
} // namespace Ox

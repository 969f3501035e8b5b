/*
 * Runs the loop steps over a list and over the lines of a text file, and compares what the loop
 * variable held on each pass. The helper puts a script step inside the loop that adds the value
 * and "|" to Seen, so that one string shows the number, the order and the content of the passes. A
 * blank value still leaves its "|" behind, which tells it from a pass that never took place.
 */
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"
#include "Support/ProjectTest.h"

namespace Ox {
namespace {

const QString List = "action.list.iterator";
const QString Lines = "action.textfile.iterator";

class TextIterators : public TProjectTest {
protected:
    // The doubled backslash leaves \n to YAML, whose double quotes make it a real line break. So
    // $(Two) is one item before expansion and two lines after it.
    TextIterators() { Preamble = "variables: {Item: '', Seen: '', Two: \"x\\ny\"}"; }

    /// The values of the loop, each followed by "|". `script` runs after each.
    QString Values(const QString& type, const QString& properties, const QString& script = {}) {
        // The properties precede the steps, so a case can close its list and add further
        // properties. As `script` follows the append, what it adds to Seen stands behind the "|"
        // of the same pass.
        const TRun run = RunStep(type, properties + ", steps: [{type: action.script.run, scripts: {OnExecute: \"" +
                                           "Variables.Seen += Variables.Item + '|'; " + script + "\"}}]");
        EXPECT_THAT(run, Succeeds());
        return run.Variable("Seen");
    }
};

TEST_F(TextIterators, AListIsExpandedAndThenSplit) {
    // A separator that ends the text gives no blank value after it. With lsCharacter the items are
    // first joined by a line break: 'a,,b' and 'c,' are cut at the commas into a, a blank and
    // "b\r\nc", where the break stays inside the value.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", ""},
        {"[a, '', '', $(Two)]", "a|x|y|"},
        {"[a, '', b, ''], SkipBlankLines: false", "a||b|"},
        {R"(["x\ty"], ListSeparator: lsTab)", "x|y|"},
        {"['a,,b', 'c,'], ListSeparator: lsCharacter, SkipBlankLines: false", "a||b\r\nc|"},
        {"[a;b;;$(Two)], ListSeparator: lsCharacter, SeparatorChar: ;;", "a;b|x|y|"},
        {"[a-b, c], ListSeparator: lsCharacter, SeparatorChar: '-'", "a|b\r\nc|"},
        {"[a  b], ListSeparator: lsCharacter, SeparatorChar: ' '", "a|b|"},
    };
    for (const auto& [properties, values] : cases)
        EXPECT_EQ(Values(List, QString("OxVariable: Item, ListOfItems: ") + properties), values) << properties;

    for (const char* properties : {"ListOfItems: [$(Nil)]", "ListSeparator: lsCharacter, SeparatorChar: ''"})
        EXPECT_THAT(RunStep(List, properties), FailsWith("Error while searching for items : Failed to expand list"));
}

TEST_F(TextIterators, AScriptCanChangeTheListAndRestartIt) {
    // The condition holds only on the second pass of a list of two. After Reset the list has three
    // items, so the second of them does not restart the loop again and the script cannot run
    // forever.
    const QString script = "const loop = Action.Parent; if (loop.ItemIndex == 2 && loop.ItemCount == 2) {"
                           " loop.ListOfItems = ['1,2,3']; loop.ListSeparator = lsCharacter; loop.Reset() }";
    EXPECT_EQ(Values(List, "OxVariable: Item, ListOfItems: [a, b]", script), "a|b|1|2|3|");
}

TEST_F(TextIterators, AFileGivesItsLinesAsTheyAre) {
    // The text has four lines after its mark: $(Nil), a blank one, b and c. LineIndex counts from
    // 1 and LineCount is already 4 on the first pass, so the differences are 3, 2, 1 and 0. $(Nil)
    // must arrive unexpanded.
    Write("a", "\xEF\xBB\xBF$(Nil)\r\n\nb\rc\n");
    EXPECT_EQ(Values(Lines, "VariableName: Item, TextFileName: a",
                     "Variables.Seen += Action.Parent.LineCount - Action.Parent.LineIndex"),
              "$(Nil)|3|2b|1c|0");
    Write("a", "");
    EXPECT_EQ(Values(Lines, "OxVariable: Item, TextFileName: a"), "");
    EXPECT_THAT(RunStep(Lines, "TextFileName: b"), FailsWith("File doesn't exist"));
}

TEST_F(TextIterators, AFileGivesTheLinesOfItsWholeText) {
    // Lines are cut from the file as it is read, and must be those of the text that the whole file gives.
    const QByteArray files[] = {
        "a\r\n\r\nb",
        "\n\n",
        "\r\r\n\n\r",
        "x\r",
        "no break", // breaks of every kind
        "caf\xC3\xA9\n\xFF\xC3\nend\xE2\x82",
        "\xF4\x90\x80\x80\r\n", // raw bytes and the private code points
        QByteArray("\xFF\xFE"
                   "a\0\r\0\n\0\xE9\0\n\0",
                   12), // UTF-16 with its mark
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBF\xEF\xBB\xBFx\n", // a mark, and a mark in the text
    };
    for (const QByteArray& file : files) {
        Write("a", file);
        QString expected;
        for (const QString& line : SplitLines(TTextFile::Load(Path("a")).Text))
            expected += line + '|';
        EXPECT_EQ(Values(Lines, "OxVariable: Item, TextFileName: a"), expected) << file.toHex().toStdString();
    }
}

} // namespace
} // namespace Ox

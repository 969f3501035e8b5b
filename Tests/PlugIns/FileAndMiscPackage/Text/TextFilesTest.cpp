#include "Support/PageTest.h"

namespace Ox {
namespace {

const QString Create = "action.textfile.create";
const QString ReadFile = "action.textfile.read";
const QString WriteTo = "action.textfile.write";

using TextFiles = TPageTest;

TEST_F(TextFiles, CreateWritesTheChosenEncodingIntoANewFolder) {
    Preamble = "variables: {Name: é}";
    const std::pair<const char*, QByteArray> cases[] = {
        {"", "\xC3\xA9"},
        {"WriteBOM: true", "\xEF\xBB\xBF\xC3\xA9"},
        {"WriteBOM: true, Encoding: Ansi", "\xC3\xA9"},
        {"WriteBOM: true, Encoding: UTF16", "\xFF\xFE\xE9\0"_qba},
        {"Encoding: UTF16BigEndian", "\0\xE9"_qba},
    };
    for (const auto& [properties, bytes] : cases) {
        const QString common = "NewFileName: a/b/c, FileContents: $(Name), OverwriteExisting: true, ";
        EXPECT_THAT(RunStep(Create, common + properties), Succeeds());
        EXPECT_EQ(Read("a/b/c"), bytes) << properties;
    }
}

TEST_F(TextFiles, CreateFailsWithoutTouchingAnything) {
    Write("a", "old");
    EXPECT_THAT(RunStep(Create, "NewFileName: a"), FailsWith("ERROR - File already exists: a"));
    EXPECT_THAT(RunStep(Create, "NewFileName: a/b/c"), FailsWith("Failed to create directory \"a/b\": "));
    EXPECT_THAT(RunStep(Create, "NewFileName: b/c, CreateDirectory: false"), FailsWith("File creation failed: "));
    EXPECT_THAT(RunStep(Create, "NewFileName: a, OverwriteExisting: true, FileContents: $(Nil)"), FailsWith("Nil"));
    EXPECT_THAT(Tree(), ElementsAre("a"));
    EXPECT_EQ(Read("a"), "old");
}

TEST_F(TextFiles, ReadEscapesReferencesUnlessToldNotTo) {
    Preamble = "variables: {Text: '', Name: x}";
    Write("a", "%Name%\0 $(Name) $$(Name)"_qba);
    const QString step = "FileName: a, OxVariable: Text, PutContentsInVar: true";

    const TRun escaped = RunStep(ReadFile, step);
    EXPECT_EQ(escaped.Variable("Text"), "%%Name%% $$(Name) $$$(Name)");
    EXPECT_EQ(escaped.Project->Variables.Expand("$(Text)"), "%Name% $(Name) $$(Name)");
    EXPECT_EQ(RunStep(ReadFile, step + ", EscapeVariables: false").Project->Variables.Expand("$(Text)"), "x x $(Name)");
}

TEST_F(TextFiles, ReadHandsEachLineToItsScriptAndFailsWithIt) {
    Preamble = "variables: {Seen: ''}";
    Write("a", "a\r\nb\rc\n\nd\n");
    const TRun run = RunStep(ReadFile, "FileName: a, scripts: {OnReadLine: Variables.Seen += LineText + '|'}");
    EXPECT_EQ(run.Variable("Seen"), "a|b|c||d|");
    EXPECT_THAT(run.Log, ElementsAre("info: Reading file...", "success: Successfully read file a"));

    EXPECT_THAT(RunStep(ReadFile, "FileName: a, scripts: {OnReadLine: throw 'oops'}"), FailsWith("oops"));
    EXPECT_THAT(RunStep(ReadFile, "FileName: b"), FailsWith("ERROR - File does not exists: b"));
}

TEST_F(TextFiles, WriteAddsInTheFilesOwnEncoding) {
    const struct {
        const char* Properties;
        QByteArray Before, After;
    } cases[] = {
        {"Encoding: UTF16", "o\xFF\n", "o\xFF\n\r\nn"},
        {"", "\xFF\xFEo\0"_qba, "\xFF\xFEo\0\r\0\n\0n\0"_qba},
        {"Unicode: true", "", "n\0"_qba},
        {"WriteToPosition: toStart", "o\xFF\n", "n\r\no\xFF\n"},
        {"WriteToPosition: toStart", "\xFE\xFF\0o"_qba, "\xFE\xFF\0n\0\r\0\n\0o"_qba},
        {"WriteToPosition: toStart", "\xEF\xBB\xBF", "\xEF\xBB\xBFn"},
        {"WriteToPosition: toStart, Encoding: UTF8, WriteBOM: false", "", "\xEF\xBB\xBFn"},
        {"WriteToPosition: toOverwrite", "\xFF\xFEo\0"_qba, "n"},
    };
    for (const auto& each : cases) {
        Write("a", each.Before);
        EXPECT_THAT(RunStep(WriteTo, QString("FileName: a, NewContent: n, ") + each.Properties), Succeeds());
        EXPECT_EQ(Read("a"), each.After) << each.Properties;
    }
}

TEST_F(TextFiles, WriteHandlesAMissingFileAndAnEmptyText) {
    EXPECT_THAT(RunStep(WriteTo, "FileName: a").Log, ElementsAre("warning: Nothing to write"));
    EXPECT_THAT(RunStep(WriteTo, "FileName: a, IgnoreNoContent: false"), FailsWith("Nothing to write"));
    EXPECT_THAT(RunStep(WriteTo, "FileName: a, NewContent: n"), FailsWith("ERROR - File doesn't exist: a"));
    EXPECT_THAT(RunStep(WriteTo, "FileName: a, NewContent: $(n), ExpandVariables: false, CreateIfNotExists: true").Log,
                Contains("success: Written new content to  of text file a"));
    EXPECT_EQ(Read("a"), "$(n)");
}

TEST_F(TextFiles, AFailedWriteLeavesTheOldContent) {
    Write("a", "old");
    Write("locked", "old");
    SetFileAttributes("locked", faReadOnly);
    for (const QString position : {"toStart", "toEnd", "toOverwrite"}) {
        const QString step = "NewContent: more than fits, WriteToPosition: " + position;
        EXPECT_THAT(RunStep(WriteTo, step + ", FileName: locked"), FailsWith("Error writing to text file:"));
        const TFullDisk full(8);
        EXPECT_THAT(RunStep(WriteTo, step + ", FileName: a"), FailsWith("Error writing to text file:"));
    }
    EXPECT_EQ(Read("a") + Read("locked"), "oldold");
    EXPECT_THAT(Tree(), ElementsAre("a", "locked"));
}

TEST_F(TextFiles, TheWritePageEndsEveryLineWithCRLF) {
    const TOpenPages pages = OpenPages(WriteTo);
    pages.Set("memContent", "a\nb");
    EXPECT_THAT(pages.Saved(), ElementsAre("NewContent: a\r\nb\r\n"));
}

} // namespace
} // namespace Ox

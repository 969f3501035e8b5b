#include "Platform/System/Paths.h"
#include "Platform/System/Errors.h"
#include "Platform/System/FileIO.h"
#include "Platform/System/Listing.h"
#include "Platform/System/Strings.h"
#include "Support/FolderTest.h"

namespace Ox {
namespace {

using Paths = TFolderTest;

QStringList PathsOf(const TFileEntries& entries) {
    QStringList paths;
    for (const TFileEntry& entry : entries)
        paths << entry.Path;
    return paths;
}

QStringList Walked(const QString& root, const TWalkOptions& options = {}) {
    QStringList folders;
    WalkFolders(root, options, [&](const TFolder& folder) { return (folders << folder.RelativePath).size() < 100; });
    return folders;
}

TEST_F(Paths, KeepTheStyleTheyWereWrittenIn) {
    const std::pair<QString, const char*> cases[] = {
        {JoinPath("C:\\in", "a"), "C:\\in\\a"},
        {JoinPath("C:", "a"), "C:a"},
        {JoinPath("/data/in/", "a"), "/data/in/a"},
        {JoinPath("in", "a"), "in/a"},
        {JoinPath("", "a"), "a"},
        {ExtractFileDir("/a"), "/"},
        {ExtractFileDir("C:\\a"), "C:\\"},
        {ExtractFileDir("a"), ""},
        {ExtractFileName("a:b"), "b"},
        {ExtractFilePath("C:b.txt"), "C:"},
        {ExtractFileDir("C:sub\\b.txt"), "C:sub"},
        {IncludeTrailingPathDelimiter("C:sub"), "C:sub\\"},
        {IncludeTrailingPathDelimiter("C:"), "C:"},
        {ChangeFileExt("v1.2/name", ".x"), "v1.2/name.x"},
        {ExpandFileName("C:\\a\\.\\b/../../..\\c\\"), "C:\\c\\"},
        {ExpandFileName("../b", "/x/y"), "/x/b"},
        // ".." never leads out of a share of the network, which would make the path one of this machine.
        {ExpandFileName("\\\\server\\share\\..\\..\\x"), "\\\\server\\share\\x"},
        {ExpandFileName("\\a\\..\\..\\b"), "\\b"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(path, expected);
}

TEST_F(Paths, BelowAFolderOnlyByLeadingFolders) {
    EXPECT_EQ(PathBelow("in", "C:\\in\\sub\\a"), "sub\\a");
    EXPECT_EQ(PathBelow(Path("in/"), "in"), "");
    EXPECT_FALSE(PathBelow("in", "input/a") || PathBelow("in", "x/in/a") || PathBelow("in", "in/../a"));
}

TEST_F(Paths, DrivesComeFromTheSettings) {
    Make({"d/file"});
    EXPECT_FALSE(FileExists("D:\\file"));
    EXPECT_THAT([] { ReadFileBytes("D:\\file"); },
                testing::Throws<EOSError>(testing::Property(&EOSError::Code, TErrorCode::PathNotFound)));
    AddSettings("host.ini", "D=" + Path("d").toUtf8());
    EXPECT_EQ(ReadFileBytes("d:\\file"), "d/file");
}

TEST_F(Paths, WildcardsIgnoreCaseAndLiteralsDoNot) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"A.TXT", "*.txt", true},
        {"A.TXT", "a.txt", false},
        {"name", "*.*", true},
        {"a.txt2", "*.txt", false},
        {"ab", "a?", true},
        {"a", "a?", true},
        {"😀.x", "?.x", true},
        {"[a]", "[a]*", true},
        {"aXbXc", "*x*c", true},
        {".git", "*", true},
        {"readme", "read*.*", true},
        // One star among characters: the name starts and ends with them, and the star covers what lies between.
        {"x.tar.gz", "*.gz", true},
        {"x.gz.tar", "*.gz", false},
        {"a.b.txt", "A*.txt", true},
        {"aXa", "a*a", true},
        {"a", "a*a", false},
        {"aa", "a*a", true},
        {"READ", "read*", true},
        {"rea", "read*", false},
        {"\u212A.dat", "k*.DAT", true},
        {"😀a😀", "😀*😀", true},
        {"😀", "😀*😀", false},
    };
    for (const auto& [name, pattern, matches] : cases)
        EXPECT_EQ(MatchesWildcard(QString(name), QString(pattern)), matches) << name << ' ' << pattern;
}

// How Windows matches names: each row is a pattern and, for each of the names, whether it matches.
TEST_F(Paths, WildcardsFollowTheRulesOfWindows) {
    const QString names[] = {"a",     "README", "a.txt",  "ab.txt", "abc.txt",
                             "A.TXT", ".txt",   "a.txtx", "a.b.c",  "x.tar.gz"};
    const std::pair<const char*, const char*> rules[] = {
        {"*", "1111111111"},        // every name
        {"*.*", "1111111111"},      // every name, also those without a dot
        {"*.", "1100000000"},       // the names without an extension
        {"*.TXT", "0011111000"},    // case is ignored
        {"a?.txt", "0011010000"},   // "?" matches one character, or none before a dot
        {"?.txt", "0010011000"},    // also at the start of the name
        {"a?txt", "0000000000"},    // "?" never matches the dot itself
        {"*.txt?", "0011111100"},   // or none at the end of the name
        {"readme??", "0100000000"}, // however many "?" there are
        {"a.*", "1010010110"},      // a closing ".*" also matches the name without an extension
        {"a.?", "1000000000"},      // and so does a closing ".?"
        {"*b*", "0001100010"},      // "*" anywhere else matches any characters
        {"x.*.gz", "0000000001"},
    };
    for (const auto& [pattern, matches] : rules)
        for (qsizetype i = 0; i < std::ssize(names); ++i)
            EXPECT_EQ(MatchesWildcard(names[i], QString(pattern)), matches[i] == '1')
                << pattern << ' ' << qPrintable(names[i]);
}

TEST_F(Paths, ListingsAreSortedAndMasked) {
    Make({"in/b", "in/.dot", "in/A", "in/hidden", "in/system", "in/C/"});
    SetFileAttributes("in/hidden", faHidden);
    SetFileAttributes("in/system", faSysFile | faReadOnly);
    EXPECT_THAT(PathsOf(FindFiles("in\\*.*", 0)), ElementsAre("in\\.dot", "in\\A", "in\\b"));
    EXPECT_THAT(PathsOf(FindFiles("in/*", faHidden | faDirectory)),
                ElementsAre("in/.dot", "in/A", "in/b", "in/C", "in/hidden"));
    EXPECT_THAT(FindFiles("in/system", faHidden), IsEmpty());
    EXPECT_THAT(FindFiles("missing/*"), IsEmpty());
}

// Windows' rule is the peer: names in upper case, character by character, as Sort orders them too; names that are
// then equal by their code units. A colon, which a name here can hold, sorts as itself.
TEST_F(Paths, ListingsAreInTheOrderOfTheUpperCaseFold) {
    const QStringList expected = {"0",  "9",  "A", "a", "a:b", "aB", "ab", "a_", "B",  "b", "Z", "z", "zz",
                                  "[x", "_a", "`", "{", "~z",  "É",  "é",  "éa", "Éb", "ß", "😀", "😀x"};
    QStringList shuffled = expected;
    std::ranges::reverse(shuffled);
    std::swap(shuffled[3], shuffled[11]);
    for (const QString& name : shuffled)
        Write("in/" + name);
    QStringList listed;
    for (const TFileEntry& entry : ListDirectory("in"))
        listed << ToBytes(entry.Name);
    EXPECT_EQ(listed, expected);
    QStringList sorted = expected;
    std::ranges::stable_sort(sorted, [](const QString& a, const QString& b) { return CompareText(a, b) < 0; });
    EXPECT_EQ(sorted.first(18), expected.first(18)) << "Sort orders ASCII names in the same way";
}

TEST_F(Paths, AnyNameSurvivesListingCopyingAndDeleting) {
    const QByteArrayList names = {"..\\..\\x",
                                  "100%",
                                  "*",
                                  "a?\"b'",
                                  "two\nlines",
                                  " blanks ",
                                  "C:",
                                  "a:b",
                                  "\xff\xfe",
                                  "\xf4\x8f\xb8\xaf",
                                  "\xef\xbb\xbf"
                                  "mark"};
    for (const QByteArray& name : names)
        Write("in/" + FromBytes(name), name);
    const QStringList before = Tree("in");
    Make({"out/"});

    for (const TFileEntry& entry : ListDirectory("in")) {
        EXPECT_FALSE(HasWildcard(entry.Name) || IsAbsolutePath(entry.Name));
        EXPECT_EQ(ToBytes(entry.Name), ReadFileBytes(entry.Path.trimmed()));
        CopyFile(entry.Path, JoinPath("out", ExtractFileName(entry.Path)));
        DeleteFile(entry.Path);
    }
    EXPECT_EQ(before.size(), names.size());
    EXPECT_EQ(Tree("out"), before);
    EXPECT_EQ(Tree().size(), names.size() + 1);
}

TEST_F(Paths, WalksFollowLinksButNeverLoop) {
    Make({"in/a/", "other/deep/"});
    Link("in/a/up", "../..");
    Link("in/self", ".");
    Link("in/away", "../other");
    Link("other/back", "../in");
    Link("in/dangling", "nothing");
    EXPECT_THAT(Walked("in"), ElementsAre("", "a", "away", "away/deep"));
    EXPECT_THAT(Walked("in", {.FollowLinks = false}), ElementsAre("", "a"));
    EXPECT_THAT(Walked("missing"), IsEmpty());
}

} // namespace
} // namespace Ox

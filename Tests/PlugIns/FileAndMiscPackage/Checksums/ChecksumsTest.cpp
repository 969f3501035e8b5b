/*
 * Checks the CRC32 and MD5 code and the steps built on it, including the step that compares two
 * files. The hash classes are fed directly and held against Qt's MD5 and zlib's CRC32, then the
 * steps are run on files and judged by their log lines and result. The fixture's constructor makes
 * the small files that the tables of cases name, so a change to one of them alters expected sums
 * and sizes in several tests.
 */
#include "Checksums/HashAlgMD5.h"
#include "Platform/Checksums/Crc32.h"
#include "Support/PageTest.h"

#include <QCryptographicHash>
#include <QFile>

namespace Ox {
namespace {

const QString Crc = "action.file.crc";
const QString Md5 = "action.file.hash.md5";
const QString Compare = "action.file.compare";

class Checksums : public TPageTest {
protected:
    // The file "other" has the same nine bytes' length as "a" and differs in the last byte, so a
    // size check alone cannot tell them apart. The pipe has no writer: a plain blocking open for
    // reading would hang on it, so the steps have to refuse it instead.
    Checksums() {
        Preamble = "variables: {Sum: ''}";
        Write("a", "123456789");
        Write("same", "123456789");
        Write("other", "12345678X");
        Write("empty", "");
        RunProgram("mkfifo", {"pipe"});
    }

    // Qt gives lower-case hex digits, whereas the code under test gives upper-case ones.
    static QString ReferenceMd5(const QByteArray& bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper();
    }
};

TEST_F(Checksums, Md5IsRightAtEveryLengthHoweverItIsFed) {
    QByteArray bytes;
    // The loop header appends a byte after raising the length, so bytes holds exactly length bytes
    // in each round. Lengths up to 299 cross MD5's 64-byte blocks and the point near 56 where the
    // padding needs another block. At length 200 the two updates take 66 and 134 bytes.
    for (int length = 0; length < 300; ++length, bytes += char(length * 167)) {
        THashAlgMD5 hash;
        hash.Update(bytes.left(length / 3));
        hash.Update(bytes.mid(length / 3));
        EXPECT_EQ(hash.Text(), ReferenceMd5(bytes)) << length;
    }
    // The last pass of the loop header has left 300 bytes, so this file has 900,000.
    Write("big", bytes.repeated(3000));
    EXPECT_EQ(RunStep(Md5, "FileName: big, OxVariable: Sum").Variable("Sum"), ReferenceMd5(Read("big")));
}

TEST_F(Checksums, Crc32IsZlibsAtEveryLengthHoweverItIsFed) {
    QByteArray bytes;
    QStringList files;
    // The lengths must ascend, since bytes only grows and each file takes its first part.
    for (const int length : {0, 1, 3, 7, 8, 15, 16, 31, 32, 63, 64, 65, 255, 256, 4097, 65536 * 3 + 5}) {
        while (bytes.size() < length)
            bytes += char(bytes.size() * 167 + 13);
        files << QString("crc%1").arg(length);
        Write(files.back(), bytes.left(length));
    }
    // Perl prints one decimal checksum per file, in the order of the arguments. Undefining $/
    // makes a single read take the whole file, and :raw keeps the bytes unchanged.
    const QString zlib =
        "use Compress::Zlib; for (@ARGV) { open(F, '<:raw', $_); local $/; my $all = <F> // ''; print crc32($all), qq(\\n) }";
    const QStringList expected =
        RunProgram("perl", QStringList{"-e", zlib} + files).Output.split('\n', Qt::SkipEmptyParts);
    // If perl or its module is missing, the test ends here rather than index past the end of
    // expected.
    ASSERT_EQ(expected.size(), files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QByteArray content = Read(files[i]);
        TCrc32 crc;
        crc.Update(content.left(content.size() / 3));
        crc.Update(content.mid(content.size() / 3));
        EXPECT_EQ(QString::number(crc.Value()), expected[i]) << files[i].toStdString();
        EXPECT_THAT(RunStep(Crc, "UseDecimal: true, FileName: " + files[i]).Log,
                    Contains("info: CRC32 for " + files[i] + " is " + expected[i]));
    }
}

TEST_F(Checksums, CalculateAndCompare) {
    const QString toFile = "FileName: a, FailIfDiffToFile: true, CompareToFile: ";
    // A CRC given for comparison must match in letter case, as the 0xcbf43926 row fails, while an
    // MD5 in lower case is accepted.
    const struct {
        QString Type, Properties, Line;
    } cases[] = {
        {Crc, "FileName: a", "info: CRC32 for a is 0xCBF43926"},
        {Crc, "FileName: empty", "info: CRC32 for empty is 0x00000000"},
        {Crc, "FileName: a, UseDecimal: true", "info: CRC32 for a is 3421780262"},
        {Crc, toFile + "same, UseDecimal: true", "success: CRC matches file: same"},
        {Crc, toFile + "empty", "error: File 2 CRC: 0x00000000"},
        {Crc, toFile + "pipe", "error: Error getting crc32 for file 2 : pipe: Not a regular file"},
        {Crc, "FileName: a, FailIfDiffToCRC: true, CompareToCRC: 0xCBF43926", "success: CRC matches: 0xCBF43926"},
        {Crc, "FileName: a, FailIfDiffToCRC: true, CompareToCRC: 0xcbf43926", "error: Compare to CRC: 0xcbf43926"},
        {Md5, "FileName: empty, FailIfDiffToMD5: true, CompareToMD5: d41d8cd98f00b204e9800998ecf8427e",
         "success: MD5 matches d41d8cd98f00b204e9800998ecf8427e"},
        {Md5, toFile + "other", "error: MD5 don't match"},
        {Md5, toFile + "none", "error: File not found: none"},
        {Md5, "FileName: pipe", "error: Hash of file pipe failed"},
    };
    for (const auto& each : cases) {
        const TRun run = RunStep(each.Type, each.Properties);
        EXPECT_THAT(run.Log, Contains(each.Line));
        // The start of the expected line also says whether the step must fail.
        EXPECT_EQ(run.Result == TRunResult::Failed, each.Line.startsWith("error")) << qPrintable(each.Properties);
    }
}

TEST_F(Checksums, TheComparisonDecidesOnFailureOrChildren) {
    // A difference counts as the good outcome, and Inverted makes equality the good one. Children
    // run on the good outcome; on the other they are skipped, and Fail turns that into an error.
    const struct {
        QString Properties, Line;
        bool RunsChildren;
    } cases[] = {
        {"same", "success: No differences found - not running child actions", false},
        {"other", "success: Files are different - running child actions", true},
        {"same, Inverted: true", "success: No differences found - running child actions", true},
        {"other, Inverted: true", "success: Files are different - not running child action", false},
        {"same, Fail: true", "error: No differences found.", false},
        {"other, Fail: true", "success: Files are different.", true},
        {"same, Fail: true, Inverted: true", "success: No differences found.", true},
        {"other, Fail: true, Inverted: true", "error: Files are different.", false},
    };
    for (const auto& each : cases) {
        const TRun run = RunStep(Compare, "steps: [{type: action.script.run}], FileA: a, FileB: " + each.Properties);
        EXPECT_THAT(run.Log, Contains(each.Line));
        EXPECT_EQ(run.Result == TRunResult::Failed, each.Line.startsWith("error"));
        // The step itself is counted, so 2 means that its one child ran.
        EXPECT_EQ(run.Steps.size(), each.RunsChildren ? 2 : 1) << qPrintable(each.Properties);

        // Opening the property pages and saving them must give back the same settings in the same
        // order, so the rows have to list theirs in the order in which the pages save them.
        const TOpenPages pages = OpenPages(Compare, "FileB: " + each.Properties);
        EXPECT_EQ(pages.Saved().join(", "), "FileB: " + each.Properties);
    }
}

TEST_F(Checksums, ComparesDatesAndSizesBeforeContents) {
    // One second apart is enough to differ. The size is still reported after that, but no MD5 is
    // worked out, although the contents are equal.
    SetLastWriteTime("same", GetFileInfo("a").LastWriteTime + 1s);
    EXPECT_THAT(RunStep(Compare, "FileA: a, FileB: same, CompareDate: true, CompareSize: true").Log,
                AllOf(Contains(HasText("error: Files have different dates (")),
                      Contains("info: Files are of identical size (9 bytes)"), Each(Not(HasText("MD5")))));
    // The new size is 4294967296 + 9 bytes, which cut to 32 bits would be 9, the size of "a".
    ASSERT_TRUE(QFile::resize("other", (4LL << 30) + 9));
    EXPECT_THAT(RunStep(Compare, "FileA: a, FileB: other, CompareSize: true").Log,
                Contains("error: Files are different sizes (9 vs 4294967305)"));

    // A pipe's reported size is normally 0, like that of the empty file, so comparing sizes alone
    // would call the two identical.
    EXPECT_THAT(RunStep(Compare, "FileA: empty, FileB: pipe, CompareSize: true, CompareMD5: false"),
                FailsWith("pipe: Not a regular file"));
    EXPECT_THAT(RunStep(Compare, "FileA: a, FileB: pipe"), FailsWith("Could not compute MD5 for pipe:"));
    EXPECT_THAT(RunStep(Compare, "FileA: a, FileB: none"), FailsWith("File doesn't Exist : none"));
    // MD5 is on by default, as the two steps before show. With it off and no other criterion
    // chosen, even a file compared with itself is an error.
    EXPECT_THAT(RunStep(Compare, "FileA: a, FileB: a, CompareMD5: false"), FailsWith("Nothing to compare files by!"));
}

} // namespace
} // namespace Ox

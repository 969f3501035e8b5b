/*
 * Builds the quoted selection lines for disc steps, and reads finished images back through 7-Zip
 * or xorriso. Both readers unpack to a folder and pass it to ContentsOf, which maps relative paths
 * to bytes, a folder being a key that ends in a slash. A failing program is recorded with EXPECT,
 * so a map still comes back.
 */
#include "DiscTest.h"

#include <QFile>
#include <QRandomGenerator>

#include <filesystem>

namespace Ox {

QString TDiscTest::File(const QString& path, const QString& destination) {
    return QString(R"("FILE","","%1","","NO","%2","NO")").arg(path, destination);
}

QString TDiscTest::Folder(const QString& path, const QString& destination, const QString& mask) {
    return QString(R"("FOLDER","","%1","%2","YES","%3","NO")").arg(path, mask, destination);
}

QString TDiscTest::Matches(const QString& path, const QString& expression, const QString& destination) {
    return QString(R"("FOLDER","","%1","%2","YES","%3","YES")").arg(path, expression, destination);
}

QString TDiscTest::Selecting(const QStringList& lines) {
    return "FileListStr: ['" + lines.join("', '") + "'], ";
}

TDiscTest::TContents TDiscTest::ContentsOf(const QString& folder) {
    TContents contents;
    for (const QString& path : Tree(folder))
        contents[path] = path.endsWith('/') ? QByteArray() : Read(folder + '/' + path);
    return contents;
}

TDiscTest::TContents TDiscTest::Unpack(const QString& image, const QString& format) {
    const TTemporaryFolder folder;
    const TProgramResult result = RunProgram("7zz", {"x", "-t" + format, "-x![BOOT]", "-o" + folder.Path(), image});
    EXPECT_EQ(result.ExitCode, 0) << qPrintable(result.Output + result.Errors);
    return ContentsOf(folder.Path());
}

TDiscTest::TContents TDiscTest::Extract(const QString& image) {
    // The folder name is the same for each call, so files of an earlier image would otherwise show
    // up in this result.
    std::filesystem::remove_all("extracted");
    // The added write permission lets the extracted files be removed later, and -rollback_end
    // drops that change instead of writing it to the image.
    const TProgramResult result = RunProgram("xorriso", {"-osirrox", "on", "-indev", image, "-chmod_r", "u+w", "/",
                                                         "--", "-extract", "/", "extracted", "-rollback_end"});
    EXPECT_EQ(result.ExitCode, 0) << qPrintable(result.Errors);
    return ContentsOf("extracted");
}

QStringList TDiscTest::NamesIn(const QString& image) {
    QStringList names;
    for (const auto& [name, content] : Extract(image))
        names << name;
    return names;
}

QByteArray TDiscTest::Noise(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // The size is the seed, so equal sizes give equal bytes in every run.
    std::ranges::generate(bytes, [random = QRandomGenerator(quint32(size))]() mutable { return char(random()); });
    return bytes;
}

void TDiscTest::MakeSparse(const QString& path, qint64 size, const QByteArray& ending) {
    QFile file(path);
    // With size 100 and a 4-byte ending, writing starts at 96 and ends exactly at 100.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size) && file.seek(size - ending.size()));
    file.write(ending);
}

} // namespace Ox

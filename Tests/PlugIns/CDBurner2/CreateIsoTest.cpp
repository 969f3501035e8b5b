/*
 * Builds ISO images from files, folders, patterns and file sets, and reads them back with more
 * than one reader to compare names and contents. Create writes to out.iso, which Block and
 * Descriptors then examine at the level of 2,048-byte blocks, while Extract, Unpack and NamesIn
 * look at the file tree. A large part is about names, which ISO 9660 with Rock Ridge, Joliet and
 * UDF can hold to different degrees. The rest covers the log, size limits, booting, and what
 * remains of an earlier image when a run fails or is stopped.
 */
#include "DiscTest.h"
#include "Platform/Discs/Images/FileSystemImage.h"

#include <QFileInfo>
#include <QtEndian>

namespace Ox {
namespace {

constexpr qint64 MB = 1024 * 1024;

class CreateISO : public TDiscTest {
protected:
    TRun Create(const QStringList& selections, const QString& properties = {}) {
        return RunStep(CreateIso, Selecting(selections) + "ISOFile: out.iso, " + properties);
    }

    // A block beyond the end of the image comes back empty, or short, without an error.
    static QByteArray Block(qint64 number) { return Read("out.iso").mid(number * DiscBlockSize, DiscBlockSize); }

    /// What the volume announces: the type of each ISO 9660 descriptor, and the names of UDF's.
    static QByteArray Descriptors() {
        QByteArrayList names;
        // The descriptors of a volume start at block 16, each with a five-letter name behind its
        // first byte. Blocks with other names are passed over, such as those that mark the
        // beginning and end of UDF's part.
        for (qint64 number = 16; number < 24; ++number) {
            const QByteArray block = Block(number), name = block.mid(1, 5);
            // The cast keeps the type of the closing descriptor at 255, where a signed char would
            // give -1.
            if (name == "CD001" || name == "NSR02")
                names << (name == "CD001" ? QByteArray::number(quint8(block[0])) : name);
        }
        return names.join(' ');
    }
};

TEST_F(CreateISO, EveryFileSystemHoldsEveryByte) {
    // Among these are two names that differ only in case, a path deeper than the eight levels of
    // plain ISO 9660, an empty folder and a long name with a leading dash.
    Make({"in/Mixed Case.tar.gz", "in/no-extension", "in/100%Done%", "in/ünï=cöde 漢.txt", "in/empty/", "in/same.txt",
          "in/SAME.TXT", "in/1/2/3/4/5/6/7/8/9/10/deep.txt", "in/-" + QString(90, 'n') + ".txt"});
    // The odd byte leaves the last block partly filled, and the padding must not show up in the
    // file.
    Write("in/sub/noise.bin", Noise(3 * MB + 1));
    Write("in/sub/nothing", "");
    Link("in/link", "sub/noise.bin");
    const TContents expected = ContentsOf("in");

    // Joliet is on unless it is turned off. Turning it off beside UDF leaves UDF as the only file
    // system, with no ISO 9660 descriptors at all.
    const struct {
        const char* Properties;
        const char* Descriptors;
        QStringList Formats;
    } cases[] = {
        {"JolietFS: false", "1 255", {"iso"}},
        {"", "1 2 255", {"iso"}},
        {"UDFFS: true", "1 2 255 NSR02", {"iso", "udf"}},
        {"UDFFS: true, JolietFS: false", "NSR02", {"udf"}},
    };
    Preamble = "variables: {Version: 7}";
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Properties);
        // The label begins like an option, holds quotes and a space and ends in a variable, so
        // each of these has to reach the image intact.
        ASSERT_THAT(Create({Folder("in")}, QString("VolumeLabel: '-My \"Disc\" %Version%', ") + each.Properties),
                    Succeeds());
        EXPECT_EQ(Descriptors(), each.Descriptors);
        for (const QString& format : each.Formats)
            EXPECT_TRUE(Unpack("out.iso", format) == expected) << qPrintable(format);
        if (each.Formats.contains("udf")) {
            EXPECT_THAT(RunProgram("udfinfo", {"out.iso"}).Output, HasText("label=-My \"Disc\" 7\n"));
        }
        if (each.Formats.contains("iso")) {
            EXPECT_TRUE(Extract("out.iso") == expected);
            // The volume name is a field of 32 bytes at offset 40, filled up with spaces.
            EXPECT_EQ(Block(16).mid(40, 32).trimmed(), "-My \"Disc\" 7");
        }
    }
}

TEST_F(CreateISO, NamesThatAFileSystemCannotHoldAreAdapted) {
    Make({"in/😀.txt", "in/back\\slash", "in/line\nbreak"});
    // The byte 0xE9 alone is not valid UTF-8, so the shell makes this name.
    ASSERT_EQ(RunProgram("sh", {"-c", R"sh(echo odd >"in/$(printf 'caf\351')")sh"}).ExitCode, 0);

    for (const QString format : {"iso", "udf"}) {
        const QString udf = format == "udf" ? "true" : "false";
        // Forty letters are more than the field for the volume name holds, and an overlong label
        // has to be adapted, not refused.
        ASSERT_THAT(Create({Folder("in")}, "VolumeLabel: " + QString(40, u'ü') + ", UDFFS: " + udf), Succeeds());
        QByteArrayList contents;
        // How the names are adapted differs between the formats, so only the contents are
        // compared, in any order.
        for (const auto& [name, content] : Unpack("out.iso", format))
            contents << content;
        EXPECT_THAT(contents, testing::UnorderedElementsAre("in/😀.txt", "in/back\\slash", "in/line\nbreak", "odd\n"));
    }
}

TEST_F(CreateISO, PlacesAndReportsEachKindOfSelection) {
    Make({"in/a.txt", "in/b.log", "in/sub/c%x%.TXT", "in/secret/d.txt", "in/hidden.txt", "one.txt"});
    SetFileAttributes("in/secret", faHidden);
    SetFileAttributes("in/hidden.txt", faHidden);

    // The mask and the expression both match c%x%.TXT in spite of its capitals. What is hidden, or
    // lies in a hidden folder, is left out, and the percent signs in a found name are not taken
    // for a variable.
    const TRun run = Create({Folder("in", "\\docs", "*.txt"), Matches(Path("in"), "^[cd].*txt$", "flat"),
                             File("one.txt", R"(\..\..\up/./down)")},
                            "ReportFilesAdded: true, IncludeHiddenFiles: false");

    EXPECT_THAT(run.Log,
                ElementsAre("info: Creating ISO File System", R"(info: Added: in/sub/c%x%.TXT to : \docs\sub)",
                            R"(info: Added: in/a.txt to : \docs)", "info: Added FileSpec : in/*.txt",
                            "info: Added: " + Path("in/sub/c%x%.TXT") + " to : flat",
                            R"(info: Added: one.txt to : \..\..\up/./down)",
                            R"(info: Added File: one.txt to : \..\..\up/./down)",
                            QString("info: Image Size is : %1KB").arg(Read("out.iso").size() / 1024),
                            "info: ISO File System OK.", "info: Writing to file...", "success: ISO file writtten."));
    EXPECT_THAT(NamesIn("out.iso"), ElementsAre("docs/a.txt", "docs/sub/c%x%.TXT", "flat/c%x%.TXT", "up/down/one.txt"));

    // Hidden files are included unless the property says otherwise.
    ASSERT_THAT(Create({Folder(Path("in"), "\\", "*.txt")}), Succeeds());
    EXPECT_THAT(NamesIn("out.iso"), ElementsAre("a.txt", "hidden.txt", "secret/d.txt", "sub/c%x%.TXT"));
}

TEST_F(CreateISO, TakesAFileSetFromItsBaseFolder) {
    Make({"in/a.txt", "in/in/b.txt", "in/c.log"});
    // The names in the image are relative to the base folder, so in/in/b.txt becomes in/b.txt. The
    // second set matches no file and is an error of its own.
    Preamble = "fileSets: {Texts: {base: in, include: ['**/*.txt']}, None: {include: [nothing]}}";
    const auto create = [&](const QString& set) {
        return RunStep(CreateIso, "ISOFile: out.iso, UseFileSet: true, FileSetName: " + set);
    };

    ASSERT_THAT(create("Texts"), Succeeds());
    EXPECT_THAT(NamesIn("out.iso"), ElementsAre("a.txt", "in/b.txt"));
    EXPECT_THAT(create("None"), FailsWith("No files found."));
    EXPECT_THAT(create("Other"), FailsWith("File set object not found: Other"));
}

TEST_F(CreateISO, WhatIsMissingOrUnreadableFailsOrWarns) {
    Make({"in/a.txt", "in/z.txt"});
    // The link leads nowhere, so the folder can be listed but one of its entries cannot be read.
    Link("in/m.txt", "nowhere");
    const std::pair<QString, QString> cases[] = {
        {File("gone.txt"), "gone.txt does not exist"},
        {Folder("gone"), "gone does not exist"},
        {Matches("gone", "."), "gone does not exist"},
        {Folder("in"), "in/m.txt cannot be read: No such file or directory"},
    };
    for (const auto& [selection, text] : cases) {
        const TRun failed = Create({selection});
        EXPECT_THAT(failed, AllOf(FailsWith("Error: " + text), FailsWith("Failed to create ISO.")));
        // The same text turns from an error into a warning, and the step goes on with what it has.
        const TRun warned = Create({selection}, "FailIfFilesMissing: false");
        EXPECT_THAT(warned, Succeeds());
        EXPECT_THAT(warned.Log, Contains("warning: Warning: " + text));
    }
    // The last case was the folder, so the image has its two good files without the broken link.
    EXPECT_THAT(NamesIn("out.iso"), ElementsAre("a.txt", "z.txt"));
}

TEST_F(CreateISO, ADuplicateNameIsAWarningAndTheFirstFileStays) {
    Make({"first/a.txt", "second/a.txt", "second/b.txt"});

    // The second a.txt meets the first at the root. The last selection asks for a folder called
    // a.txt, which a file already occupies; b.txt gets in through the folder selection before it.
    const TRun run =
        Create({File("first/a.txt"), Folder("second"), File("second/b.txt", "a.txt")}, "ReportFilesAdded: true");

    EXPECT_THAT(run, Succeeds());
    EXPECT_THAT(run.Log, Contains(HasText("info: Error adding file : second/a.txt to : \r\n")));
    EXPECT_THAT(run.Log, Contains("info: Error : Failed to create Directory : a.txt"));
    EXPECT_THAT(run.Log.filter("warning: "), ElementsAre("warning: Failed to add File: second/a.txt to : ",
                                                         "warning: Failed to add File: second/b.txt to : a.txt"));
    EXPECT_EQ(Extract("out.iso"), (TContents{{"a.txt", "first/a.txt"}, {"b.txt", "second/b.txt"}}));
}

// UDF's writer takes each name for all its file systems, and numbers nothing. Rock Ridge keeps the names as they are,
// and Joliet's are those that Joliet has where UDF is not beside it.
TEST_F(CreateISO, BesideUdfRockRidgeKeepsEveryNameAndJolietNumbersItsOwn) {
    // Several of these come out alike once a character is replaced, and a_b0.txt already has a
    // name that the numbering would give. The last one has 103 letters, the most that Joliet keeps
    // beside UDF.
    Make({"in/a:b.txt", "in/a_b.txt", "in/a?b.txt", "in/a*b.txt", "in/a_b0.txt", "in/q\"x\\y.txt", "in/line\nbreak",
          "in/a?.", "in/a_.", "in/d?x/in.txt", "in/d_x", "in/sp ace ", "in/[x].txt", "in/" + QString(103, u'l')});
    ASSERT_EQ(RunProgram("sh", {"-c", R"sh(echo 1 >"in/$(printf 'caf\351')"; echo 2 >in/caf)sh"}).ExitCode, 0);
    // The names differ only in a control character, from 1 to 12, so all twelve turn into the same
    // one.
    for (int i = 0; i < 12; ++i)
        Make({QString("in/m%1m").arg(QChar(i + 1))});
    const TContents source = ContentsOf("in");

    ASSERT_THAT(Create({Folder("in")}), Succeeds());
    const TContents joliet = Unpack("out.iso");
    // Equal counts show that no file was lost to a clash of names.
    ASSERT_EQ(joliet.size(), source.size());
    // Four names come out as a_b.txt, and with number 0 taken the last of them gets 4. The twelve
    // names with m need more than one digit.
    EXPECT_TRUE(joliet.contains("a_b4.txt") && joliet.contains("m_m011") && joliet.contains("caf1"));

    // The tree from the run without UDF is the measure: adding UDF must change neither Rock
    // Ridge's names nor Joliet's.
    ASSERT_THAT(Create({Folder("in")}, "UDFFS: true"), Succeeds());
    EXPECT_TRUE(Extract("out.iso") == source);
    EXPECT_TRUE(Unpack("out.iso") == joliet);
    EXPECT_TRUE(Unpack("out.iso", "udf") == joliet);

    // UDF alone cuts no name, and numbers those that come out the same.
    ASSERT_THAT(Create({Folder("in")}, "UDFFS: true, JolietFS: false"), Succeeds());
    EXPECT_TRUE(Unpack("out.iso", "udf") == joliet);
}

TEST_F(CreateISO, BesideUdfJolietCutsALongNameToItsWritersLengthAndKeepsTheExtension) {
    const QString n(110, u'n'), f(120, u'f');
    Make({"in/" + n + ".txt", "in/" + n + "?.txt", "in/" + f + ".tar.gz"});
    ASSERT_THAT(Create({Folder("in")}, "UDFFS: true"), Succeeds());
    // Each cut name has 103 characters: 98 letters, a digit and .txt, or 100 letters and .gz. The
    // first two are the same after the cut, so a digit takes the place of one more letter. Only
    // the last extension is kept, so .tar is lost.
    const TContents cut{{QString(98, u'n') + "0.txt", ("in/" + n + ".txt").toUtf8()},
                        {QString(98, u'n') + "1.txt", ("in/" + n + "?.txt").toUtf8()},
                        {QString(100, u'f') + ".gz", ("in/" + f + ".tar.gz").toUtf8()}};
    EXPECT_EQ(Unpack("out.iso"), cut);
    EXPECT_EQ(Unpack("out.iso", "udf"), cut);
    EXPECT_TRUE(Extract("out.iso") == ContentsOf("in"));

    ASSERT_THAT(Create({Folder("in")}, "UDFFS: true, JolietFS: false"), Succeeds());
    // UDF alone cuts nothing, so the replaced question mark still sets the two names apart and no
    // number is needed.
    const TContents whole{{n + ".txt", ("in/" + n + ".txt").toUtf8()},
                          {n + "_.txt", ("in/" + n + "?.txt").toUtf8()},
                          {f + ".tar.gz", ("in/" + f + ".tar.gz").toUtf8()}};
    EXPECT_EQ(Unpack("out.iso", "udf"), whole);
}

// Where Joliet holds characters beyond 16 bits, UDF's writer holds none.
TEST_F(CreateISO, BesideUdfJolietHasALineForACharacterBeyond16Bits) {
    Make({"in/😀.txt", "in/_.txt"});
    ASSERT_THAT(Create({Folder("in")}, "UDFFS: true"), Succeeds());
    EXPECT_TRUE(Extract("out.iso") == ContentsOf("in"));
    // The character becomes an underscore and so clashes with the other file. The numbers follow
    // the order of the source names.
    const TContents expected{{"_0.txt", "in/_.txt"}, {"_1.txt", "in/😀.txt"}};
    EXPECT_EQ(Unpack("out.iso"), expected);
    EXPECT_EQ(Unpack("out.iso", "udf"), expected);
}

TEST_F(CreateISO, SaysWhyItCannotBuild) {
    Make({"a.txt"});
    Write("empty", "");
    // Exactly 4 GiB, the smallest size that is refused beside ISO 9660, and sparse, so that it
    // takes no space.
    MakeSparse("huge", 4096 * MB);
    // The cases fail at different stages, from parsing the selection to measuring the image. The
    // size limit applies to UDF alone as well, though such a file is allowed there.
    const std::tuple<QString, QString, QString> cases[] = {
        {"a,b", "", "Exception while creating ISO file system : Invalid data, expecting 7 strings"},
        {File("%Unknown%"), "", "Path: "},
        {Matches(".", "("), "", "Error processing folder: "},
        {File("a.txt"), "BootImage: gone", "No such file or directory"},
        {File("a.txt"), "BootImage: empty", "The boot image is empty"},
        {File("a.txt"), "BootImage: a.txt, UDFFS: true, JolietFS: false", "UDF alone cannot be made bootable"},
        {File("huge"), "UDFFS: true", "huge has 4 GiB or more"},
        {File("huge"), "FailIfBigImage: true", "Image Size is too big : 4096MB - Max set at 640MB"},
        {File("huge"), "FailIfBigImage: true, UDFFS: true, JolietFS: false", "Image Size is too big : 4096MB"},
    };
    for (const auto& [selection, properties, error] : cases)
        EXPECT_THAT(Create({selection}, properties), FailsWith(error));
    // None of the failures has left an output file behind.
    EXPECT_FALSE(Exists("out.iso"));
    EXPECT_THAT(RunStep(CreateIso, Selecting({File("a.txt")}) + "ISOFile: gone/out.iso"),
                FailsWith("Unabled to create output ISO file : No such file or directory"));
    EXPECT_THAT(ValidateStep(CreateIso),
                ElementsAre("ISO File: A ISO file has not been selected", "Files list: No files have been specified"));
}

TEST_F(CreateISO, AnImageOfExactlyTheLimitPasses) {
    const QString limit = "FailIfBigImage: true, MaxImageSize: 1";
    MakeSparse("filler", MB / 2);
    ASSERT_THAT(Create({File("filler")}), Succeeds());
    // What the image holds besides the half MiB of the file is its fixed cost, and the rest of one
    // MiB is the room for a file.
    const qint64 room = MB - (Read("out.iso").size() - MB / 2);

    MakeSparse("filler", room);
    EXPECT_THAT(Create({File("filler")}, limit).Log, Contains("info: Image Size is : 1024KB"));
    // One byte more takes a whole further block. The message rounds to MB, so the size and the
    // limit look the same in it.
    MakeSparse("filler", room + 1);
    EXPECT_THAT(Create({File("filler")}, limit), FailsWith("Image Size is too big : 1MB - Max set at 1MB"));
    EXPECT_THAT(Create({File("filler")}).Log, Contains("info: Image Size is : 1MB"));
}

TEST_F(CreateISO, BootsFromAHiddenImageWithoutEmulation) {
    // The folder has files with names that a boot image and its catalogue might take, and they
    // have to survive beside the real ones.
    Make({"in/boot.img", "in/boot.cat"});
    Write("loader", Noise(3 * DiscBlockSize));
    for (const QString udf : {"false", "true"}) {
        ASSERT_THAT(Create({Folder("in")}, "BootImage: loader, UDFFS: " + udf), Succeeds());

        // Block 17 is the boot record, and the little-endian number at offset 71 is the block of
        // the boot catalogue.
        const QByteArray catalogue = Block(qFromLittleEndian<quint32>(Block(17).data() + 71));
        EXPECT_EQ(catalogue.mid(0, 13), QByteArray("\1\0\0\0Corbello\0", 13));
        EXPECT_EQ(catalogue.mid(32, 8).toHex(), "8800000000000400"); // Bootable, no emulation, four sectors.
        // The first boot entry starts at byte 32 of the catalogue, and the block of its image
        // stands 8 bytes into it.
        const qint64 start = qFromLittleEndian<quint32>(catalogue.data() + 40);
        EXPECT_TRUE(Read("out.iso").mid(start * DiscBlockSize).startsWith(Read("loader")));
        // Neither the loader nor the catalogue may appear among the files.
        EXPECT_EQ(Unpack("out.iso", udf == "true" ? "udf" : "iso"), ContentsOf("in"));
        EXPECT_EQ(Extract("out.iso"), ContentsOf("in"));
    }
}

TEST_F(CreateISO, KeepsFileTimesOnlyWhenAsked) {
    const QDateTime then({2001, 2, 3}, {4, 5, 6}, Qt::UTC);
    Make({"a.txt"});
    SetLastWriteTime("a.txt", ToFileTime(then));
    const auto storedTime = [&](const QString& properties) {
        EXPECT_THAT(Create({File("a.txt")}, properties), Succeeds());
        Extract("out.iso");
        return QFileInfo("extracted/a.txt").lastModified();
    };

    // Without the property the file does not carry its own time from 2001 but one at least ten
    // years later.
    EXPECT_GT(storedTime({}), then.addYears(10));
    EXPECT_EQ(storedTime("PreserveFileDateTime: true"), then);
}

TEST_F(CreateISO, AStopOrAFullDiskNeverCostsAnEarlierImage) {
    Write("noise", Noise(4 * MB));
    for (const QString udf : {"UDFFS: false", "UDFFS: true"}) {
        Write("out.iso", "earlier");
        // The first stop comes while the image is put together, the second while it is written,
        // and they end with different lines in the log.
        StopAt = "Creating ISO";
        EXPECT_THAT(Create({File("noise")}, udf).Log, IsSupersetOf({"info: Waiting to abort...", "error: Aborting."}));
        StopAt = "Writing to file";
        EXPECT_EQ(Create({File("noise")}, udf).Log.last(), "error: Aborted");
        StopAt.clear();
        // The image needs more than 4 MiB, so it fails halfway through the writing.
        const TFullDisk disk(2 * MB);
        EXPECT_THAT(Create({File("noise")}, udf), FailsWith("Error writing ISO file : out.iso: File too large"));
        EXPECT_EQ(Read("out.iso"), "earlier");
    }
    // No temporary file is left over from the stopped and failed runs.
    EXPECT_THAT(Tree(), ElementsAre("noise", "out.iso"));

    DeleteFile("out.iso");
    StopAt = "Writing to file";
    EXPECT_EQ(Create({File("noise")}).Result, TRunResult::Stopped);
    // Where there was no earlier image, a stopped run leaves the first MiB that it has written.
    EXPECT_EQ(Read("out.iso").size(), MB);
}

TEST_F(CreateISO, AFileThatChangesAfterItWasAddedIsAnError) {
    for (const unsigned fileSystems : {fsISO9660, fsUDF}) {
        // It lies beyond what is read ahead.
        MakeSparse("a", 16 * MB);
        // The file is replaced after its size has gone into the layout of the image, so the
        // shorter content can no longer fill its place.
        Write("b", Noise(MB));
        TFileSystemImage image({.FileSystems = fileSystems});
        image.AddFile({}, "a");
        image.AddFile({}, "b");
        const auto stream = image.CreateResultImage([] { return false; });
        Write("b", "shorter");
        EXPECT_THAT([&] { stream->ForEachChunk([](QByteArrayView, qint64) { return true; }); }, ThrowsText("changed"));
    }
}

} // namespace
} // namespace Ox

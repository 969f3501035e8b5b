/*
 * Burns, erases and checks discs through the build steps, on recorders whose disc is the ordinary
 * file "disc". Each test first connects a recorder through the settings, then runs steps by way of
 * Do or Burn, and judges the result by the log and by reading the disc file back. The disc keeps
 * its sessions from one step to the next, so the order of the steps within a test matters. One
 * test replaces the recorder by a class that spoils a block, to see whether verification notices.
 */
#include "DiscTest.h"
#include "Platform/Discs/Recorders/DiscRecorder.h"

namespace Ox {
namespace {

constexpr qint64 MB = 1024 * 1024;

/// The alias "Writer" leads to a recorder whose disc is the file "disc".
class Recorder : public TDiscTest {
protected:
    // The alias differs from the recorder's product name in case and spacing and must match all
    // the same. The second alias names a product that no recorder has, for the test of a failed
    // match.
    void Connect(const QByteArray& recorder) {
        AddSettings("host.ini", "[Recorder E]\nProductId=Test Writer\n" + recorder);
        AddSettings("options.ini", "[CDBurning]\nBurnerAlias0=Writer\nBurner0=e:\\ test WRITER\n"
                                   "BurnerAlias1=Gone\nBurner1=E:\\ Other Writer");
    }
    // The kind of medium decides what the disc allows: a CD-RW can be erased, a CD-R cannot.
    void ConnectFile(const QByteArray& media = "CD-RW") { Connect("Image=C:/disc\nMedia=" + media); }

    TRun Do(const QString& type, const QString& properties = {}) {
        return RunStep(type, "CDBurner: writer, " + properties);
    }
    /// Burns a new file of that name.
    TRun Burn(const QString& file, const QString& properties = {}) {
        // Make fills a file with its own path, which is why the expected contents below repeat the
        // names.
        Make({file});
        return Do(BurnFiles, Selecting({File(file, "\\Folder")}) + properties);
    }

    TFastClock FClock;
};

/// The same on a file-backed recorder, and on libburn's stand-in for a drive.
class AnyRecorder : public Recorder, public testing::WithParamInterface<bool> {
protected:
    // To libburn a stdio: address is a drive, here one that writes to the same file "disc". The
    // tests can thus read the result in the same way for both.
    AnyRecorder() { GetParam() ? Connect("Device=stdio:" + Path("disc").toUtf8()) : ConnectFile(); }
};

INSTANTIATE_TEST_SUITE_P(Discs, AnyRecorder, testing::Bool(),
                         [](const auto& info) { return info.param ? "Drive" : "File"; });

TEST_P(AnyRecorder, AddsSessionsWithAndWithoutTheEarlierFiles) {
    ASSERT_THAT(Burn("First One.txt", "ImportSession: true"), Succeeds());
    const TRun second = Burn("second.txt", "ImportSession: true, BurnVerificationLevel: Full");
    ASSERT_THAT(second, Succeeds());
    EXPECT_THAT(second.Log, IsSupersetOf({"info: Importing previous sessions...done", "info: STATUS : Verifying"}));
    // The imported session already has a file of this name, so the new one is left out with a
    // warning, and the contents compared below are unchanged.
    EXPECT_THAT(Burn("second.txt", "ImportSession: true").Log, Contains(HasText("warning: Failed to add File")));

    const TContents both{{"Folder/First One.txt", "First One.txt"}, {"Folder/second.txt", "second.txt"}};
    // Two different readers have to agree that both sessions appear as one tree.
    EXPECT_EQ(Extract("disc"), both);
    EXPECT_EQ(Unpack("disc"), both);

    EXPECT_THAT(Burn("udf.txt", "UDFFS: true"), FailsWith("UDF can only be written to a blank disc"));
    // Without the import the new session hides the earlier ones, and its own file is all that a
    // reader finds.
    ASSERT_THAT(Burn("third.txt"), Succeeds());
    EXPECT_EQ(Extract("disc"), (TContents{{"Folder/third.txt", "third.txt"}}));
}

// A reader that looks for UDF first would go on showing the first session alone.
TEST_P(AnyRecorder, NoSessionFollowsOneWithUdf) {
    Write("loader", Noise(2048));
    ASSERT_THAT(Burn("a.txt", "UDFFS: true, BootImage: loader, BurnVerificationLevel: Quick"), Succeeds());
    // The refused burns below must not change a byte, and a test write is refused just like a real
    // one.
    const QByteArray written = Read("disc");
    for (const QString properties : {"ImportSession: true", "TestWrite: true", "UDFFS: true"})
        EXPECT_THAT(Burn("b.txt", properties), FailsWith("The disc's first session has UDF")) << qPrintable(properties);
    EXPECT_TRUE(Read("disc") == written);
    EXPECT_EQ(Unpack("disc", "udf"), (TContents{{"Folder/a.txt", "a.txt"}}));
    EXPECT_THAT(RunProgram("xorriso", {"-indev", "disc", "-report_el_torito", "plain"}).Output, HasText("boot img"));

    // A first session without UDF, long enough to hold something where UDF's anchor would be.
    ASSERT_THAT(Do(EraseDisc), Succeeds());
    // UDF readers look for an anchor in block 256, which is 512 KiB into the disc. A MiB of noise
    // covers that place, and must not be taken for UDF when the next session is added.
    Write("b.bin", Noise(MB));
    ASSERT_THAT(Do(BurnFiles, Selecting({File("b.bin", "\\Folder")})), Succeeds());
    EXPECT_THAT(Burn("c.txt", "ImportSession: true"), Succeeds());
    EXPECT_EQ(Unpack("disc"), (TContents{{"Folder/b.bin", Noise(MB)}, {"Folder/c.txt", "c.txt"}}));
}

TEST_P(AnyRecorder, BurnsAnImageOnlyToABlankDisc) {
    Write("noise", Noise(3 * MB));
    ASSERT_THAT(RunStep(CreateIso, Selecting({File("noise")}) + "ISOFile: a.iso"), Succeeds());
    const QString burn = "ISOFile: a.iso, BurnVerificationLevel: Full";

    // The second round burns onto the disc that the quick erase left, which shows that it counts
    // as blank.
    for (const QString erase : {"QuickErase: true", "QuickErase: false"}) {
        ASSERT_THAT(Do(BurnIso, burn), Succeeds());
        // The disc may be longer than the image, so only its beginning is compared.
        EXPECT_TRUE(Read("disc").startsWith(Read("a.iso")));
        EXPECT_THAT(
            Do(BurnIso, burn),
            FailsWith(
                "Error burning : Overwriting non-blank media is not allowed without the ForceOverwrite property set to VARIANT_TRUE."));
        EXPECT_THAT(Do(EraseDisc, erase).Log, IsSupersetOf({"info: Erasing...", "success: Erasing done."}));
    }
    // The full erase came last in the loop, and it leaves nothing but zero bytes.
    EXPECT_EQ(Read("disc").count('\0'), Read("disc").size());
}

TEST_P(AnyRecorder, AStopCancelsTheWriteAndAFaultFailsIt) {
    Write("a.iso", Noise(4 * MB));
    // The stop is triggered by a line of the log, and the two kinds of recorder get a different
    // one to stop at.
    StopAt = GetParam() ? "STATUS : Initializing" : "STATUS : Writing";
    const TRun stopped = Do(BurnIso, "ISOFile: a.iso");
    EXPECT_EQ(stopped.Result, TRunResult::Stopped);
    EXPECT_THAT(stopped.Log, IsSupersetOf({"info: Waiting to abort...", "warning: Aborting burn"}));
    EXPECT_THAT(stopped.Log, Not(Contains("success: Burn successful.")));

    // With StopAt still set, the next run would be stopped and not fail.
    StopAt.clear();
    // While this object lives, a file cannot grow beyond 1 MiB, so the image of 4 MiB fails on the
    // way.
    const TFullDisk disk(MB);
    EXPECT_THAT(Do(BurnIso, "ISOFile: a.iso"), AllOf(FailsWith("Error burning : "), FailsWith("File too large")));
}

TEST_F(Recorder, BesideUdfAloneRockRidgeKeepsTheNamesThatUdfNumbers) {
    ConnectFile();
    // Both odd characters become an underscore, so two names would be the same a_b.txt. They are
    // numbered in the order of the original names, where the asterisk comes before the question
    // mark.
    Make({"in/a?b.txt", "in/a*b.txt", "in/plain.txt"});
    ASSERT_THAT(Do(BurnFiles, Selecting({Folder("in")}) + "UDFFS: true, JolietFS: false"), Succeeds());
    // Rock Ridge can hold both characters, so this reader sees the source names unchanged.
    EXPECT_TRUE(Extract("disc") == ContentsOf("in"));
    EXPECT_EQ(Unpack("disc", "udf"),
              (TContents{{"a_b0.txt", "in/a*b.txt"}, {"a_b1.txt", "in/a?b.txt"}, {"plain.txt", "in/plain.txt"}}));
}

TEST_F(Recorder, LogsABurnAndEjects) {
    ConnectFile("DVD+R DL");
    // One byte short of whole blocks, so the disc has to end in a single zero of padding.
    Write("a.iso", Noise(2 * MB - 1));

    const TRun run = Do(BurnIso, "ISOFile: a.iso, EjectAfter: true");

    // The list is exact, so an extra line, a missing one or another order fails.
    EXPECT_THAT(run.Log,
                ElementsAre(R"(info: Using burner [e:\ test WRITER])", "info: Media in drive is : [DVD+R Dual Layer]",
                            "info: Starting Burn....", "info: STATUS : Validating Media", "info: STATUS : Writing Data",
                            "info: STATUS : Finalization", "info: STATUS : Completed", "success: Burn successful.",
                            "info: Ejecting media...", "success: Media Ejected."));
    EXPECT_THAT(run.Percentages, IsSupersetOf({0, 50, 100}));
    EXPECT_TRUE(Read("disc") == Read("a.iso") + '\0');
    // The step before ejected the disc, so there is nothing to burn on.
    EXPECT_THAT(Burn("a.txt"), FailsWith("No supported media loaded in drive!"));
}

TEST_F(Recorder, RefusesAClosedOrFullDisc) {
    ConnectFile();
    // Had the test write closed the disc in spite of being a test, the burns further down would
    // fail.
    EXPECT_THAT(Burn("a.txt", "TestWrite: true, CloseDisc: true").Log, Contains(HasText("not actually burning")));
    // A sparse file has its size without taking the space, and 800 MiB is more than a CD holds.
    MakeSparse("huge", 800 * MB);
    EXPECT_THAT(
        Do(BurnFiles, Selecting({File("huge")})),
        FailsWith("Error burning : The provided stream to write is too large for the currently inserted media."));
    EXPECT_THAT(Do(BurnIso, "ISOFile: gone.iso"), FailsWith("ISO file not found: gone.iso"));
    // Neither the test write, the oversized file nor the missing image has created the disc.
    EXPECT_FALSE(Exists("disc"));

    ASSERT_THAT(Burn("a.txt", "CloseDisc: true"), Succeeds());
    EXPECT_THAT(
        Burn("b.txt", "ImportSession: true"),
        FailsWith("Error burning : The requested operation is only valid with supported media. (the disc is closed)"));
    // The refused burn has left the closed session as it was.
    EXPECT_THAT(NamesIn("disc"), ElementsAre("Folder/a.txt"));
    // Erasing opens a closed disc again, provided that it is rewritable; the next test shows the
    // opposite for a CD-R.
    ASSERT_THAT(Do(EraseDisc), Succeeds());
    EXPECT_THAT(Burn("b.txt"), Succeeds());
}

TEST_F(Recorder, AWriteOnceDiscIsNeverErased) {
    ConnectFile("CD-R");
    ASSERT_THAT(Burn("a.txt", "CloseDisc: true"), Succeeds());
    EXPECT_THAT(Do(EraseDisc), FailsWith("No supported media loaded in drive!"));
    // For a closed CD-R the message is that of an unsupported medium, where a closed CD-RW is
    // reported as closed.
    EXPECT_THAT(Burn("b.txt"), FailsWith("No supported media loaded in drive!"));
    EXPECT_THAT(NamesIn("disc"), ElementsAre("Folder/a.txt"));
}

TEST_F(Recorder, VerificationFindsASpoiltBlock) {
    // A recorder in memory that damages what it has written. The inherited Write calls
    // WriteSession and then verifies through ReadBlocks, so it meets the damage as it would on a
    // real disc.
    struct TScratchedDisc : TDiscRecorder {
        explicit TScratchedDisc(qint64 block) : TDiscRecorder('E', {}), Scratch(block * DiscBlockSize) {}

        TMedium CurrentMedium() override { return {TMedium::TState::Blank, TMediaType::CdR, 0, 0, 10'000}; }
        void EjectMedia() override {}
        void CloseTray() override {}
        void Erase(bool, const TEraseProgress&) override {}
        QByteArray ReadBlocks(qint64 first, qint64 count) override {
            return Content.mid(first * DiscBlockSize, count * DiscBlockSize);
        }
        void WriteSession(IImageStream& image, const TBurnOptions&) override {
            // The callback returns true to go on, which it does once the content holds something.
            image.ForEachChunk([&](QByteArrayView chunk, qint64) { return !Content.append(chunk).isEmpty(); });
            // Flipping a bit changes the byte whatever its value, where writing a fixed one might
            // not. The block must lie within the image.
            Content[Scratch] ^= 1;
        }

        qint64 Scratch;
        QByteArray Content;
    };
    Write("a.iso", Noise(3 * MB));
    // The result is a function, because the matcher has to make the call itself to catch the
    // exception. The inner lambda copies its values, as the parameters are gone by the time it
    // runs.
    const auto burning = [](qint64 scratch, TVerification level) {
        return [=] {
            TImageFileStream image("a.iso");
            TScratchedDisc(scratch).Write(image, {.Verification = level});
        };
    };

    // The image has 3 MiB, or 1,536 blocks, so 1535 is the last. The full check finds damage in
    // the middle, the quick one finds the last block but misses number 700, and without
    // verification even block 0 goes unnoticed.
    EXPECT_THAT(burning(700, TVerification::Full), ThrowsText("The disc did not pass burn verification"));
    EXPECT_THAT(burning(1535, TVerification::Quick), ThrowsText("The disc did not pass burn verification"));
    EXPECT_NO_THROW(burning(700, TVerification::Quick)());
    EXPECT_NO_THROW(burning(0, TVerification::None)());
}

TEST_F(Recorder, CheckReadyRunsItsStepsUntilOneDecides) {
    ConnectFile();
    // Missing numbers are skipped. The first check finds the tray empty and goes on, as it is of
    // the kind that does not fail; the second finds the disc and ends the step, so the eject in
    // Action8 never runs.
    const TRun run = Do(CheckReady, "Action1: cdatEject, Action2: cdatCheckDiscReady_NoFail, Action4: cdatWait30sec, "
                                    "Action5: cdatLoad, Action6: cdatCheckDiscReady_NoFail, Action8: cdatEject");
    EXPECT_THAT(run, Succeeds());
    // The first line names the burner and is left out here.
    EXPECT_THAT(run.Log.mid(1),
                ElementsAre("success: Disc ejected", "info: Waiting for media..", "error: Disc not ready",
                            "info: Waiting 30 seconds...", "success: Disc loaded", "info: Waiting for media..",
                            "success: Media in drive is : [CD-RW]"));

    // The eject runs now that nothing decides before it. It also leaves the tray empty, which the
    // next line needs: its check fails at once, before the load could help.
    EXPECT_THAT(Do(CheckReady, "Action8: cdatEject"), Succeeds());
    EXPECT_THAT(Do(CheckReady, "Action1: cdatCheckDiscReady_Fail, Action2: cdatLoad"), FailsWith("Disc not ready"));
}

TEST_F(Recorder, AStopEndsCheckReadyWhileItWaits) {
    ConnectFile();
    // The text appears in the log when the second action begins to wait for media.
    StopAt = "Waiting";
    const TRun run = Do(CheckReady, "Action1: cdatEject, Action2: cdatCheckDiscReady_NoFail, Action3: cdatLoad");
    EXPECT_EQ(run.Result, TRunResult::Stopped);
    // The action after the wait would have loaded the disc.
    EXPECT_THAT(run.Log, Not(Contains(HasText("loaded"))));
}

TEST_F(Recorder, AFailedEjectFailsACheckButNotABurn) {
    ConnectFile();
    // The recorder has to write this file to eject, so a read-only one makes the eject fail while
    // the disc itself can still be used.
    Write("disc.state", "");
    SetFileAttributes("disc.state", faReadOnly);

    EXPECT_THAT(Do(CheckReady, "Action1: cdatEject"), FailsWith("Disc eject failed : "));
    // The burn is done by the time of the eject, so the failure is logged as an error and the step
    // still succeeds.
    const TRun run = Burn("a.txt", "TestWrite: true, EjectAfter: true");
    EXPECT_THAT(run, Succeeds());
    EXPECT_THAT(run.Log.last(), HasText("error: Error ejecting media : "));
}

TEST_F(Recorder, AnAliasHasToLeadToARecorder) {
    ConnectFile();
    // An alias that is not in the options and one whose recorder is not connected give different
    // messages.
    EXPECT_THAT(RunStep(CheckReady, "CDBurner: Unknown"), FailsWith("invalid Burner Alias format"));
    EXPECT_THAT(RunStep(CheckReady, "CDBurner: Gone"), FailsWith("Unabled to match Burner Alias : [Gone]"));
    EXPECT_THAT(
        ValidateStep(BurnFiles, "UseFileSet: true"),
        ElementsAre("CD/DVD Burner: A CD/DVD Burner has not been selected", "FileSet: No FileSet has been specified"));

    // The alias leads to recorder E, yet a faulty section for another recorder still fails the
    // step.
    AddSettings("host.ini", "[Recorder F]\nImage=f\nMedia=Vinyl");
    EXPECT_THAT(Do(CheckReady), FailsWith("[Recorder F] has the unknown Media \"Vinyl\""));
}

TEST(DiscErrors, HaveThePublishedTextsOrElseTheirNumber) {
    // The last code has no text, so the message falls back to the number in eight hexadecimal
    // digits.
    const std::pair<quint32, const char*> cases[] = {
        {0x00AA0004, "The requested write speed was not supported by the drive and the speed was adjusted."},
        {0x00AA0005, "The requested rotation type was not supported by the drive and the rotation type was adjusted."},
        {0x80AA0905, "The drive failed the erase command."},
        {0xC0AA0002, "The request was canceled."},
        {0xC0AA0202, "There is no media in the device."},
        {0xC0AA0300, "The write failed because the drive did not receive data quickly enough to continue writing. "
                     "Moving the source data to the local computer, reducing the write speed, or enabling a \"buffer "
                     "underrun free\" setting may resolve this issue."},
        {0xC0AA0404, "The provided stream to write is too large for the currently inserted media."},
        {0xC0AAB112, "Unknown Error : 0xC0AAB112"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(DiscErrorText(code), text);
}

} // namespace
} // namespace Ox

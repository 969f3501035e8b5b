/*
 * Tests the robocopy steps at three levels: the command line built from a step's properties, what
 * the program does to real folders, and the rules of the property pages. Program tests typically
 * lay out trees with Make, run the tool and compare its exit code and the resulting tree. The exit
 * code is a sum of bits, 1 for copied files, 2 for extras, 4 for mismatches and 8 for failures,
 * while 16 marks a run that was refused or stopped.
 */
#include "CopyToolsTest.h"
#include "Support/FakeTool.h"

#include <QAction>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace Ox {
namespace {

const QString Copy = "action.robocopy.copy";
const QString Move = "action.robocopy.move";
const QString Mirror = "action.robocopy.mirror";
const QString Job = "action.robocopy.job.execute";
// Ends in a comma and a blank so that further properties can be appended directly. Retries is 0 so
// that a failing copy is not tried again.
const QString Folders = "SourceDir: in, DestDir: out, Retries: 0, ";

class Robocopy : public TCopyToolsTest {
protected:
    static int ExitCode(const QString& arguments) { return RunTool("robocopy", arguments).ExitCode; }
};

TEST_F(Robocopy, BuildsCommandLinesThatItsProgramAccepts) {
    Make({"in/"});
    Write("a.rcj", "/S");
    const std::tuple<QString, QString, QString> cases[] = {
        {Copy, "", "/NP /R:0 /W:30 /S /COPY:DAT"},
        {Move, "IncludeEmptyDirs: true, ExcludeLargeFiles: true, IncludeFilesAttrib: [aHidden]",
         "/NP /R:0 /W:30 /MOVE"},
        {Move, "PreserveSourceDirTree: true, LogFile: my log, AppendToLogFile: true",
         R"(/NP /R:0 /W:30 /LOG+:"my log" /TEE /MOV)"},
        {Mirror, R"(IncludeFiles: ['*.h', ''], ExcludeFiles: [a.txt, b c.txt, /MOV], ExcludeDirs: ['obj\'])",
         R"("*.h" ""  /NP /R:0 /W:30 /XF "a.txt" "b c.txt" "/./MOV" /XD "obj" /MIR)"},
        {Job,
         "JobFiles: [a.rcj, ''], ExtraCmdLine: [/XO /XN, ''], SuppressFileDirSizes: true, "
         "DisableLoggingJobHeader: true, DisableLoggingFileNames: true, DisableLoggingDirNames: true, "
         "DisableLoggingJobSummary: true, DisplayFileTimestamps: true, SuppressFileClasses: true, "
         "VerboseOutput: true, DisplayFullPathnames: true, ReportExtraFiles: true",
         "/NP /R:0 /W:30 /XO /XN /NS /NJH /NFL /NDL /NJS /TS /NC /V /FP /X /JOB:a.rcj"},
        {Copy,
         "IncludeEmptyDirs: true, DoIncludeUsingAttrib: true, IncludeFilesAttrib: [aEncrypted, aReadOnly], "
         "ExcludeFilesAttrib: [aHidden], OnlyArchiveFilesAndClearArchiveBit: true, ExcludeJunctionPoints: true, "
         "ExcludeTaggedChanged: true, ExcludeTaggedNewer: true, ExcludeTaggedOlder: true, ExcludeTaggedExtra: true, "
         "ExcludeTaggedLonely: true, ExcludeLargeFiles: true, MaxFileSizeBytes: 4000000000, ExcludeSmallFiles: true, "
         "MinFileSizeBytes: 2, ExcludeOldFiles: true, UseMaxAgeDays: true, ExcludeNewFiles: true, "
         "MinAgeDate: 2024-01-05, ExcludeLADOldFiles: true, ExcludeLADNewFiles: true, UseMinLADDays: true, "
         "MinLADDays: 7, IncludeTaggedSame: true, IncludeTaggedTweaked: true, OnlyListFiles: true, "
         "WaitForSharesToBeDefined: true, DelayToFreeUpBandwidth: 5, CopyFlags: [cfAuditing, cfData, cfSecurity], "
         "SetAttribInCopiedFiles: [aTemporary, aSystem], TurnOffAttribInCopiedFiles: [aArchive], "
         "FATFileNames: true, FATFileTimes: true, RestartableMode: true",
         "/NP /R:0 /W:30 /S /E /IA:R /IA:E /XA:H /M /XJ /XC /XN /XO /XX /XL /MAX:4000000000 /MIN:2 /MAXAGE:0 "
         "/MINAGE:20240105 /MAXLAD:18991230 /MINLAD:7 /IS /IT /L /TBD /IPG:5 /COPY:DSU /A+:S /A+:T /A-:A /FFT /FAT /Z"}};
    for (const auto& [type, properties, switches] : cases) {
        // The case with /MOVE takes the source folder away, so it is made again before each run.
        Make({"in/"});
        const TRun run = RunStep(type, Folders + properties);
        EXPECT_THAT(run, Succeeds());
        EXPECT_THAT(run.Log, Contains("info: Calling Robocopy with command line: in out " + switches));
    }
    EXPECT_THAT(RunStep(Job, Folders), FailsWith("No Robocopy jobs have been specified"));

    // A missing folder at the root named like a switch must not turn into one and mirror the wrong folders.
    const TRun shaped = RunStep(Mirror, "SourceDir: /MIR, DestDir: out, IncludeFiles: ['*.h']");
    EXPECT_THAT(shaped.Log,
                Contains(R"(info: Calling Robocopy with command line: /./MIR out "*.h"  /NP /R:10 /W:30 /MIR)"));
    // The rewritten path names a folder that does not exist, so the program refuses the run
    // instead of mirroring.
    EXPECT_THAT(shaped, FailsWith("exit code 16"));
    EXPECT_THAT(ValidateStep(Job), ElementsAre(HasText("Source Directory: "), HasText("Destination Directory: ")));
}

TEST_F(Robocopy, JudgesTheExitCodeOfTheConfiguredProgram) {
    const TFakeTool tool("tool");
    // Points the step at the fake tool, which lets the test choose the exit code.
    AddSettings("options.ini", "[Robocopy]\nLocation=%PROJECTDIR%/tool");
    const std::pair<int, QStringList> cases[] = {
        {0, {"success: Done - No changes"}}, {3, {}}, {4, {"error: Done - Mismatches"}}, {9, {}}};
    // Codes below 4 count as success and the rest as failure. Only some codes add a "Done" line: 0
    // and 4 do, 3 and 9 do not.
    for (const auto& [code, lines] : cases) {
        tool.Play({}, code);
        const TRun run = RunStep(Mirror, R"(SourceDir: 'C:\my dir\', DestDir: 'C:\mydir\')");
        EXPECT_EQ(run.Result == TRunResult::Succeeded, code < 4);
        EXPECT_EQ(run.Log.filter("Done"), lines);
    }
    // A path with a blank needs quotes, and a backslash right before the closing quote would
    // escape it, so the first path loses its last backslash. The second has no blank and keeps it.
    EXPECT_THAT(tool.Arguments(), ElementsAre(R"(C:\my dir)", R"(C:\mydir\)", "/NP", "/R:10", "/W:30", "/MIR"));
}

TEST_F(Robocopy, ChoosesFilesAndFolders) {
    Make({"in/a.h", "in/hidden", "in/sub/b.h", "in/empty/"});
    WriteIn(2001, "in/old", "1");
    SetFileAttributes("in/hidden", faHidden);
    Link("in/link", "sub");
    // The job file covers comments on their own line and behind a value, a switch whose value
    // follows on the next line, and several names after one switch.
    Write("job.rcj", ":: Only headers\n/S\n/XD\n\tlink :: a copy\n/XF hidden old");
    // Make writes a file's own path into it, so in/a.h has 6 bytes and just meets /MAX:6, while
    // in/old with 1 byte misses /MIN:2. Two /IA switches add up instead of the last one winning.
    // The two /M cases depend on their order: the first clears the archive bits, so the second
    // finds nothing. The file hidden is not among them because setting faHidden alone took its
    // archive bit away.
    const std::pair<QString, QStringList> cases[] = {
        {"", {"a.h", "hidden", "old"}},
        {"*.H /S", {"a.h", "link/b.h", "sub/b.h"}},
        {"/E /XJ /XF *.h in/old", {"empty/", "hidden", "sub/"}},
        {"/S /XD " + Path("in/sub") + " /XF link/b.h /XA:H", {"a.h", "old"}},
        {"/IA:H /IA:R", {"hidden"}},
        {"/MIN:2 /MAX:6", {"a.h"}},
        {"/MAXAGE:30", {"a.h", "hidden"}},
        {"/MINAGE:20020101", {"old"}},
        {"/MINLAD:30", {}},
        {"/JOB:job", {"a.h", "sub/b.h"}},
        {"/M", {"a.h", "old"}},
        {"/M", {}}};
    // A new destination for each case keeps earlier copies from being skipped as already there.
    for (int number = 0; const auto& [switches, copied] : cases) {
        const QString out = "out" + QString::number(++number);
        EXPECT_EQ(ExitCode("in " + out + ' ' + switches), copied.isEmpty() ? 0 : 1);
        EXPECT_EQ(Tree(out), copied) << qPrintable(switches);
    }
}

TEST_F(Robocopy, CountsEveryFolderThatItMakesAsCopied) {
    // Four folders count, the root among them: in, a, b and empty. The first /S run makes three
    // and skips empty, and repeating it skips all four, so the order of the cases matters. With /E
    // or /MIR, empty is made as well.
    Make({"in/a/b/f.txt", "in/empty/"});
    const auto folders = [](const QString& arguments) {
        const QString output = RunTool("robocopy", arguments).Output;
        return QRegularExpression(R"(Dirs :\s+(\d+)\s+(\d+))").match(output).capturedTexts().mid(1).join(' ');
    };
    // Copied, then skipped: with /S the folders on the way to a file are made by the file, after their own visit.
    const std::pair<QString, QString> cases[] = {{"in out1 /S", "3 1"},
                                                 {"in out1 /S", "0 4"},
                                                 {"in out2 /E", "4 0"},
                                                 {"in out3 /MIR", "4 0"},
                                                 {"in/a out4 /S", "2 0"}};
    for (const auto& [arguments, counts] : cases)
        EXPECT_EQ(folders(arguments), counts) << qPrintable(arguments);
    EXPECT_THAT(Tree("out1"), ElementsAre("a/b/f.txt"));
}

TEST_F(Robocopy, CopiesByHowFilesCompare) {
    // Each name tells how the source file relates to the destination. All sources are from 2010
    // with one byte; changed differs in size, newer and older in time, tweaked only in attributes,
    // and lonely has no counterpart.
    for (const QString name : {"changed", "lonely", "newer", "older", "same", "tweaked"})
        WriteIn(2010, "in/" + name, "1");
    WriteIn(2010, "out/changed", "22");
    WriteIn(2005, "out/newer", "2");
    WriteIn(2015, "out/older", "2");
    // Same size and time but other content, so a later read shows whether the file was
    // overwritten.
    WriteIn(2010, "out/same", "2");
    WriteIn(2010, "out/tweaked", "2");
    SetFileAttributes("out/tweaked", faReadOnly);
    // /L copies nothing, so the calls can share one pair of folders. The other switches strip the
    // report down to file names, which are then joined into one line.
    const auto listed = [](const QString& switches) {
        return RunTool("robocopy", "in out /L /NJH /NJS /NDL /NS /NC " + switches).Output.remove("in/").simplified();
    };
    EXPECT_EQ(listed(""), "changed lonely newer older");
    // /XC and /XO take changed and older out of the default list, and /IS brings same in.
    EXPECT_EQ(listed("/XC /XO /IS"), "lonely newer same");
    EXPECT_EQ(listed("/XL /XN /IT"), "changed older tweaked");

    EXPECT_EQ(ExitCode("in out /IT /A+:H /LOG:log"), 1);
    // The 1 shows that tweaked was replaced although its old copy was read-only; the 2 shows that
    // same was left alone.
    EXPECT_EQ(Read("out/tweaked") + Read("out/same"), "12");
    EXPECT_EQ(GetFileAttributes("out/lonely"), faHidden | faArchive);
    EXPECT_EQ(ExitCode("in out /LOG+:log"), 0);
    // /LOG+ appends, so the log holds the starts of both runs.
    EXPECT_EQ(Read("log").count("Started"), 2);
    SetLastWriteTime("in/same", GetFileInfo("in/same").LastWriteTime + 1s);
    // /FFT compares times coarsely enough that one second makes no difference. The next run lacks
    // it and copies the file.
    EXPECT_EQ(ExitCode("in out /FFT"), 0);
    EXPECT_EQ(ExitCode("in out /COPY:D"), 1);
    // /COPY:D leaves out the time stamps, so the copy carries the time it was written instead of
    // the source's time in 2010.
    EXPECT_GT(GetFileInfo("out/same").LastWriteTime, GetFileInfo("in/same").LastWriteTime);
}

TEST_F(Robocopy, MirrorDeletesNothingExcludedOrBehindALink) {
    Make({"in/a", "in/linked/b", "out/extra", "out/gone/c", "out/part/d", "out/part/e.keep", "out/cache/f", "other/g"});
    Link("out/link", "../other");
    // The source has a real folder of this name, so the copy of b goes through the link into
    // other, where g must survive although the source lacks it.
    Link("out/linked", "../other");
    SetFileAttributes("out/extra", faReadOnly);
    const QStringList before = Tree("out");
    // Code 3 is 1 for files to copy plus 2 for extras to delete. With /L both are only reported,
    // which the comparison with the earlier tree proves.
    EXPECT_EQ(ExitCode("in out /MIR /L"), 3);
    EXPECT_EQ(ExitCode("none out /MIR"), 16);
    EXPECT_EQ(Tree("out"), before);

    EXPECT_THAT(RunStep(Mirror, Folders + "ExcludeFiles: ['*.keep'], ExcludeDirs: [in/cache], LogFile: out/log"),
                Succeeds());
    // The read-only extra, the folder gone, the file part/d and the link itself are deleted.
    // Excluding in/cache by its source path also shields the folder at the same place in the
    // destination, and the log that the run is writing there stays.
    EXPECT_THAT(Tree("out"), ElementsAre("a", "cache/f", "linked", "log", "part/e.keep"));
    EXPECT_THAT(Tree("other"), ElementsAre("b", "g"));
}

TEST_F(Robocopy, MirrorDeletesNothingWhenAPartOfTheSourceCannotBeListed) {
    Make({"out/extra", "in/a", "in/secret/b"});
    ASSERT_EQ(chmod("in/secret", 0), 0);
    QString program = JoinPath(SystemFolder(), "robocopy.exe");
    QStringList arguments = {"in", "out", "/MIR"};
    // Root lists any folder, unless it gives up the right to pass over permissions.
    if (geteuid() == 0) {
        arguments = QStringList{"--bounding-set", "-dac_override,-dac_read_search", program} + arguments;
        program = "setpriv";
    }
    // Only the failure bit is tested, because copying in/a and finding an extra may set others.
    EXPECT_EQ(RunProgram(program, arguments).ExitCode & 8, 8);
    EXPECT_TRUE(Exists("out/extra"));
    // Gives the rights back, since without them an ordinary user could neither list nor empty the
    // folder afterwards.
    chmod("in/secret", 0700);
}

TEST_F(Robocopy, CopesWithOneTreeInsideTheOther) {
    Make({"in/a", "in/sub/b"});
    // Leads back to the source root, so following it without a check would never end.
    Link("in/sub/loop", "..");
    EXPECT_EQ(ExitCode("in in/sub/out /MIR"), 1);
    // The second run finds nothing to do, so the destination is neither taken as part of the
    // source nor as an extra.
    EXPECT_EQ(ExitCode("in in/sub/out /MIR"), 0);
    EXPECT_THAT(Tree("in/sub/out"), ElementsAre("a", "sub/b"));

    Make({"top/inner/c", "top/extra"});
    // Here the source lies inside the destination. Code 3 stands for c copied and extra deleted,
    // while inner must stay although the source has no such folder.
    EXPECT_EQ(ExitCode("top/inner top /MIR"), 3);
    EXPECT_THAT(Tree("top"), ElementsAre("c", "inner/c"));
}

TEST_F(Robocopy, MovesOnlyWhatHasArrived) {
    // The file blocked meets a folder of the same name, which is a mismatch: 4, plus 1 for the
    // files that did move, gives the exit code 5.
    Make({"in/a", "in/sub/b", "in/blocked", "out/blocked/", "other/c"});
    Link("in/outside", "../other");
    // The link's target is moved in the same run, yet the copy must still hold the target's
    // content.
    Link("in/z", "a");
    EXPECT_THAT(RunStep(Move, Folders + "IncludeSubDirs: true"), FailsWith("exit code 5"));
    EXPECT_THAT(Tree("in"), ElementsAre("blocked"));
    EXPECT_THAT(Tree("out"), ElementsAre("a", "blocked/", "outside/c", "sub/b", "z"));
    EXPECT_EQ(Read("out/z"), "in/a");
    EXPECT_TRUE(Exists("other/c"));

    EXPECT_EQ(ExitCode("in kept /MOV"), 1);
    // /MOV removes the files but leaves the folders, while /MOVE below removes the folder too.
    EXPECT_TRUE(Exists("in"));
    EXPECT_EQ(ExitCode("kept in /MOVE"), 1);
    EXPECT_FALSE(Exists("kept"));
}

TEST_F(Robocopy, ReportsFailuresAndBadUsage) {
    Make({"in/a", "in/b", "out/"});
    mkfifo("out/a", 0600); // which is never replaced
    const TProgramResult result = RunTool("robocopy", "in out /MOVE /R:2 /W:0");
    // Code 9 is 8 for the failed a plus 1 for the copied b. Only b may leave the source.
    EXPECT_EQ(result.ExitCode, 9);
    EXPECT_EQ(result.Output.count("Retrying"), 2);
    EXPECT_THAT(Tree("in"), ElementsAre("a"));

    // A job that names itself would be read without end if the program did not refuse it.
    Write("self.rcj", "/JOB:self");
    // Moving with /COPY:T is refused too: without the data, the deleted source would have been the
    // only full copy.
    for (const char* arguments : {"in", "in /S", "in in", "in/a out", "in out /NOPE", "in out /R:x", "in out /XA:Q",
                                  "in out /JOB:none", "in out /JOB:self", "in out /MOV /COPY:T"})
        EXPECT_EQ(ExitCode(arguments), 16) << arguments;
}

TEST_F(Robocopy, AStopEndsTheWaitBeforeARetry) {
    Make({"in/a", "out/"});
    Link("out/a", "/dev/null");
    QProcess tool;
    // The wait of ten minutes is far longer than the 30 seconds that waitForFinished allows by
    // default, so the test passes only if the signal cuts it short.
    tool.start(JoinPath(SystemFolder(), "robocopy.exe"), {"in", "out", "/R:2", "/W:600"});
    // The output is gathered over several reads, since the word may arrive in pieces.
    for (QByteArray output; !output.contains("Retrying"); output += tool.readAllStandardOutput())
        ASSERT_TRUE(tool.waitForReadyRead());
    kill(pid_t(tool.processId()), SIGTERM);
    ASSERT_TRUE(tool.waitForFinished());
    // The program has to end by its own exit with code 16 and not die from the signal.
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 16);
    EXPECT_TRUE(tool.readAllStandardOutput().contains("ERROR: Stopped"));
}

TEST_F(Robocopy, AMirrorThatIsStoppedWhileItWritesMuchEndsAsAsked) {
    QStringList files{"in/a"};
    // The many extras keep the program busy reporting when the stop comes.
    for (int number = 0; number < 3000; ++number)
        files << QString("out/extra%1").arg(number);
    Make(files);
    StopAt = "*EXTRA File";
    const TRun run = RunStep(Mirror, Folders + "VerboseOutput: false");
    // The program's last message must still reach the log after the stop.
    EXPECT_THAT(run.Log, Contains("info: ERROR: Stopped"));
}

TEST_F(Robocopy, PagesKeepTheirRules) {
    const TOpenPages pages = OpenPages(Copy, "IncludeEmptyDirs: true, MaxFileSizeBytes: 4000000000, "
                                             "MaxLADDays: 20000000, SetAttribInCopiedFiles: [aHidden, aSystem], "
                                             "TurnOffAttribInCopiedFiles: [aHidden, aArchive]");
    // Neither limit is switched on, so the fields are disabled, yet their large values must be
    // saved unchanged.
    EXPECT_FALSE(pages.IsEnabled("spiLADOld") || pages.IsEnabled("spiLarge"));
    pages.Click("chkSubDirs");
    // Leaving out subfolders also drops IncludeEmptyDirs. An attribute named in both lists, here
    // aHidden, is removed from both.
    EXPECT_THAT(pages.Saved(),
                ElementsAre("MaxFileSizeBytes: 4000000000", "MaxLADDays: 20000000", "IncludeSubDirs: false",
                            "SetAttribInCopiedFiles: [aSystem]", "TurnOffAttribInCopiedFiles: [aArchive]"));

    const TOpenPages mirror = OpenPages(Mirror);
    mirror.Click("chkEmptyDirs");
    // The rule also works the other way: asking for empty folders switches subfolders on.
    EXPECT_THAT(mirror.Saved(), ElementsAre("IncludeSubDirs: true", "IncludeEmptyDirs: true"));
}

TEST_F(Robocopy, ADateThatWasNeverSetShowsToday) {
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const TOpenPages pages = OpenPages(Copy, "MinAgeDate: 2001-02-03");
    EXPECT_EQ(pages.Get("edtLMDOld").toDate(), QDate::currentDate());
    EXPECT_EQ(pages.Get("edtLMDNew").toDate(), QDate(2001, 2, 3));
    EXPECT_THAT(pages.Saved(), ElementsAre("MinAgeDate: 2001-02-03"));
    // What is shown is what runs once the limit is on.
    pages.Click("chkLMDOld");
    pages.Click("rbLMDOldDate");
    EXPECT_THAT(pages.Saved(), ElementsAre("ExcludeOldFiles: true", "MaxAgeDate: " + today, "MinAgeDate: 2001-02-03"));
}

TEST_F(Robocopy, ListPagesOfferWhatTheirListsHold) {
    const TOpenPages copy = OpenPages(Copy);
    const TOpenPages job = OpenPages(Job);
    const auto page = [](const TOpenPages& pages, const QString& name) {
        for (const auto& page : pages.Container.Pages())
            if (page->objectName() == name)
                return TFormDriver(*page);
        // Throwing makes a misspelled page name fail with a clear message.
        throw EOxError("There is no page " + name);
    };
    const std::tuple<TFormDriver, QStringList, QString> cases[] = {
        {page(job, "RobocopyJobFilesFrame"), {"menuFiles"}, "Job Files (*.rcj)|*.rcj"},
        {page(copy, "IncludeFiles"), {"menuFiles", "menuOther"}, "*.*"},
        {page(copy, "ExcludeFiles"), {"menuFiles", "menuOther"}, "*.*"},
        {page(copy, "ExcludeDirs"), {"menuFolder", "menuOther"}, {}}};
    for (const auto& [driver, enabled, filter] : cases) {
        driver.Click("btnAdd");
        QStringList offered;
        for (const QString command : {"menuFiles", "menuFolder", "menuOther"})
            if (driver.Find<QAction>(command).isEnabled())
                offered << command;
        EXPECT_EQ(offered, enabled);
        // The page for folders offers no file dialog, so it has no filter to compare.
        if (enabled.contains("menuFiles")) {
            Dialogs.Answers = {"a.rcj"};
            driver.Click("menuFiles");
            EXPECT_EQ(Dialogs.Requests.back().Filter, filter);
        }
    }
    Dialogs.Answers = {"obj"};
    page(copy, "ExcludeDirs").Click("menuFolder");
    // The loop above added a.rcj to both file lists of this step, and a chosen folder is stored
    // with a slash at its end.
    EXPECT_THAT(copy.Saved(), ElementsAre("IncludeFiles: [a.rcj]", "ExcludeFiles: [a.rcj]", "ExcludeDirs: [obj/]"));
}

} // namespace
} // namespace Ox

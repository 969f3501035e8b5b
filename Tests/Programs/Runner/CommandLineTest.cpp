#include "Platform/System/Settings.h"
#include "Support/FolderTest.h"

#include <csignal>

namespace Ox {
namespace {

class Corbello : public TFolderTest {
protected:
    Corbello() {
        Write("job/project.yaml", R"(variables: {Line: echo default, Count: {type: integer}}
steps:
  - type: action.doscmd.execute
    description: Say it
    Command: $(Line)
)");
    }

    static TProgramResult Call(const QStringList& arguments) { return RunProgram(ProgramPath("corbello"), arguments); }
};

TEST_F(Corbello, RunsInTheProjectsFolderAndLogsAsText) {
    const TProgramResult result = Call({"run", "job/project.yaml", "--set", "line=ls; exit 3"});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Output + result.Errors, "Say it\n"
                                             "  Output from sh\n"
                                             "    project.yaml\n"
                                             "  error: Program returned code  : 3\n"
                                             "  error: Step 1 (line 3) failed\n");
}

TEST_F(Corbello, KeepsTheOrderOfOutputAndErrors) {
    const TProgramResult result =
        Call({"run", "job/project.yaml", "--set", "Line=for i in 1 2 3; do echo out$i; echo err$i >&2; done"});
    EXPECT_EQ(result.Output, "Say it\n"
                             "  Output from sh\n"
                             "    out1\n    err1\n    out2\n    err2\n    out3\n    err3\n");
}

TEST_F(Corbello, LogsOneJsonObjectALine) {
    const TProgramResult result = Call({"run", "--log", "json", "job/project.yaml", "--set", "Line=printf '\\377\"'"});
    QStringList events;
    for (const QString& line : result.Output.split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
        events << object["event"].toString() + ' ' + object["status"].toString() + object["text"].toString();
    }
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_THAT(events,
                ElementsAre("step started", "group started", "message \uFFFD\"", "group ended", "step succeeded"));
}

TEST_F(Corbello, BadUsageOrABadProjectRunsNothing) {
    Write("invalid.yaml", "steps:\n- {type: action.doscmd.execute, Command: touch ran}\n- type: action.files.copy");
    const std::pair<QStringList, const char*> cases[] = {
        {{}, "usage:"},
        {{"rnu"}, "did you mean \"run\"?"},
        {{"run"}, "no project"},
        {{"run", "missing.yaml"}, "missing.yaml: No such file"},
        {{"run", "job/project.yaml", "--log", "xml"}, "unknown log format"},
        {{"run", "job/project.yaml", "--set", "Count=x"}, "is not an integer"},
        {{"run", "job/project.yaml", "--frobnicate"}, "frobnicate"},
        {{"run", "invalid.yaml"}, "invalid.yaml:3: step 2 (action.files.copy): Target: "},
        {{"check", "invalid.yaml"}, "File Spec: The file spec has not been set"},
        {{"actions", "action.files.cpoy"}, "did you mean \"action.files.copy\"?"},
    };
    for (const auto& [arguments, message] : cases) {
        const TProgramResult result = Call(arguments);
        EXPECT_EQ(result.ExitCode, 2) << message;
        EXPECT_THAT(result.Errors, HasText(message));
    }
    EXPECT_FALSE(Exists("ran"));
    EXPECT_EQ(Call({"check", "job/project.yaml"}).ExitCode, 0);
}

TEST_F(Corbello, DescribesActionsAsJson) {
    const QJsonValue move =
        QJsonDocument::fromJson(Call({"actions", "--json", "action.files.move"}).Output.toUtf8())[0];
    EXPECT_EQ(move["name"].toString(), "Move File(s)");
    EXPECT_TRUE(move["offered"].toBool());
    EXPECT_EQ(move["properties"][5]["name"].toString(), "Overwrite");
    EXPECT_TRUE(move["properties"][5]["default"].toBool());
}

TEST_F(Corbello, AnInterruptEndsTheProgramWithItsChildren) {
    QProcess runner;
    runner.start(ProgramPath("corbello"), {"run", "job/project.yaml", "--set", "Line=sleep 100 & echo $! >pid; wait"});
    ASSERT_TRUE(WaitUntil([] { return Read("job/pid").endsWith('\n'); }));
    kill(pid_t(runner.processId()), SIGINT);
    ASSERT_TRUE(runner.waitForFinished());
    EXPECT_EQ(runner.exitCode(), 130);
    const QByteArray status = Read("/proc/" + Read("job/pid").trimmed() + "/status");
    EXPECT_TRUE(status == "<missing>" || status.contains("zombie")) << status.constData();
}

TEST_F(Corbello, AMovedTreeRunsAndNamesAPackageThatDoesNotLoad) {
    Make({"tree/bin/", "tree/lib/"});
    RunProgram("cp", {ProgramPath("corbello"), "tree/bin"});
    RunProgram("cp", {"-rs", LibraryFolder(), "tree/lib"});
    EXPECT_EQ(RunProgram("tree/bin/corbello", {"run", "job/project.yaml"}).ExitCode, 0);

    Write("tree/lib/corbello/packages/libBroken.so", "no library");
    const TProgramResult result = RunProgram("tree/bin/corbello", {"run", "job/project.yaml"});
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_THAT(result.Errors, HasText("The package libBroken.so does not load"));
}

} // namespace
} // namespace Ox

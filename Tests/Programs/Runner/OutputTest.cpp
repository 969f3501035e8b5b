// A log that goes to a file or a pipe is written in large pieces, and still line by line as a reader waits for it.

#include "Support/FolderTest.h"

#include <QProcess>

namespace Ox {
namespace {

class Output : public TFolderTest {};

TEST_F(Output, APipeGetsEachLineWhileTheStepStillRuns) {
    Write("slow.yaml", "steps:\n- {type: action.doscmd.execute, Command: 'echo first; sleep 30'}\n");
    QProcess runner;
    runner.start(ProgramPath("corbello"), {"run", "slow.yaml"});
    QByteArray output;
    EXPECT_TRUE(WaitUntil([&] {
        runner.waitForReadyRead(10);
        output += runner.readAllStandardOutput();
        return output.contains("first");
    })) << output.constData();
    runner.kill();
    runner.waitForFinished();
}

TEST_F(Output, WhatWasWrittenLastIsThereAfterTheRun) {
    Write("many.yaml", "steps:\n" +
                           QByteArray("- {type: action.variables.logvalues, VariablesToLog: [Name]}\n").repeated(1000) +
                           "variables: {Name: last}\n");
    const TProgramResult result = RunProgram(ProgramPath("corbello"), {"run", "many.yaml"});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Output.count("  Name = last\n"), 1000);
    EXPECT_TRUE(result.Output.endsWith("  Success\n"));
}

TEST_F(Output, ALongLogGoesToAPipeInLargePieces) {
    Write("many.yaml", "steps:\n" +
                           QByteArray("- {type: action.variables.logvalues, VariablesToLog: [Name]}\n").repeated(1000) +
                           "variables: {Name: last}\n");
    // strace counts the writes; the leak sanitizer of an address sanitizer build cannot work under a tracer.
    const TProgramResult traced =
        RunProgram("strace", {"-f", "-o", "trace", "-e", "trace=write", "-E", "ASAN_OPTIONS=detect_leaks=0",
                              ProgramPath("corbello"), "run", "many.yaml"});
    ASSERT_EQ(traced.ExitCode, 0) << qPrintable(traced.Errors);
    EXPECT_EQ(traced.Output.count("  Name = last\n"), 1000);
    // The first lines go out one by one, the rest a moment after they come, many at a time.
    EXPECT_LT(Read("trace").count("write(1,"), 200) << Read("trace").constData();
}

} // namespace
} // namespace Ox

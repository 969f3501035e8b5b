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

} // namespace
} // namespace Ox

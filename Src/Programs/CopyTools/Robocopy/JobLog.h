#pragma once

#include "Programs/CopyTools/Engine/Report.h"
#include "Settings.h"

namespace Ox {

/// What became of the folders, the files or the bytes of a run.
struct TTally {
    qint64 Copied = 0;
    qint64 Skipped = 0;
    qint64 Mismatched = 0;
    qint64 Extra = 0;
};

struct TTotals {
    TTally Folders;
    TTally Files;
    TTally Bytes;
    qint64 Failures = 0;

    int ExitCode() const;
};

constexpr int FatalExitCode = 16;

/// Words the lines of a run as the output switches ask.
class TJobLog {
public:
    TJobLog(const TRobocopySettings& settings, TReport& report) : FSettings(settings), FReport(report) {}

    void Header();
    void Folder(const QString& tag, const QString& path);
    void File(const QString& tag, const TFileEntry& file, bool withPath = false);
    void Summary(const TTotals& totals);

private:
    QString Tag(const QString& tag) const;

    const TRobocopySettings& FSettings;
    TReport& FReport;
};

} // namespace Ox

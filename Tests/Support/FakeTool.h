#pragma once

#include <QStringList>

namespace Ox {

/// A program that records how it was called, and plays back an output and an exit code.
class TFakeTool {
public:
    /// Puts the program at a system path. It starts out silent and successful.
    explicit TFakeTool(const QString& path);

    /// Absolute.
    const QString& Path() const { return FPath; }
    /// `alsoRun` is a shell command for each call, which may read the arguments, or write what the real tool would.
    void Play(const QByteArray& output, int exitCode = 0, const QByteArray& alsoRun = {}) const;

    /// The arguments of each call so far.
    QList<QStringList> Calls() const;
    /// Those of the last call; {"<not called>"} when there was none.
    QStringList Arguments() const;
    /// Where the last call started.
    QString StartFolder() const;

private:
    QString FPath;
    QString FRecords;
};

} // namespace Ox

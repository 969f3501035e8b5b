/*
 * Carries the choices of one run from the reader to the job and its log, which keep references, so
 * the settings must outlive both. The defaults describe a run without switches: one folder, with
 * data, attributes and times, and no retries. Implied flags are already set when the reader
 * returns, so code may test Subfolders without also testing Mirror.
 */
#pragma once

#include "Selection.h"

namespace Ox {

/// What the command line and its job files ask of robocopy.
struct TRobocopySettings {
    QString Source;
    QString Destination;
    TSelection Selection;

    bool Subfolders = false;
    bool EmptyFolders = false;
    bool Mirror = false;
    bool MoveFiles = false;
    bool MoveFolders = false;
    bool OnlyList = false;
    bool OnlyArchiveAndClear = false;

    bool ExcludeChanged = false;
    bool ExcludeNewer = false;
    bool ExcludeOlder = false;
    bool ExcludeExtra = false;
    bool ExcludeLonely = false;
    bool IncludeSame = false;
    bool IncludeTweaked = false;
    bool CoarseTimes = false;

    // "/COPY:" sets these three together.
    bool CopyData = true;
    bool CopyAttributes = true;
    bool CopyTimes = true;
    TFileAttributes AddedAttributes = 0;
    TFileAttributes RemovedAttributes = 0;
    qint64 Retries = 0;
    // The reader keeps this within the range of an int.
    qint64 RetryWaitSeconds = 30;

    QString LogFile;
    bool AppendToLog = false;
    bool AlsoToConsole = false;
    bool ReportAllExtras = false;
    bool Verbose = false;
    bool ShowTimes = false;
    bool ShowFullPaths = false;
    bool HideClasses = false;
    bool HideSizes = false;
    bool HideFolders = false;
    bool HideFiles = false;
    bool HideHeader = false;
    bool HideSummary = false;

    /// The arguments besides the two folders, as given.
    QStringList Options;
};

/// Throws EOxError.
TRobocopySettings ReadRobocopySettings(QStringList arguments);

} // namespace Ox

#pragma once

#include "Platform/System/Files.h"

#include <QStringList>

namespace Ox {

/// What the command line asks of xcopy.
struct TXCopySettings {
    /// Throws EOxError.
    explicit TXCopySettings(QStringList arguments);

    /// Whether a line of the exclude list is part of the absolute path, which for a folder ends in a delimiter.
    bool IsExcluded(const QString& path) const;

    QString SourceFolder;
    QString Pattern = "*";
    QString Destination;
    bool Subfolders = false;
    bool EmptyFolders = false;
    bool OnlyFolders = false;
    bool OnlyList = false;
    bool OnlyArchive = false;
    bool ClearArchive = false;
    bool Hidden = false;
    bool ReplaceReadOnly = false;
    bool KeepReadOnly = false;
    bool OnlyExisting = false;
    bool OnlyNewer = false;
    TFileTime ChangedSince = TFileTime::min();
    bool GoOnAfterErrors = false;
    bool Verify = false;
    bool Quiet = false;
    bool FullNames = false;

private:
    void SetSource(const QString& source);
    bool SetChangedSince(const QString& date);
    void ReadExcludeList(const QString& file);
    static QString InSystemSpelling(const QString& line);

    /// With "/" as their delimiter.
    QStringList FExcluded;
};

} // namespace Ox

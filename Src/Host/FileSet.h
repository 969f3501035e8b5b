#pragma once

#include <QStringList>

#include <optional>

namespace Ox {

class TOxAction;

/// A named selection of the files below a folder. In its patterns, "**" stands for any number of folders.
/// The list is made when a step first asks for it, with that step's variables, and is kept until it is refreshed.
class TFileSet {
public:
    QString Name;
    /// The project's folder when empty.
    QString Base;
    /// Every file when empty.
    QStringList Include;
    QStringList Exclude;

    /// Absolute, without a trailing delimiter.
    QString BaseDirectory(const TOxAction& action) const;
    /// Full paths; the files of a folder come before those of its subfolders.
    const QStringList& Files(const TOxAction& action);
    qint64 TotalSize(const TOxAction& action);
    void Refresh(const TOxAction& action);

private:
    std::optional<QStringList> FFiles;
    qint64 FTotalSize = 0;
};

} // namespace Ox

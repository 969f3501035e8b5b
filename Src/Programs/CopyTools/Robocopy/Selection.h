#pragma once

#include "Platform/System/Listing.h"

#include <QStringList>

#include <limits>

namespace Ox {

/// Names and paths, both with or without wildcards.
class TNameList {
public:
    /// A path stands for the same place in each of the trees at `roots`.
    void Add(const QString& entry, const QStringList& roots);

    bool IsEmpty() const { return FIsEmpty; }
    /// `folder` is the path of the entry's folder from the root of its tree.
    bool Matches(const QString& folder, const QString& name) const;

private:
    QStringList FNames;
    /// From the root, with "/" as their delimiter.
    QStringList FPaths;
    bool FIsEmpty = true;
};

template <class TValue>
struct TRange {
    TValue Least;
    TValue Most;

    bool Holds(const TValue& value) const { return Least <= value && value <= Most; }
    bool operator==(const TRange&) const = default;
};

/// Which files and folders a run is about. It neither copies nor deletes any other.
struct TSelection {
    static constexpr TRange<TFileTime> AnyTime{TFileTime::min(), TFileTime::max()};

    /// Reads what it needs of the file through `paths`.
    bool TakesFile(const QString& folder, const TFileEntry& file) const;
    bool TakesFolder(const QString& parent, const TFileEntry& folder) const;

    TNameList Files;
    TNameList ExcludedFiles;
    TNameList ExcludedFolders;
    bool ExcludeLinks = false;
    /// When set, a file must have one of these.
    std::optional<TFileAttributes> WantedAttributes;
    TFileAttributes ExcludedAttributes = 0;
    TRange<qint64> Size{0, std::numeric_limits<qint64>::max()};
    TRange<TFileTime> WriteTime = AnyTime;
    TRange<TFileTime> AccessTime = AnyTime;

private:
    bool TakesAttributesOf(const TFileEntry& file) const;
};

} // namespace Ox

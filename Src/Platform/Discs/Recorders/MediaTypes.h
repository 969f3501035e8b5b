#pragma once

#include <QString>

#include <optional>

namespace Ox {

/// In the order of IMAPI's physical media types.
enum class TMediaType {
    Unknown,
    CdRom,
    CdR,
    CdRw,
    DvdRom,
    DvdRam,
    DvdPlusR,
    DvdPlusRw,
    DvdPlusRDual,
    DvdR,
    DvdRw,
    DvdRDual,
    Disk,
    DvdPlusRwDual,
    HdDvdRom,
    HdDvdR,
    HdDvdRam,
    BdRom,
    BdR,
    BdRe,
};

struct TMediaKind {
    enum class TAccess { ReadOnly, WriteOnce, Rewritable };

    TMediaType Type;
    /// As the user reads it.
    const char* Name;
    /// As it is printed on a box.
    const char* ShortName;
    TAccess Access;
    /// Of the usual disc of this type.
    qint64 Blocks;
};

/// That of TMediaType::Unknown for a value outside the enumeration.
const TMediaKind& KindOf(TMediaType type);
/// By either name, ignoring case.
std::optional<TMediaType> FindMediaType(const QString& name);

} // namespace Ox

/*
 * Holds one table of media types, from which KindOf takes a type's names, access and size, and
 * FindMediaType finds a type by name.
 */
#include "MediaTypes.h"

#include "Platform/System/Strings.h"

namespace Ox {
namespace {

using enum TMediaType;
using enum TMediaKind::TAccess;

// Capacities in blocks, shared by the types of the same format; a dual-layer type has its own.
constexpr qint64 Cd = 359'847, Dvd = 2'295'104, DvdDual = 4'173'824, HdDvd = 7'361'536, Bd = 12'219'392;
constexpr qint64 Unlimited = 0x7FFF'FFF0;

// The row for Unknown has to stay first, because KindOf falls back to it by position.
constexpr TMediaKind Kinds[] = {
    {Unknown, "Unknown Media Type", "Unknown", ReadOnly, 0},
    {CdRom, "CD-ROM", "CD-ROM", ReadOnly, Cd},
    {CdR, "CD-R", "CD-R", WriteOnce, Cd},
    {CdRw, "CD-RW", "CD-RW", Rewritable, Cd},
    {DvdRom, "DVD ROM", "DVD-ROM", ReadOnly, Dvd},
    {DvdRam, "DVD-RAM", "DVD-RAM", Rewritable, Dvd},
    {DvdPlusR, "DVD+R", "DVD+R", WriteOnce, Dvd},
    {DvdPlusRw, "DVD+RW", "DVD+RW", Rewritable, Dvd},
    {DvdPlusRDual, "DVD+R Dual Layer", "DVD+R DL", WriteOnce, DvdDual},
    {DvdR, "DVD-R", "DVD-R", WriteOnce, Dvd},
    {DvdRw, "DVD-RW", "DVD-RW", Rewritable, Dvd},
    {DvdRDual, "DVD-R Dual Layer", "DVD-R DL", WriteOnce, DvdDual},
    {Disk, "Disk", "Disk", Rewritable, Unlimited},
    {DvdPlusRwDual, "DVD+RW DL", "DVD+RW DL", Rewritable, DvdDual},
    {HdDvdRom, "HD DVD-ROM", "HD DVD-ROM", ReadOnly, HdDvd},
    {HdDvdR, "HD DVD-R", "HD DVD-R", WriteOnce, HdDvd},
    {HdDvdRam, "HD DVD-RAM", "HD DVD-RAM", Rewritable, HdDvd},
    {BdRom, "Blu-ray DVD (BD-ROM)", "BD-ROM", ReadOnly, Bd},
    {BdR, "Blu-ray media", "BD-R", WriteOnce, Bd},
    {BdRe, "Blu-ray Rewritable media", "BD-RE", Rewritable, Bd},
};

} // namespace

const TMediaKind& KindOf(TMediaType type) {
    const auto* found = std::ranges::find(Kinds, type, &TMediaKind::Type);
    return found != std::end(Kinds) ? *found : Kinds[0];
}

// Compares both names row by row, and the first match wins. "dvd-rom" matches the short name of
// DvdRom and "dvd rom" its long one, so both give the same type; an unlisted name gives nothing,
// not Unknown.
std::optional<TMediaType> FindMediaType(const QString& name) {
    for (const TMediaKind& kind : Kinds)
        if (SameText(name, QString(kind.Name)) || SameText(name, QString(kind.ShortName)))
            return kind.Type;
    return std::nullopt;
}

} // namespace Ox

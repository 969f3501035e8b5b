#include "VolumeHead.h"

#include <QtEndian>

namespace Ox::VolumeHead {
namespace {

constexpr qint64 FirstDescriptor = 16;
/// Of the volume's size in a primary or supplementary descriptor, where it stands in both byte orders.
constexpr qsizetype SizeOffset = 80;

enum TDescriptorType : char { Primary = 1, Supplementary = 2 };

bool IsIso9660(const QByteArray& descriptor) {
    return descriptor.mid(1, 5) == "CD001";
}

bool IsUdf(const QByteArray& descriptor) {
    return QByteArrayList{"BEA01", "NSR02", "NSR03", "TEA01"}.contains(descriptor.mid(1, 5));
}

QByteArrayList DescriptorsOf(const QByteArray& head) {
    QByteArrayList descriptors;
    for (qint64 block = FirstDescriptor; (block + 1) * DiscBlockSize <= head.size(); ++block) {
        const QByteArray descriptor = head.mid(block * DiscBlockSize, DiscBlockSize);
        if (!IsIso9660(descriptor) && !IsUdf(descriptor))
            break;
        descriptors << descriptor;
    }
    return descriptors;
}

/// What follows the descriptors stays, because it may be the content of a file.
void ReplaceDescriptors(QByteArray& head, const QByteArrayList& descriptors) {
    const qsizetype length = std::max(DescriptorsOf(head).size(), descriptors.size()) * DiscBlockSize;
    head.replace(FirstDescriptor * DiscBlockSize, length, descriptors.join().leftJustified(length, '\0'));
}

} // namespace

bool HasFileSystem(const QByteArray& head) {
    return !DescriptorsOf(head).isEmpty();
}

std::optional<qint64> VolumeBlocks(const QByteArray& head) {
    for (const QByteArray& descriptor : DescriptorsOf(head))
        if (IsIso9660(descriptor) && descriptor[0] == Primary)
            return qFromLittleEndian<quint32>(descriptor.data() + SizeOffset);
    return std::nullopt;
}

bool IsUdfAnchor(const QByteArray& block) {
    // A descriptor tag: its kind (2 for the anchor), a checksum of its other bytes and the block that it stands in.
    constexpr quint16 AnchorTag = 2;
    constexpr qsizetype TagSize = 16, ChecksumAt = 4, LocationAt = 12;
    if (block.size() < TagSize || qFromLittleEndian<quint16>(block.data()) != AnchorTag ||
        qFromLittleEndian<quint32>(block.data() + LocationAt) != UdfAnchorBlock)
        return false;
    quint8 checksum = 0;
    for (qsizetype i = 0; i < TagSize; ++i)
        checksum += i == ChecksumAt ? 0 : quint8(block[i]);
    return checksum == quint8(block[ChecksumAt]);
}

void KeepOnlyUdf(QByteArray& head) {
    QByteArrayList descriptors = DescriptorsOf(head);
    descriptors.removeIf(IsIso9660);
    ReplaceDescriptors(head, descriptors);
}

void PointToSession(QByteArray& head, const QByteArray& sessionHead, qint64 endBlock) {
    QByteArrayList descriptors = DescriptorsOf(sessionHead);
    for (QByteArray& descriptor : descriptors) {
        if (descriptor.at(0) == Primary || descriptor.at(0) == Supplementary) {
            qToLittleEndian(quint32(endBlock), descriptor.data() + SizeOffset);
            qToBigEndian(quint32(endBlock), descriptor.data() + SizeOffset + sizeof(quint32));
        }
    }
    ReplaceDescriptors(head, descriptors);
}

} // namespace Ox::VolumeHead

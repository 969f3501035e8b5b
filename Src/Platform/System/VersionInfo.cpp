#include "VersionInfo.h"

#include "FileIO.h"

#include <QtEndian>

namespace Ox {
namespace {

/// The file is no executable, lacks the resource, or points outside itself.
struct ENoVersionBlock {};

void Require(bool condition) {
    if (!condition)
        throw ENoVersionBlock();
}

template <class TNumber>
qint64 NumberAt(QByteArrayView bytes, qint64 offset) {
    Require(offset + qint64(sizeof(TNumber)) <= bytes.size());
    return qFromLittleEndian<TNumber>(bytes.data() + offset);
}
constexpr auto WordAt = NumberAt<quint16>;
constexpr auto DwordAt = NumberAt<quint32>;

/// Finds the version resource in a PE file, reading only the few pieces that lead to it.
class TExecutable {
public:
    explicit TExecutable(const QString& path) : FFile(path) {
        constexpr int dosHeaderSize = 64, peOffsetAt = 60;
        const QByteArray dosHeader = ReadAt(0, dosHeaderSize);
        Require(dosHeader.startsWith("MZ"));

        constexpr int peHeaderSize = 24, sectionCountAt = 6, optionalSizeAt = 20;
        const qint64 peOffset = DwordAt(dosHeader, peOffsetAt);
        const QByteArray peHeader = ReadAt(peOffset, peHeaderSize);
        Require(peHeader.startsWith(QByteArrayView("PE\0\0", 4)));

        const QByteArray optional = ReadAt(peOffset + peHeaderSize, WordAt(peHeader, optionalSizeAt));
        FResources = ResourceAddress(optional);
        FSections = ReadAt(peOffset + peHeaderSize + optional.size(), WordAt(peHeader, sectionCountAt) * SectionSize);
    }

    /// The resource tree has three levels: type, name and language.
    QByteArray VersionResource() {
        constexpr int versionType = 16, longestBlock = 0xFFFF;
        const qint64 leaf = Descend(Descend(Descend(0, versionType)));
        const QByteArray data = ReadAddress(FResources + leaf, 8);
        return ReadAddress(DwordAt(data, 0), std::min<qint64>(DwordAt(data, 4), longestBlock));
    }

private:
    static constexpr int SectionSize = 40;

    static qint64 ResourceAddress(QByteArrayView optionalHeader) {
        constexpr int magic32 = 0x10B, magic64 = 0x20B, resourceDirectory = 2, directorySize = 8;
        const qint64 magic = WordAt(optionalHeader, 0);
        Require(magic == magic32 || magic == magic64);
        const int directoriesAt = magic == magic32 ? 96 : 112;
        Require(DwordAt(optionalHeader, directoriesAt - 4) > resourceDirectory);
        return DwordAt(optionalHeader, directoriesAt + resourceDirectory * directorySize);
    }

    /// Where an entry of a resource directory leads: the one with `id`, or else the first.
    qint64 Descend(qint64 directory, std::optional<int> id = {}) {
        constexpr int headerSize = 16, namedCountAt = 12, idCountAt = 14, entrySize = 8, offsetBits = 0x7FFFFFFF;
        const QByteArray header = ReadAddress(FResources + directory, headerSize);
        const qint64 count = WordAt(header, namedCountAt) + WordAt(header, idCountAt);
        const QByteArray entries = ReadAddress(FResources + directory + headerSize, count * entrySize);
        for (qint64 entry = 0; entry < entries.size(); entry += entrySize)
            if (!id || DwordAt(entries, entry) == *id)
                return DwordAt(entries, entry + 4) & offsetBits;
        throw ENoVersionBlock();
    }

    /// Reads at an address of the loaded image.
    QByteArray ReadAddress(qint64 address, qint64 size) {
        constexpr int addressAt = 12, storedSizeAt = 16, offsetAt = 20;
        for (qint64 section = 0; section < FSections.size(); section += SectionSize) {
            const qint64 inside = address - DwordAt(FSections, section + addressAt);
            if (inside >= 0 && inside < DwordAt(FSections, section + storedSizeAt))
                return ReadAt(DwordAt(FSections, section + offsetAt) + inside, size);
        }
        throw ENoVersionBlock();
    }

    QByteArray ReadAt(qint64 offset, qint64 size) {
        Require(offset + size <= FFile.Size());
        QByteArray bytes(size, Qt::Uninitialized);
        FFile.Seek(offset);
        Require(FFile.Read({bytes.data(), size_t(size)}) == size);
        return bytes;
    }

    TInputFile FFile;
    QByteArray FSections;
    qint64 FResources = 0;
};

/// The UTF-16 text up to its NUL, or to the end of the bytes.
QString TextOf(QByteArrayView bytes) {
    QString text;
    for (qint64 at = 0; at + 1 < bytes.size() && WordAt(bytes, at) != 0; at += 2)
        text += QChar(char16_t(WordAt(bytes, at)));
    return text;
}

/// What follows the first `count` bytes, from the next multiple of four on.
QByteArrayView AlignedAfter(QByteArrayView bytes, qint64 count) {
    return bytes.sliced(std::min<qint64>((count + 3) / 4 * 4, bytes.size()));
}

/// A node of the version block: its length, the length of its value, a type, a key, the value and its children.
struct TNode {
    static constexpr int HeaderSize = 6;

    explicit TNode(QByteArrayView bytes) : Length(WordAt(bytes, 0)), ValueLength(WordAt(bytes, 2)) {
        Require(Length >= HeaderSize);
        // Some linkers count padding that the parent leaves out.
        bytes.truncate(std::min<qint64>(Length, bytes.size()));
        Require(bytes.size() >= HeaderSize);
        Key = TextOf(bytes.sliced(HeaderSize));
        Body = AlignedAfter(bytes, HeaderSize + 2 * (Key.size() + 1));
    }

    /// Tools disagree on whether a text's length counts bytes or characters, so its NUL ends it.
    QString Text() const { return ValueLength > 0 ? TextOf(Body) : QString(); }

    std::vector<TNode> Children() const {
        std::vector<TNode> children;
        for (auto rest = AlignedAfter(Body, ValueLength); rest.size() >= HeaderSize && WordAt(rest, 0) != 0;)
            rest = AlignedAfter(rest, children.emplace_back(rest).Length);
        return children;
    }

    std::vector<TNode> ChildrenOf(QStringView childKey) const {
        for (const TNode& child : Children())
            if (SameText(child.Key, childKey))
                return child.Children();
        return {};
    }

    qint64 Length;
    qint64 ValueLength;
    QString Key;
    QByteArrayView Body;
};

/// The tables of all languages, that of the first translation first.
std::vector<TNode> StringTables(const TNode& root) {
    std::vector<TNode> tables = root.ChildrenOf(u"StringFileInfo");
    for (const TNode& variable : root.ChildrenOf(u"VarFileInfo")) {
        if (variable.Key != u"Translation" || variable.Body.size() < 4)
            continue;
        const qint64 first = WordAt(variable.Body, 0) << 16 | WordAt(variable.Body, 2);
        std::ranges::stable_partition(tables, [&](const TNode& table) { return table.Key.toUInt({}, 16) == first; });
    }
    return tables;
}

QString VersionAt(QByteArrayView bytes, qint64 offset) {
    QStringList numbers;
    for (const int word : {2, 0, 6, 4})
        numbers << QString::number(WordAt(bytes, offset + word));
    return numbers.join('.');
}

} // namespace

std::optional<TVersionInfo> TVersionInfo::Read(const QString& path) {
    try {
        const QByteArray block = TExecutable(path).VersionResource();
        const TNode root(block);
        Require(root.Key == u"VS_VERSION_INFO");

        TVersionInfo info;
        for (const TNode& table : StringTables(root))
            for (const TNode& string : table.Children())
                if (const QString text = string.Text(); !text.isEmpty())
                    info.FStrings.emplace(string.Key, text);

        constexpr qint64 numbersSignature = 0xFEEF04BD, fileVersionAt = 8, productVersionAt = 16;
        if (root.ValueLength > 0 && DwordAt(root.Body, 0) == numbersSignature) {
            info.FFixedFileVersion = VersionAt(root.Body, fileVersionAt);
            info.FStrings.emplace("FileVersion", info.FFixedFileVersion);
            info.FStrings.emplace("ProductVersion", VersionAt(root.Body, productVersionAt));
        }
        return info;
    } catch (const ENoVersionBlock&) {
        return std::nullopt;
    }
}

QString TVersionInfo::Value(const QString& name) const {
    const auto found = FStrings.find(name);
    return found == FStrings.end() ? QString() : found->second;
}

} // namespace Ox

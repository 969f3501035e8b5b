// Joliet's names are those of libisofs, which writes Joliet where UDF is not beside it. Beside UDF, its writer
// genisoimage writes them, which holds no character beyond 16 bits and counts the dot among the 103 characters of a
// name; other names are the same.

#include "UdfNames.h"
#include "Platform/System/Errors.h"

#include <set>
#include <span>

namespace Ox {
namespace {

struct TEntry {
    QByteArray Key;
    QString Name;
    bool IsFolder;
};

/// The length of the UTF-8 character that `lead` begins; 0 for a byte that begins none.
qsizetype CharacterLength(uchar lead) {
    return lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
}

/// Whether the bytes begin a character that more bytes would finish.
bool BeginsCharacter(QByteArrayView bytes) {
    const auto lead = uchar(bytes.front());
    // The smallest byte that may follow the lead, so that the character is neither overlong nor a surrogate.
    const char second = lead == 0xE0 ? '\xA0' : lead == 0xF0 ? '\x90' : '\x80';
    QByteArray finished(bytes.toByteArray());
    if (finished.size() == 1)
        finished += second;
    while (finished.size() < CharacterLength(lead))
        finished += '\x80';
    return finished.isValidUtf8();
}

/// The name in 16-bit characters: "_" for each byte that is no character, and for each character beyond 16 bits. A
/// character that the name only begins at its end is left out.
QString Characters16(QByteArrayView name) {
    QString text;
    for (qsizetype i = 0; i < name.size();) {
        const qsizetype length = CharacterLength(uchar(name[i]));
        const QByteArrayView character = name.sliced(i, std::min(length, name.size() - i));
        if (length > 0 && character.size() == length && character.isValidUtf8()) {
            const QString decoded = QString::fromUtf8(character);
            text += decoded.size() == 1 ? decoded : QString('_');
            i += length;
        } else if (length > character.size() && BeginsCharacter(character)) {
            break;
        } else {
            text += '_';
            ++i;
        }
    }
    return text;
}

/// "_" for what Joliet cannot hold, and for DEL, which UDF's writer does not take.
QString Replaced(QString name) {
    for (QChar& character : name)
        if (character < u' ' || character == u'\x7F' || QStringView(u"*/:;?\\").contains(character))
            character = u'_';
    return name;
}

/// Cuts a name as libisofs cuts Joliet's, but counts the dot, as UDF's writer does: a file keeps its extension, or
/// three characters of a long one; a name that ends in a dot has none.
QString Cut(const QString& name, bool isFolder, qsizetype longest) {
    const qsizetype dot = isFolder ? -1 : name.lastIndexOf('.');
    if (dot < 0 || dot == name.size() - 1)
        return name.left(longest);
    if (name.size() <= longest)
        return name;
    const qsizetype room = longest - 1, extension = name.size() - dot - 1;
    const qsizetype kept = extension <= 3 ? extension : dot < room - 3 ? room - dot : 3;
    return name.first(room - kept) + '.' + name.sliced(dot + 1, kept);
}

/// Gives the entries of a group whose names are the same a number each, from 0 on, in the order of their own names,
/// before the extension of a file. The number has as many digits as the group needs, and a name that is taken is
/// skipped.
void Number(std::span<TEntry> group, std::set<QString>& taken, qsizetype longest) {
    for (int digits = 1; digits < 8; ++digits) {
        // Where more digits are needed, they go onto the numbered name of the group's first entry.
        const QString name = group.front().Name;
        const qsizetype dot = group.front().IsFolder ? -1 : name.lastIndexOf('.');
        const QString extension = dot < 0 ? QString() : name.sliced(dot + 1);
        const qsizetype dotted = extension.isEmpty() ? 0 : extension.size() + 1;
        const qsizetype room = std::max<qsizetype>(longest - dotted - digits, 1);
        const QString stem = (dot < 0 ? name : name.first(dot)).left(room);
        const auto numbered = [&](int number) {
            return stem + QString("%1").arg(number, digits, 10, QChar('0')) +
                   (extension.isEmpty() ? QString() : '.' + extension);
        };
        int number = 0, end = 1;
        for (int digit = 0; digit < digits; ++digit)
            end *= 10;
        bool numberedAll = true;
        for (TEntry& entry : group) {
            while (number < end && taken.contains(numbered(number)))
                ++number;
            if (number == end) {
                numberedAll = false;
                break;
            }
            entry.Name = numbered(number++);
            taken.insert(entry.Name);
        }
        if (numberedAll)
            return;
    }
    throw EOxError("Too many names in a folder of the image come out the same as " + group.front().Name);
}

} // namespace

std::map<QByteArray, QByteArray> UdfNamesIn(const TImageNode& folder, qsizetype longest) {
    std::vector<TEntry> entries;
    for (const auto& [key, child] : folder.Children)
        entries.push_back({key, Cut(Replaced(Characters16(key)), child->IsFolder, longest), child->IsFolder});
    // The entries are in the order of their own names, and stay so among those that come out the same.
    std::ranges::stable_sort(entries, {}, &TEntry::Name);
    std::set<QString> taken;
    for (const TEntry& entry : entries)
        taken.insert(entry.Name);
    for (auto first = entries.begin(); first != entries.end();) {
        const QString name = first->Name;
        const auto last = std::find_if(first, entries.end(), [&](const TEntry& entry) { return entry.Name != name; });
        if (last - first > 1)
            Number({first, last}, taken, longest);
        first = last;
    }

    std::map<QByteArray, QByteArray> names;
    for (const TEntry& entry : entries)
        names.emplace(entry.Key, entry.Name.toUtf8());
    return names;
}

} // namespace Ox

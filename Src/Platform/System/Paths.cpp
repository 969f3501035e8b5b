#include "Paths.h"

#include "Errors.h"
#include "IniFile.h"
#include "Posix.h"
#include "Settings.h"
#include "Strings.h"

#include <QStringBuilder>
#include <QVarLengthArray>

#include <filesystem>
#include <unistd.h>

namespace Ox {
namespace {

bool HasDriveLetter(QStringView path) {
    return path.size() >= 2 && path[1] == ':' && path[0].unicode() < 128 && path[0].isLetter();
}

/// "C:", the folder that is current on drive C, which a name follows without a delimiter.
bool IsBareDrive(QStringView path) {
    return path.size() == 2 && HasDriveLetter(path);
}

/// "C:\\in": from the drive's root.
bool HasDrive(QStringView path) {
    return HasDriveLetter(path) && path.size() > 2 && IsPathDelimiter(path[2]);
}

/// "\\server\share" names a share of the network, which only Windows reaches. "//" is the system's own root.
bool IsNetworkPath(QStringView path) {
    return path.size() >= 2 && IsPathDelimiter(path[0]) && IsPathDelimiter(path[1]) &&
           (path[0] == '\\' || path[1] == '\\');
}

/// "\\" without "/" after it: the root of the drive that the current folder lies on.
bool IsRootRelative(QStringView path) {
    return !path.isEmpty() && path[0] == '\\' && !IsNetworkPath(path);
}

/// "\\server\share\" of a network path, so that "." and ".." never lead out of the share.
qsizetype NetworkRootLength(QStringView path) {
    qsizetype end = 2;
    for (int part = 0; part < 2 && end < path.size(); ++part) {
        while (end < path.size() && !IsPathDelimiter(path[end]))
            ++end;
        end += end < path.size() ? 1 : 0;
    }
    return end;
}

qsizetype RootLength(QStringView path) {
    if (HasDrive(path))
        return 3;
    if (IsDriveRelative(path))
        return 2;
    if (IsNetworkPath(path))
        return NetworkRootLength(path);
    return !path.isEmpty() && IsPathDelimiter(path[0]) ? 1 : 0;
}

qsizetype LastDelimiter(QStringView path) {
    return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}

qsizetype NameStart(QStringView path) {
    return std::max(LastDelimiter(path) + 1, RootLength(path));
}

/// The names in a path without a root, with "." and ".." resolved.
QStringList ResolvedNames(QString path) {
    QStringList names;
    for (const QString& name : path.replace('\\', '/').split('/', Qt::SkipEmptyParts)) {
        if (name == ".." && !names.isEmpty())
            names.removeLast();
        else if (name != "." && name != "..")
            names << name;
    }
    return names;
}

/// Whether the system path `path` is `folder` or lies below it.
bool IsAtOrBelow(const QString& folder, const QString& path) {
    const QStringList outer = ResolvedNames(folder);
    return std::ranges::mismatch(outer, ResolvedNames(path)).in1 == outer.end();
}

struct TDrive {
    QChar Letter;
    QString Folder;
};

/// The drive that the current folder lies on: the mapped drive nearest to it, else drive C.
TDrive CurrentDrive() {
    const QString current = GetCurrentDir();
    TDrive nearest{'C', DriveFolder('C').value_or("/")};
    qsizetype nearestDepth = -1;
    for (const TNameValue& drive : HostSettings()->ReadSectionValues("Drives")) {
        const qsizetype depth = ResolvedNames(drive.Value).size();
        if (drive.Name.size() == 1 && IsAtOrBelow(drive.Value, current) && depth > nearestDepth) {
            nearest = {drive.Name[0].toUpper(), drive.Value};
            nearestDepth = depth;
        }
    }
    return nearest;
}

/// `rest` below the folder of a drive as Windows reads it: ".." at the drive's root stays at that root, so that no path
/// on a drive leads out of the folder that the drive maps to.
QString BelowDriveRoot(const QString& driveFolder, const QString& rest) {
    QString below = ResolvedNames(rest).join('/');
    if (!below.isEmpty() && IsPathDelimiter(rest.back()))
        below += '/';
    return JoinPath(driveFolder, below);
}

/// "X:name" as Windows reads it: from the current folder when that lies on drive X, else from the drive's root. "X:"
/// alone is that folder.
QString FromDriveRelative(const QString& path) {
    const TDrive current = CurrentDrive();
    const QString folder = GetCurrentDir();
    const bool isCurrent = current.Letter == path[0].toUpper() && IsAtOrBelow(current.Folder, folder);
    if (!isCurrent)
        return path.first(2) + '\\' + path.mid(2);
    if (path.size() == 2)
        return folder;
    const QString belowRoot = ResolvedNames(folder).mid(ResolvedNames(current.Folder).size()).join('/');
    return BelowDriveRoot(current.Folder, JoinPath(belowRoot, path.mid(2)));
}

/// The path with the folder of its drive in place of a drive letter or a leading "\\". Throws EOSError for a drive
/// that the settings lack and for a path of the network.
QString OnSystemRoot(const QString& path) {
    if (IsNetworkPath(path))
        throw EOSError(TErrorCode::BadNetPath, path, "The network path was not found.");
    if (IsRootRelative(path))
        return BelowDriveRoot(CurrentDrive().Folder, path.mid(1));
    if (IsDriveRelative(path))
        return OnSystemRoot(FromDriveRelative(path));
    if (!HasDrive(path))
        return path;
    const std::optional<QString> folder = DriveFolder(path[0]);
    if (!folder)
        throw EOSError(TErrorCode::PathNotFound, path, "No such drive");
    return BelowDriveRoot(*folder, path.mid(3));
}

/// The names from the root to the path. A drive that the settings lack is the first of them, and a network path
/// starts with "\\\\", which no name of the system can be.
QStringList NamesFromRoot(const QString& path) {
    const QString full = IsAbsolutePath(path) ? path : JoinPath(GetCurrentDir(), path);
    if (IsNetworkPath(full))
        return QStringList{"\\\\"} + ResolvedNames(full);
    return ResolvedNames(HasDriveLetter(full) && !DriveFolder(full[0]) ? full : OnSystemRoot(full));
}

char32_t Folded(char32_t character) {
    if (character < 0x80)
        return character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character;
    return QChar::toCaseFolded(character);
}

using TPart = TWildcard::TPart;
using TPatternParts = QVarLengthArray<TWildcard::TPatternPart, 32>;

TPatternParts ReadPattern(QStringView pattern) {
    TPatternParts parts;
    for (qsizetype i = 0; i < pattern.size();) {
        const char32_t c = NextCodePoint(pattern, i);
        const char32_t next = i < pattern.size() ? pattern[i].unicode() : 0;
        if (c == '?')
            parts.push_back({TPart::OneOrNone, c});
        else if (c == '*')
            parts.push_back({next == '.' ? TPart::StarToLastDot : TPart::Star, c});
        else if (c == '.' && (next == 0 || next == '?' || next == '*'))
            parts.push_back({TPart::DotOrEnd, c});
        else
            parts.push_back({TPart::Character, Folded(c)});
    }
    return parts;
}

/// Whether the part may match nothing before `next`, the name's next character, or 0 at its end.
bool MayBeEmpty(TPart part, char32_t next) {
    switch (part) {
    case TPart::Star:
    case TPart::StarToLastDot:
        return true;
    case TPart::OneOrNone:
        return next == 0 || next == '.';
    case TPart::DotOrEnd:
        return next == 0;
    case TPart::Character:
        break;
    }
    return false;
}

/// Follows every way through the pattern at once: `reached[p]` says that the name so far matches the parts before p.
bool MatchesDosPattern(QStringView name, const TPatternParts& parts) {
    const qsizetype lastDot = name.lastIndexOf('.');
    const auto count = qsizetype(parts.size());
    QVarLengthArray<bool, 33> reached(count + 1, false), after(count + 1);
    reached[0] = true;
    for (qsizetype position = 0;;) {
        const qsizetype at = position;
        const char32_t c = at < name.size() ? NextCodePoint(name, position) : 0;
        for (qsizetype p = 0; p < count; ++p)
            reached[p + 1] = reached[p + 1] || (reached[p] && MayBeEmpty(parts[p].Kind, c));
        if (at == name.size())
            return reached[count];

        const char32_t folded = Folded(c);
        bool any = false;
        std::ranges::fill(after, false);
        for (qsizetype p = 0; p < count; ++p) {
            if (!reached[p])
                continue;
            const TPart kind = parts[p].Kind;
            const bool stays = kind == TPart::Star || (kind == TPart::StarToLastDot && (c != '.' || at < lastDot));
            const bool moves = (kind == TPart::Character && parts[p].Character == folded) ||
                               (kind == TPart::OneOrNone && c != '.') || (kind == TPart::DotOrEnd && c == '.');
            after[p] = after[p] || stays;
            after[p + 1] = after[p + 1] || moves;
            any = any || stays || moves;
        }
        if (!any)
            return false;
        std::swap(reached, after);
    }
}

/// The code point that ends the first `end` units of the text, and where it starts.
char32_t PreviousCodePoint(QStringView text, qsizetype& end) {
    const QChar last = text[--end];
    if (last.isLowSurrogate() && end > 0 && text[end - 1].isHighSurrogate())
        return QChar::surrogateToUcs4(text[--end], last);
    return last.unicode();
}

/// Whether the name starts with the characters `parts` up to `star` and ends with those after it: with one star
/// among characters, which may cover any that lie between, that is a match. (A star before a dot stops at the name's
/// last dot, but the characters after it hold that dot.)
bool MatchesAroundOneStar(QStringView name, const TPatternParts& parts, qsizetype star) {
    qsizetype start = 0, end = name.size();
    for (qsizetype p = 0; p < star; ++p)
        if (start == end || Folded(NextCodePoint(name, start)) != parts[p].Character)
            return false;
    for (auto p = qsizetype(parts.size()) - 1; p > star; --p)
        if (end == start || Folded(PreviousCodePoint(name, end)) != parts[p].Character)
            return false;
    return true;
}

bool NeedsProtection(QStringView name, qsizetype position) {
    const QChar c = name[position];
    // Actions trim the paths that they are given.
    const bool outerBlank = (position == 0 || position == name.size() - 1) && c.isSpace();
    return c < ' ' || c == '\\' || c == '*' || c == '?' || c == '"' || outerBlank ||
           (position == 1 && HasDriveLetter(name));
}

/// Whether a name is printable ASCII that needs no protection, as most names are: it decodes as Latin-1 does.
bool IsPlainName(QByteArrayView name) {
    const auto plain = [](char c) { return c >= ' ' && c <= '~' && c != '\\' && c != '*' && c != '?' && c != '"'; };
    // "C:b" would be a path on drive C.
    return !name.isEmpty() && name.front() != ' ' && name.back() != ' ' && !(name.size() >= 2 && name[1] == ':') &&
           std::ranges::all_of(name, plain);
}

} // namespace

QChar DelimiterOf(QStringView path) {
    const qsizetype last = LastDelimiter(path);
    return last >= 0 ? path[last] : HasDriveLetter(path) ? u'\\' : u'/';
}

QString WithDelimiter(QString path, QChar delimiter) {
    return path.replace('\\', delimiter).replace('/', delimiter);
}

QString ExtractFileDrive(const QString& path) {
    return HasDriveLetter(path) ? path.first(2) : QString();
}

QString ExtractFilePath(const QString& path) {
    return path.first(NameStart(path));
}

QString ExtractFileDir(const QString& path) {
    return ExcludeTrailingPathDelimiter(ExtractFilePath(path));
}

QString ExtractFileName(const QString& path) {
    return path.sliced(NameStart(path));
}

QString ExtractFileExt(const QString& path) {
    const qsizetype dot = path.lastIndexOf('.');
    return dot >= NameStart(path) ? path.sliced(dot) : QString();
}

QString ChangeFileExt(const QString& path, const QString& extension) {
    return path.chopped(ExtractFileExt(path).size()) + extension;
}

QString IncludeTrailingPathDelimiter(const QString& path) {
    return path.isEmpty() || IsPathDelimiter(path.back()) || IsBareDrive(path) ? path : path + DelimiterOf(path);
}

QString ExcludeTrailingPathDelimiter(const QString& path) {
    qsizetype length = path.size();
    while (length > RootLength(path) && IsPathDelimiter(path[length - 1]))
        --length;
    return path.first(length);
}

QString JoinPath(const QString& folder, const QString& name) {
    // In one allocation, as a walk joins a path for every file. "C:" and "a" make "C:a", on drive C as "C:" is.
    if (folder.isEmpty() || IsPathDelimiter(folder.back()) || IsBareDrive(folder))
        return folder + name;
    return folder % DelimiterOf(folder) % name;
}

bool IsAbsolutePath(QStringView path) {
    return RootLength(path) > 0;
}

bool IsDriveRelative(QStringView path) {
    return HasDriveLetter(path) && (path.size() == 2 || !IsPathDelimiter(path[2]));
}

QString ExpandFileName(const QString& path, const QString& base) {
    QString full = path;
    if (IsDriveRelative(path))
        full = FromDriveRelative(path);
    else if (!IsAbsolutePath(path))
        full = JoinPath(base.isEmpty() ? GetCurrentDir() : ExpandFileName(base), path);
    const qsizetype rootLength = RootLength(full);
    const QString root = IncludeTrailingPathDelimiter(full.first(rootLength));
    const QString result = root + ResolvedNames(full.sliced(rootLength)).join(root.back());
    return !path.isEmpty() && IsPathDelimiter(path.back()) ? IncludeTrailingPathDelimiter(result) : result;
}

std::optional<QString> PathBelow(const QString& folder, const QString& path) {
    const QStringList outer = NamesFromRoot(folder);
    const QStringList inner = NamesFromRoot(path);
    if (std::ranges::mismatch(outer, inner).in1 != outer.end())
        return std::nullopt;
    return inner.sliced(outer.size()).join(DelimiterOf(path));
}

bool HasWildcard(QStringView text) {
    return text.contains('*') || text.contains('?');
}

bool MatchesWildcard(QStringView name, QStringView pattern) {
    if (!HasWildcard(pattern))
        return name == pattern;
    return TWildcard(pattern).Matches(name);
}

TWildcard::TWildcard(QStringView pattern) {
    if (!HasWildcard(pattern)) {
        FShape = TShape::Literal;
        FPattern = pattern.toString();
    } else if (pattern == u"*" || pattern == u"*.*") {
        FShape = TShape::Everything;
    } else {
        FParts = ReadPattern(pattern);
        const auto isStar = [](const TPatternPart& part) {
            return part.Kind == TPart::Star || part.Kind == TPart::StarToLastDot;
        };
        const auto star = std::ranges::find_if(FParts, isStar);
        const bool aroundOneStar = star != FParts.end() && std::ranges::all_of(FParts, [&](const TPatternPart& part) {
                                       return &part == &*star || part.Kind == TPart::Character;
                                   });
        FShape = aroundOneStar ? TShape::AroundOneStar : TShape::Other;
        FStar = star - FParts.begin();
    }
}

bool TWildcard::Matches(QStringView name) const {
    switch (FShape) {
    case TShape::Literal:
        return name == FPattern;
    case TShape::Everything:
        return true;
    case TShape::AroundOneStar:
        return MatchesAroundOneStar(name, FParts, FStar);
    case TShape::Other:
        break;
    }
    return MatchesDosPattern(name, FParts);
}

QByteArray ToNativePath(const QString& path) {
    if (path.isEmpty())
        throw EOSError(TErrorCode::PathNotFound, path, "The path is empty");
    const QByteArray native = ToBytes(OnSystemRoot(path).replace('\\', '/'));
    if (native.contains('\0'))
        throw EOSError(TErrorCode::InvalidName, path, "The path holds a NUL character");
    return native;
}

QString SystemPath(const QString& path) {
    return FromNativePath(ToNativePath(ExpandFileName(path)));
}

QString FromNativeName(QByteArrayView name) {
    if (IsPlainName(name))
        return QString::fromLatin1(name);
    const QString text = FromBytes(name);
    QString result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!NeedsProtection(text, i))
            continue;
        result += QStringView(text).sliced(start, i - start);
        for (const char byte : QString(text[i]).toUtf8())
            AppendRawByte(result, byte);
        start = i + 1;
    }
    return start == 0 ? text : result + text.sliced(start);
}

QString FromNativePath(const QByteArray& path) {
    QStringList names;
    for (const QByteArray& name : path.split('/'))
        names << FromNativeName(name);
    return names.join('/');
}

QString GetCurrentDir() {
    return FromNativePath(std::filesystem::current_path().c_str());
}

void SetCurrentDir(const QString& folder) {
    if (chdir(ToNativePath(folder)) != 0)
        throw EOSError(errno, folder);
    ++Posix::CurrentFolderChanges;
}

} // namespace Ox

#pragma once

#include <QByteArray>
#include <QString>

#include <QVarLengthArray>

#include <optional>

// Paths as the user writes them: "\" and "/" both separate, a drive letter may lead, and a path keeps the style
// that it was written in.

namespace Ox {

inline bool IsPathDelimiter(QChar c) {
    return c == '\\' || c == '/';
}

/// The delimiter that continues `path`: the last one in it; without any, "\" after a drive and "/" otherwise.
QChar DelimiterOf(QStringView path);

/// The path with `delimiter` in place of all its delimiters.
QString WithDelimiter(QString path, QChar delimiter);

/// "C:" of "C:\in"; empty without a drive.
QString ExtractFileDrive(const QString& path);
/// The folder part with its last delimiter: "in/" of "in/a.txt".
QString ExtractFilePath(const QString& path);
/// The folder part without its last delimiter, unless it is a root.
QString ExtractFileDir(const QString& path);
QString ExtractFileName(const QString& path);
/// ".txt" of "in/a.txt".
QString ExtractFileExt(const QString& path);
QString ChangeFileExt(const QString& path, const QString& extension);

/// An empty path stays empty, so that it never turns into the root, and "C:" stays the folder that is current on C.
QString IncludeTrailingPathDelimiter(const QString& path);
/// A root keeps its delimiter.
QString ExcludeTrailingPathDelimiter(const QString& path);
/// `name` inside `folder`; `name` alone when the folder is empty; "C:a" in "C:".
QString JoinPath(const QString& folder, const QString& name);

/// Whether the path starts at a root: of the system, of a drive, or of the folder that is current on a drive.
bool IsAbsolutePath(QStringView path);
/// "C:b.txt": on drive C, from the current folder when that lies on drive C, else from the drive's root. "C:" alone is
/// that folder.
bool IsDriveRelative(QStringView path);
/// The absolute path without "." and "..". A relative one starts at `base`, by default the current folder.
QString ExpandFileName(const QString& path, const QString& base = {});
/// What follows `folder` in `path`, when the folder is its leading folders. Style and drive letters may differ.
std::optional<QString> PathBelow(const QString& folder, const QString& path);

bool HasWildcard(QStringView text);
/// By the DOS rules, ignoring case: "*" matches any characters; "?" one other than a dot, or none before a dot or at
/// the end; "*." the names without an extension; "*.*" every name; a closing ".*" also a name without one. A pattern
/// without "*" or "?" matches only itself.
bool MatchesWildcard(QStringView name, QStringView pattern);

/// A pattern read once, for matching many names as MatchesWildcard does.
class TWildcard {
public:
    explicit TWildcard(QStringView pattern);
    bool Matches(QStringView name) const;
    /// Whether Matches is true of every name, so that a caller need not make the names to ask.
    bool MatchesEveryName() const { return FShape == TShape::Everything; }

    // The DOS rules read a pattern as these parts. "*" before a dot stops at the name's last dot; a dot before a
    // wildcard or at the end also matches the end of the name; "?" matches no character at a dot or the end.
    enum class TPart : char { Character, Star, StarToLastDot, OneOrNone, DotOrEnd };
    struct TPatternPart {
        TPart Kind;
        /// Folded, for a character.
        char32_t Character;
    };

private:
    enum class TShape : char { Literal, Everything, AroundOneStar, Other };

    /// A literal one.
    QString FPattern;
    TShape FShape;
    QVarLengthArray<TPatternPart, 32> FParts;
    /// With AroundOneStar, the parts before the star; those after it end the name.
    qsizetype FStar = 0;
};

/// The path in the system's form. Throws EOSError for an empty path, or a drive that the settings lack.
QByteArray ToNativePath(const QString& path);
/// The absolute path as the system names it, with "/" as its delimiter. Throws EOSError as ToNativePath does.
QString SystemPath(const QString& path);
/// A name that the system gave, with every character that would mean something in a path kept as a raw byte.
QString FromNativeName(QByteArrayView name);
QString FromNativePath(const QByteArray& path);

QString GetCurrentDir();
void SetCurrentDir(const QString& folder);

} // namespace Ox

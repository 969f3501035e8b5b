#pragma once

#include "Strings.h"
#include "TextFile.h"

namespace Ox {

/// An INI file in memory. Names ignore case, and of two equal ones the first counts. Writing changes only the lines
/// concerned: comments, order, encoding and line endings stay.
class TTolvikIniFile {
public:
    /// A missing file is an empty one. Throws EOSError when it cannot be read.
    explicit TTolvikIniFile(const QString& path, TEncoding unmarked = TEncoding::Ansi());

    QStringList ReadSections() const;
    bool SectionExists(const QString& section) const;
    QList<TNameValue> ReadSectionValues(const QString& section) const;

    /// The value without the blanks around it.
    std::optional<QString> Find(const QString& section, const QString& name) const;
    bool ValueExists(const QString& section, const QString& name) const { return Find(section, name).has_value(); }
    QString ReadString(const QString& section, const QString& name, const QString& fallback = {}) const;
    int ReadInteger(const QString& section, const QString& name, int fallback) const;
    /// Knows numbers, "true" and "false".
    bool ReadBool(const QString& section, const QString& name, bool fallback) const;

    /// Throws EOxError for a section, name or value that would be read back as other entries.
    void WriteString(const QString& section, const QString& name, const QString& value);
    void DeleteKey(const QString& section, const QString& name);
    void EraseSection(const QString& section);
    /// Saves the changes.
    void UpdateFile(const TWriteOptions& options = {}) const;

    /// Has each line that cannot be used named with its file and number in a warning on standard error, once in the
    /// program: a heading that is not closed or a line that is no entry at once, and a value that is no number as it
    /// is read. For the settings, where such a mistake would otherwise pass unseen.
    void WarnOfUnusableLines();

private:
    struct TSection {
        /// Nothing for the lines ahead of the first heading.
        std::optional<QString> Name;
        TTextLines Lines;
    };

    const TSection* FindSection(const QString& name) const;
    TSection& RequireSection(const QString& name);
    /// The entry's line, when it is there.
    const TTextLine* FindLine(const QString& section, const QString& name) const;
    void WarnOfNumber(const TTextLine& line, const char* expected) const;
    void Warn(const TTextLine& line, const QString& problem) const;

    QString FPath;
    TTextFile FFormat;
    QString FLineBreak;
    std::vector<TSection> FSections{1};
    bool FWarns = false;
};

} // namespace Ox

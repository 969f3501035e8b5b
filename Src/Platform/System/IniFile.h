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

private:
    struct TSection {
        /// Nothing for the lines ahead of the first heading.
        std::optional<QString> Name;
        TTextLines Lines;
    };

    const TSection* FindSection(const QString& name) const;
    TSection& RequireSection(const QString& name);

    QString FPath;
    TTextFile FFormat;
    QString FLineBreak;
    std::vector<TSection> FSections{1};
};

} // namespace Ox

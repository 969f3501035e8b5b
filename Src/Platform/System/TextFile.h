#pragma once

#include "Encoding.h"
#include "FileIO.h"

#include <QStringList>

#include <vector>

namespace Ox {

/// A whole text file. Loading and saving it again gives the same bytes.
struct TTextFile {
    QString Text;
    TEncoding Encoding = TEncoding::UTF8();
    bool HasBOM = false;

    /// The byte-order mark tells the encoding; a file without one is in `unmarked`.
    static TTextFile Load(const QString& path, TEncoding unmarked = TEncoding::Ansi());
    void Save(const QString& path, const TWriteOptions& options = {}) const;
};

/// A line with the break that ends it, which only the last line of a text can lack.
struct TTextLine {
    QString Text;
    QString Break;
};
using TTextLines = std::vector<TTextLine>;

TTextLines SplitKeepingBreaks(QStringView text);
QString JoinLines(const TTextLines& lines);
/// The first line break in the text, to be used for new lines; `fallback` when it has none.
QString LineBreakOf(QStringView text, const QString& fallback);

} // namespace Ox

#pragma once

#include "Strings.h"

#include <map>

namespace Ox {

/// The version resource of a 32-bit or 64-bit Windows executable or library.
class TVersionInfo {
public:
    /// Nothing for a file that has no version block, or a damaged one. Throws EOSError when it cannot be read.
    static std::optional<TVersionInfo> Read(const QString& path);

    /// A string of the block, empty when there is none. Names ignore case. The file's first language is asked first,
    /// and where no language has "FileVersion" or "ProductVersion", they come from the block's binary numbers.
    QString Value(const QString& name) const;
    /// The binary file version as "1.2.3.4", whatever the strings say; empty when the block has none.
    const QString& FixedFileVersion() const { return FFixedFileVersion; }

private:
    std::map<QString, QString, TLessIgnoringCase> FStrings;
    QString FFixedFileVersion;
};

} // namespace Ox

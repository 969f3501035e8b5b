#pragma once

#include "Platform/System/Strings.h"

namespace Ox {

/// Applies "Old=New" lines to a list of variable names, at most one to each name.
inline void RenameVariables(QStringList& names, const QStringList& renames) {
    for (QString& name : names) {
        const auto isFor = [&](const QString& line) { return SameText(SplitNameValue(line).Name, name); };
        if (const auto rename = std::ranges::find_if(renames, isFor); rename != renames.end())
            name = SplitNameValue(*rename).Value;
    }
}

inline QStringList SortedNames(QStringList names) {
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace Ox

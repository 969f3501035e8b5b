#pragma once

#include <QString>

// The filters that several pages of this family use.

namespace Ox::SdkFilters {

inline const QString Assembly = "Assembly (*.dll, *.exe)|*.dll;*.exe";
inline const QString Assemblies = "Assemblies (*.dll, *.exe)|*.dll;*.exe";
inline const QString KeyFile = "Key File (*.snk)|*.snk";
inline const QString Any = "All Files|*.*";

inline QString OrAny(const QString& filter) {
    return filter + '|' + Any;
}

} // namespace Ox::SdkFilters

#pragma once

#include <QString>

// The COM classes under HKEY_CLASSES_ROOT. A registry that cannot be read has none.

namespace Ox {

/// Whether the text is a GUID in braces.
bool IsClassID(const QString& text);
/// Empty when the programmatic ID is not registered.
QString ProgIDToClassID(const QString& progID);
/// Whether the class's key names an in-process or a local server whose file exists.
bool CanCreateComObject(const QString& classID);

} // namespace Ox

#pragma once

#include <QStringList>

#include <optional>

// Finding the class that a form's source declares, with the namespace that the source puts it in.

namespace Ox {

std::optional<QString> DetectCSharpClass(const QStringList& source);
std::optional<QString> DetectVBClass(const QStringList& source);
std::optional<QString> DetectJSharpClass(const QStringList& source);

} // namespace Ox

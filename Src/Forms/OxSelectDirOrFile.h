#pragma once

#include <QString>

namespace Ox {

/// Lets the user pick a folder, which gives its path, or an entry of one, which gives its name. Says whether the user
/// chose OK; otherwise `selection` stays as it is.
bool SelectFileOrDirectory(const QString& caption, QString& selection, const QString& fileFilter);

} // namespace Ox

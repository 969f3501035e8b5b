#pragma once

#include "Files.h"

// What only the copying of whole trees needs to know of files and folders. Both throw EOSError.

namespace Ox {

TFileTime GetLastAccessTime(const QString& path);
/// Creates a folder with the permissions and attributes of `model`, except that its owner may always fill it.
void CreateDirectoryLike(const QString& path, const QString& model);

} // namespace Ox

#pragma once

#include "Platform/Registry/Registry.h"

// What the registry knows about .NET. None of these fails: what is not known is empty.

namespace Ox {

/// The file of a registered type library.
QString FindTypLib(const QString& guid, int major, int minor, int lcid);
/// The folder of the global assembly cache.
QString GetGACFolder();
/// The folder that an assembly-folders key, named by the last part of `path`, stands for.
QString FindAssemblyKeyFolder(const QString& path);
/// The first subkey of `key` that contains `name`, read as a path with "|" for its delimiters.
QString FindAssemblyPath(const QString& name, TRegistryRoot root, const QString& key);

} // namespace Ox

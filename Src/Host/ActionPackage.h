#pragma once

#include <QByteArray>
#include <QString>

// Packages of custom actions, plain (".pkg") and encrypted (".pkgx"). Docs/Extras.md describes both formats.

namespace Ox {

struct TCustomActionPackageDef {
    QString Name;
    /// The plain file, byte for byte.
    QByteArray Content;
    int FormatVersion = 0;

    /// Throws EOxError when the file cannot be read or is no package.
    static TCustomActionPackageDef LoadFromFile(const QString& path, int formatVersion);
};

void ExportActionPackage(const TCustomActionPackageDef& package, const QString& password, const QString& path,
                         bool forCorbello);

struct TImportedPackage {
    TCustomActionPackageDef Package;
    bool IsForCorbello = false;
};

/// Throws ECipherError for a wrong password or a changed file.
TImportedPackage ImportActionPackage(const QString& path, const QString& password);

} // namespace Ox

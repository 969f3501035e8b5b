#pragma once

#include "Platform/System/Strings.h"

#include <map>

namespace Ox {

inline const QString AssemblyNumbersTemplate = ".Net Assembly Numbers";
inline const QString AssemblyInfoTemplate = ".Net Assembly Info";
inline const QStringList PropertySetTemplates = {AssemblyNumbersTemplate, AssemblyInfoTemplate};

/// Named values whose names a template gives. Names ignore case.
struct TPropertySet {
    QString Name;
    QString Template;
    /// Only the values that have been set.
    std::map<QString, QString, TLessIgnoringCase> Values;

    QStringList PropertyNames() const;
    bool HasProperty(const QString& name) const { return PropertyNames().contains(name, Qt::CaseInsensitive); }
    /// A version number that has not been set is 0.
    QString GetValue(const QString& name) const;
    /// Throws EOxError for a name that the template lacks.
    void SetValue(const QString& name, const QString& value);
    /// "Major.Minor.Build.Revision"; with the prefix "File", the file version.
    QString VersionText(const QString& prefix = {}) const;
};

} // namespace Ox

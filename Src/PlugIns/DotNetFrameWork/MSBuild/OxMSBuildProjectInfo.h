#pragma once

#include "Platform/System/Files.h"
#include "Platform/System/Strings.h"
#include "Platform/Xml/Xml.h"

#include <map>
#include <set>

namespace Ox {

/// The targets and properties that an MSBuild project and its imports define, for the pages to offer. Conditions are
/// not evaluated, and an import that cannot be found or read is passed over.
class TMSBuildProjectInfo {
public:
    /// Throws EOxError when the project itself cannot be read.
    TMSBuildProjectInfo(const QString& frameworkVersion, const QString& projectPath);

    /// The folder of that Framework's .targets files; empty when it is not installed.
    static QString GetMSBuildDir(const QString& frameworkVersion);

    const QStringList& GetTargetNames(bool includeImported) const { return FTargets.Get(includeImported); }
    const QStringList& GetPropertyNames(bool includeImported) const { return FProperties.Get(includeImported); }

private:
    /// Each name once, in the order of the files.
    struct TNames {
        QStringList Own;
        QStringList All;

        void Add(const QString& name, bool isImported);
        const QStringList& Get(bool includeImported) const { return includeImported ? All : Own; }
    };

    struct TSource {
        QString Path;
        bool IsImported;
    };

    void ReadFile(const TSource& source);
    void ReadElements(TXmlNode parent, const TSource& source);
    void ReadProperty(TXmlNode property, const TSource& source);
    void Import(const QString& spec, const TSource& source);
    QString ExpandProperties(const QString& text, const TSource& source) const;

    TNames FTargets;
    TNames FProperties;
    std::map<QString, QString, TLessIgnoringCase> FValues;
    std::set<TFileIdentity> FReadFiles;
};

} // namespace Ox

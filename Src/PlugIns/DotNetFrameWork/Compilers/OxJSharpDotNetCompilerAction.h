/*
 * Holds the settings of the J# compiler action in two layers. TOxCustomJSharpCompilerAction keeps
 * the vjc values as plain fields and turns them into response-file lines, while
 * TOxJSharpCompilerAction publishes them, together with inherited ones, as Qt properties. The
 * dialog pages bind their editors to these properties by name, as text, so a renamed property has
 * to be renamed on the pages too.
 */
#pragma once

#include "OxDotNetManagedCompilerAction.h"

namespace Ox {

/// The switches of vjc.
class TOxCustomJSharpCompilerAction : public TOxManagedCompilerAction {
    Q_OBJECT

public:
    // Starts at the highest of the levels 0 to 4 that the page offers.
    TDotNetWarningLevels WarningLevel = WarnLevel4;
    bool SecureScoping = false;
    bool DisableLangExt = false;
    /// The Java/COM package associations, as "package=namespace" lines.
    QStringList JCPA;

    // Needed because the initialisers above apply just once, when the object is made. A field
    // added to this class has to be put back here as well.
    void ResetOptions() override;

protected:
    // Protected, so the class serves as a base and cannot be created by itself.
    TOxCustomJSharpCompilerAction() : TOxManagedCompilerAction("vjc.exe") {}

    // Being const, it cannot alter the settings. What it produces goes into the caller's list.
    void GenerateResponseFile(const QString& projectDir, QStringList& lines) const override;
};

// Adds no fields. MEMBER ties a property straight to its field, so a write through the property
// runs no setter and no check.
class TOxJSharpCompilerAction : public TOxCustomJSharpCompilerAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.jsharp")
    Q_PROPERTY(bool Optimize MEMBER Optimize)
    Q_PROPERTY(QString OutputFile MEMBER OutputFile)
    Q_PROPERTY(TDotNetTarget Target MEMBER Target)
    Q_PROPERTY(QString Modules MEMBER Modules)
    Q_PROPERTY(QString LibLocations MEMBER LibLocations)
    Q_PROPERTY(QString References MEMBER References)
    Q_PROPERTY(TDotNetDebugOptions Debug MEMBER Debug)
    Q_PROPERTY(QString SupressWarnings MEMBER SupressWarnings)
    Q_PROPERTY(TDotNetWarningLevels WarningLevel MEMBER WarningLevel)
    Q_PROPERTY(bool WarnAsError MEMBER WarnAsError)
    Q_PROPERTY(QString Defines MEMBER Defines)
    Q_PROPERTY(QString LinkResources MEMBER LinkResources)
    Q_PROPERTY(QString Resources MEMBER Resources)
    Q_PROPERTY(QString Win32Resources MEMBER Win32Resources)
    Q_PROPERTY(QString MainClass MEMBER MainClass)
    Q_PROPERTY(QString RecurseDir MEMBER RecurseDir)
    Q_PROPERTY(QString RecurseFiles MEMBER RecurseFiles)
    Q_PROPERTY(QString Files MEMBER Files)
    Q_PROPERTY(QString ProjectDir MEMBER ProjectDir)
    Q_PROPERTY(QString BaseAddress MEMBER BaseAddress)
    Q_PROPERTY(QString CodePage MEMBER CodePage)
    Q_PROPERTY(bool NoLogo MEMBER NoLogo)
    Q_PROPERTY(bool OutputInUTF8 MEMBER OutputInUTF8)
    Q_PROPERTY(bool SecureScoping MEMBER SecureScoping)
    Q_PROPERTY(QStringList JCPA MEMBER JCPA)
    Q_PROPERTY(bool DisableLangExt MEMBER DisableLangExt)

public:
    QString GetActionName() const override { return "Microsoft J# Compiler"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2550; }
    QString GetQuickHelpFilename() const override { return "Plugins\\JSharpCompiler.html"; }
    // Problems are reported through errors, since there is no return value to test.
    void Validate(IOxActionValidationError& errors) const override;
};

} // namespace Ox

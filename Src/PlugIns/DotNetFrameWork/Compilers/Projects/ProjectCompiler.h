#pragma once

#include "Compilers/OxDotNetManagedCompilerAction.h"
#include "Platform/Xml/Xml.h"

namespace Ox {

/// The script event that may tell where the assembly of a referenced project is.
inline const QString ResolveProjectReferenceEvent = "OnResolveProjectReference";
inline const QStringList ResolveProjectReferenceParameters = {"AssemblyName", "ResolvedAssemblyFilePath"};

/// What reading a project leaves to its language.
class IProjectCompiler {
public:
    /// For the file browser.
    virtual QString GetProjectFilter() const = 0;
    /// The name of the element that holds everything in a Visual Studio project of this language.
    virtual QString GetCompilerTypeInProjectFile(const QString& /*projectFile*/) const { return {}; }

    virtual void LoadSettingsFromProjFile(TXmlNode /*settings*/) {}
    virtual void LoadConfigCompilerOptionsFromProjFile(TXmlNode config) = 0;
    virtual bool LoadCompilerOtherSettings(TXmlNode /*language*/) { return true; }

    virtual QString GetRootNamespace() const = 0;
    /// The full name of the class in a form's source, which is also the name of the form's resources.
    virtual std::optional<QString> DetectNameSpace(const QStringList& source) const = 0;

protected:
    ~IProjectCompiler() = default;
};

/// Fills the action's settings from its project and configuration, and builds what the compiler needs beforehand.
/// Throws when the project cannot be built.
void LoadProjectFile(TOxManagedCompilerAction& action, IProjectCompiler& language);

/// Makes a language's compiler one that takes its settings from a project file.
template <class TLanguageCompiler>
class TProjectCompiler : public TLanguageCompiler, public IProjectCompiler {
public:
    QString GetFormattedDescription() const override { return this->Describe(this->ProjectFile); }

    void Validate(IOxActionValidationError& errors) const override {
        TLanguageCompiler::Validate(errors);
        errors.Require(this->ProjectFile, "Project File", "Project file has not been set");
        errors.Require(this->ConfigName, "Configuration", "The configuration to use has not been set");
    }

    QString GetRootNamespace() const override { return this->RootNameSpace; }

protected:
    /// A "%" in a project file, or in its path, is no reference to a variable.
    QString ExpandSetting(const QString&, const QString& value) const override { return value; }

    bool GetCommandLine(ICommandLineBuilder& builder) override {
        LoadProjectFile(*this, *this);
        return TLanguageCompiler::GetCommandLine(builder);
    }
};

// What the languages read alike.

/// The assembly's name and kind, from the Settings element.
void LoadCommonSettings(TOxManagedCompilerAction& action, TXmlNode settings);
/// The options of a Config element that all compilers have.
void LoadCommonConfig(TOxManagedCompilerAction& action, TXmlNode config);
/// Sets the target when `text` is one of `names`, which are in the order of TDotNetTarget.
void LoadTarget(TOxManagedCompilerAction& action, const QString& text, const QStringList& names);
TOxManagedCompilerAction::TDotNetWarningLevels ToWarningLevel(const QString& text);

} // namespace Ox

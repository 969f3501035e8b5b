/*
 * Declares the page for project-based compiler actions and its variants for other project types,
 * which differ from it in their title alone.
 */
#pragma once

#include "Base/Pages/OxDotNetBaseFrame.h"

namespace Ox {

// A forward declaration is enough here, since the header merely names a reference to the type.
class IProjectCompiler;

class TProjectCompilerFrame : public TDotNetToolBaseFrame {
public:
    // The default title lets the class itself serve as the C# page.
    explicit TProjectCompilerFrame(const QString& pageName = "C# Project");

    void ReadActionData(TOxAction& action) override;

private:
    const IProjectCompiler& Compiler() const;
    void BrowseForProject();
    void ReloadConfigs();

    // Created before the constructor body runs, which relies on that when it attaches the browse
    // button and lays out the rows.
    QLineEdit* txtProjectFile = Edit("txtProjectFile", "ProjectFile");
    QComboBox* cbConfigs = TextChoice("cbConfigs", "ConfigName", {});
};

class TVBProjPropertyPage : public TProjectCompilerFrame {
public:
    TVBProjPropertyPage() : TProjectCompilerFrame("VB.NET Project") {}
};

class TJSharpPropertyPage : public TProjectCompilerFrame {
public:
    TJSharpPropertyPage() : TProjectCompilerFrame("J# Project") {}
};

class TCSharpBuilderPropertyPage : public TProjectCompilerFrame {
public:
    TCSharpBuilderPropertyPage() : TProjectCompilerFrame("C# Builder Project") {}
};

} // namespace Ox

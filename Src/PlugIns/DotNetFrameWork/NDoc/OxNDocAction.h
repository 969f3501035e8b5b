#pragma once

#include "ExternalTools/OxExternalTool.h"
#include "OxNDocOptions.h"

namespace Ox {

/// Builds documentation from assemblies and their XML documentation files.
class TOxNDocAction : public TExternalToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.ndoc.execute")
    Q_PROPERTY(TNDocMode NDocMode MEMBER NDocMode)
    Q_PROPERTY(QStringList HtmlHelp2Props MEMBER HtmlHelp2Props)
    Q_PROPERTY(QStringList JavaDocProps MEMBER JavaDocProps)
    Q_PROPERTY(QStringList VSDotNet2003Props MEMBER VSDotNet2003Props)
    Q_PROPERTY(QStringList LaTeXProps MEMBER LaTeXProps)
    Q_PROPERTY(QStringList LinearHtmlProps MEMBER LinearHtmlProps)
    Q_PROPERTY(QStringList MSDNProps MEMBER MSDNProps)
    Q_PROPERTY(QStringList MSDN2003Props MEMBER MSDN2003Props)
    Q_PROPERTY(QStringList XMLProps MEMBER XMLProps)
    Q_PROPERTY(TDocumenter Documenter MEMBER Documenter)
    Q_PROPERTY(QString ProjectFile MEMBER ProjectFile)
    Q_PROPERTY(QString FindDirectory MEMBER FindDirectory)
    Q_PROPERTY(QString MaximumDepth MEMBER MaximumDepth)
    Q_PROPERTY(bool Verbose MEMBER Verbose)
    Q_PROPERTY(QString NamespaceSummFile MEMBER NamespaceSummFile)
    Q_PROPERTY(QStringList Assemblies MEMBER Assemblies)
    Q_PROPERTY(Ox::TOxNDocOptions::TNDocVersion NDocVersion MEMBER NDocVersion)

public:
    enum TNDocMode { ndocUseProjectFile, ndocAssemblies, ndocFindAssemblies };
    Q_ENUM(TNDocMode)
    enum TDocumenter {
        docDefault,
        docHtmlHelp2,
        docJavaDoc,
        docLaTeX,
        docLinearHtml,
        docMSDN,
        docMSDN2003,
        docXML,
        docVSDotNet2003
    };
    Q_ENUM(TDocumenter)

    TNDocMode NDocMode = ndocUseProjectFile;
    QStringList HtmlHelp2Props;
    QStringList JavaDocProps;
    QStringList VSDotNet2003Props;
    QStringList LaTeXProps;
    QStringList LinearHtmlProps;
    QStringList MSDNProps;
    QStringList MSDN2003Props;
    QStringList XMLProps;
    TDocumenter Documenter = docDefault;
    QString ProjectFile;
    QString FindDirectory;
    QString MaximumDepth;
    bool Verbose = false;
    QString NamespaceSummFile;
    QStringList Assemblies;
    TOxNDocOptions::TNDocVersion NDocVersion = TOxNDocOptions::NDoc12;

    TOxNDocAction();

    QString GetActionName() const override { return "NDoc"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2770; }
    QString GetQuickHelpFilename() const override { return "Plugins\\NDoc.html"; }
    QString GetFormattedDescription() const override;
    void Loaded() override { InitProperties(); }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    TToolOptions* ToolOptions() const override { return NDocOptions(); }
    int LocationIndex() const override { return NDocVersion; }
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    QString GetStartingDir(const QString& executable) override;

private:
    /// Appends to each documenter's list the names that it lacks.
    void InitProperties();
    void AddAssemblies(ICommandLineBuilder& builder) const;
    void AddSearch(ICommandLineBuilder& builder) const;
    void AddDocumenter(ICommandLineBuilder& builder) const;
};

/// The parts of a line of `Assemblies`: "<assembly>=<documentation file>", or the assembly alone.
struct TNDocAssembly {
    explicit TNDocAssembly(const QString& line) : Assembly(line.section('=', 0, 0)), DocFile(line.section('=', 1)) {}

    QString Assembly;
    QString DocFile;
};

} // namespace Ox

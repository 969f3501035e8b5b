/*
 * Pages for NDoc settings: one lists the assemblies to document, a small dialog edits one of those
 * entries as a single text line, and another holds the tool's options.
 */
#pragma once

#include "ExternalTools/Pages/ToolPages.h"

namespace Ox {

class TNDOCFrame : public TPropertyPage {
public:
    TNDOCFrame();

private:
    QWidget* AssemblyList();
    /// Lets the user change a line of `Assemblies`; nothing when the dialog was cancelled.
    std::optional<QString> AskForAssembly(const QString& line) const;
    void AddVersionGroup();
};

class TNDocEditAssemblyForm : public TDialogForm {
public:
    TNDocEditAssemblyForm(TOxAction* action, const QString& line);

    /// "<assembly>=<documentation file>"
    QString ResultLine() const { return txtAss->text() + '=' + txtDoc->text(); }
    // Only the assembly is required, so an accepted line may end in "=", as in "Lib.dll=".
    bool Validate() override { return !txtAss->text().isEmpty(); }

private:
    void SuggestDocFile();

    QLineEdit* txtAss = FileEdit("txtAss", {}, "Select File", "Assemblies (*.dll, *.exe)|*.dll;*.exe");
    QLineEdit* txtDoc = FileEdit("txtDoc", {}, "Select File", "/doc Output files (*.xml)|*.xml|All Files|*.*");
};

class TNDocOptionsFrame : public TToolOptionsPage {
public:
    TNDocOptionsFrame();
};

} // namespace Ox

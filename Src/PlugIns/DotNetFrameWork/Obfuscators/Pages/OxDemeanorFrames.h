#pragma once

#include "ExternalTools/Pages/ToolPages.h"

namespace Ox {

class TDemeanorPEFrame : public TPropertyPage {
public:
    TDemeanorPEFrame();

private:
    QWidget* CategoryChecks();
    void SuggestOutputs();

    QLineEdit* edAssembly = FileEdit("edAssembly", "AssemblyName", "Select File",
                                     "Assembly files (*.exe;*.dll)|*.exe;*.dll|All files (*.*)|*.*");
    QLineEdit* edOutFolder = FolderEdit("edOutFolder", "OutputFolder");
    QLineEdit* edReportFile =
        FileEdit("edReportFile", "ReportFile", "Select File", "Report files (*.xml)|*.xml|All files (*.*)|*.*");
    QString FSuggestedFolder;
    QString FSuggestedReport;
};

class TDemeanorExcludeFrame : public TToolPage {
public:
    TDemeanorExcludeFrame();

private:
    enum class TKind { Name, Pattern };

    void BindEntries(const QString& property, TKind kind);
    void AddEntry(TKind kind, const QString& proposal);
    /// Nothing when the user gives no text, or one that another entry has.
    std::optional<QString> AskForEntry(const QString& proposal, const QListWidgetItem* edited = nullptr) const;

    TItemList* lvExclude = Adopt(new TItemList, "lvExclude");
};

class TDemeanorOptionsFrame : public TToolOptionsPage {
public:
    TDemeanorOptionsFrame();
};

} // namespace Ox

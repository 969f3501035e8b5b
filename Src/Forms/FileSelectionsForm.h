#pragma once

#include "Host/FileSelections.h"
#include "Host/Ui/Form.h"
#include "ShellControls.h"

namespace Ox {

/// Edits a list of file selections beside a browser of the file system.
class TFrmFileSelections : public TDialogForm {
public:
    TFrmFileSelections();

    /// The form works on a copy.
    void Initialise(const TFileSelectionList& list);
    TFileSelectionList GetFileSelections() const { return FSelections.Clone(); }
    /// Remembers the folder for the next time.
    bool Validate() override;
    QSize sizeHint() const override { return {820, 620}; }

    QCheckBox* RzCheckBoxShowHidden = Check("RzCheckBoxShowHidden", "Show Hidden Files and Directories");

private:
    /// A selection's text and its destination.
    using TKey = std::pair<QString, QString>;

    QWidgetList CreateViewButtons();
    void SetUpSelectionList();
    void ConnectControls();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The rows.
    void ShowSelections();
    QTreeWidgetItem* AddRow(const TFileSelection& selection);
    QTreeWidgetItem* SelectedRow() const;
    static TKey KeyOf(const QTreeWidgetItem& row);

    // The edit fields.
    TFileSelection EditedSelection() const;
    void FillEdits(const TFileSelection& selection);
    void FillEditsFromFolder(const QString& folder);
    void FillEditsFromFileList();
    void FillEditsFromRow();
    bool CheckDestination();
    void UpdateActions();

    // The commands.
    void AddSelected();
    void AddFromFileList(Qt::KeyboardModifiers modifiers);
    void AddSelections(const std::vector<TFileSelection>& selections);
    void RemoveSelected();
    void UpdateSelected();
    void LoadFromFile();
    void SaveToFile();

    TFileSelectionList FSelections;
    QHash<TKey, QTreeWidgetItem*> FRows;
    /// What the edit fields were last filled with.
    TFileSelection FFilled;

    TShellTree* PTShellTree1 = Adopt(new TShellTree, "PTShellTree1");
    TShellList* PTShellList1 = Adopt(new TShellList(*PTShellTree1), "PTShellList1");
    QLineEdit* edtCurrDir = Edit("edtCurrDir");
    QLineEdit* edtFileSpec = Edit("edtFileSpec");
    QLineEdit* edtDestination = Edit("edtDestination");
    QCheckBox* chkRecurse = Check("chkRecurse", "Recurse");
    QCheckBox* chkRegExpr = Check("chkRegExpr", "Regular Expression");
    QTreeWidget* lvSelections = Adopt(new QTreeWidget, "lvSelections");
    QPushButton* btnAdd = Button("btnAdd", "&Add Selected File(s)", [this] { AddSelected(); });
    QPushButton* btnRemove = Button("btnRemove", "&Remove Selected File(s)", [this] { RemoveSelected(); });
    QPushButton* btnUpdate = Button("btnUpdate", "&Update File/Folder", [this] { UpdateSelected(); });
    QPushButton* btnSave = Button("btnSave", "&Save Selection to File", [this] { SaveToFile(); });
    /// The receiver of the controls' signals, which they still send when this class's part of the form is gone.
    QObject FReceiver;
};

/// Whether the user chose OK, which replaces the list.
bool EditFileSelections(TFileSelectionList& list);

} // namespace Ox

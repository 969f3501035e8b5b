/*
 * Lets the user pick an NDoc documenter and edit its properties in a grid. The action's lines are
 * copied into FLines, one entry per documenter, and the grid shows those of FShown; writing copies
 * them back. Since the grid can hold edits that FLines lacks, KeepEditedRows has to run before
 * FShown or the grid's contents change.
 */
#include "OxNDocDocumenterFrame.h"

#include "NDoc/OxNDocDocumenters.h"
#include "Platform/System/Strings.h"

namespace Ox {

TNDocDocumenterFrame::TNDocDocumenterFrame() : TPropertyPage("Documenter") {
    Group("Documenter",
          {cbDocumenter, {"Documenter properties (these have no effect if using an NDoc project file)", veProps}});
    OnChange(cbDocumenter, [this] {
        KeepEditedRows();
        ShowChosenDocumenter();
    });
    EnableWhen({veProps}, [this] { return FShown != TOxNDocAction::docDefault; });
    connect(&veProps->Grid(), &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* cell) { RefuseRepeatedName(*cell); });
}

void TNDocDocumenterFrame::ReadActionData(TOxAction& action) {
    TPropertyPage::ReadActionData(action);
    const auto& ndoc = static_cast<TOxNDocAction&>(action);
    for (const TNDocDocumenter& documenter : NDocDocumenters())
        FLines[documenter.Id] = ndoc.*documenter.Lines;
    // Without a version each documenter is offered, so the stored choice is found whichever
    // version it belongs to.
    Offer(std::nullopt, ndoc.Documenter);
}

void TNDocDocumenterFrame::WriteActionData(TOxAction& action) {
    // The rows on screen may be newer than FLines, which is what gets written.
    KeepEditedRows();
    auto& ndoc = static_cast<TOxNDocAction&>(action);
    for (const TNDocDocumenter& documenter : NDocDocumenters())
        ndoc.*documenter.Lines = FLines[documenter.Id];
    ndoc.Documenter = FShown;
}

void TNDocDocumenterFrame::NDocVersionChanged(TOxNDocOptions::TNDocVersion version) {
    KeepEditedRows();
    Offer(version, FShown);
}

void TNDocDocumenterFrame::Offer(std::optional<TOxNDocOptions::TNDocVersion> version, TDocumenter wanted) {
    Load([&] {
        cbDocumenter->clear();
        for (const TNDocDocumenter& documenter : NDocDocumenters())
            if (!version || !documenter.OnlyIn || documenter.OnlyIn == version)
                cbDocumenter->addItem(documenter.Caption, int(documenter.Id));
        cbDocumenter->addItem("<unspecified>", int(TOxNDocAction::docDefault));
        const int index = cbDocumenter->findData(int(wanted));
        // An unavailable choice falls back to "<unspecified>", which was added last: with four
        // items that is index 3.
        cbDocumenter->setCurrentIndex(index >= 0 ? index : cbDocumenter->count() - 1);
        ShowChosenDocumenter();
    });
}

void TNDocDocumenterFrame::ShowChosenDocumenter() {
    FShown = TDocumenter(cbDocumenter->currentData().toInt());
    // A documenter that has no entry yet gets an empty one from operator[], which leaves the grid
    // without lines.
    veProps->SetLines(FLines[FShown]);
}

void TNDocDocumenterFrame::KeepEditedRows() {
    FLines[FShown] = veProps->Lines();
}

void TNDocDocumenterFrame::RefuseRepeatedName(QTableWidgetItem& cell) {
    // While the grid is being filled it has no current cell.
    const QTableWidget& grid = veProps->Grid();
    if (&cell != grid.currentItem() || cell.column() != 0 || cell.text().isEmpty())
        return;
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (row != cell.row() && SameText(grid.item(row, 0)->text(), cell.text())) {
            const QString message = "A property named \"" + cell.text() + "\" already exists";
            // Clearing the cell raises itemChanged again; that nested call returns at once because
            // the text is empty.
            cell.setText({});
            UserDialogs().MessageDlg(message, TMessageKind::Error);
            return;
        }
    }
}

} // namespace Ox

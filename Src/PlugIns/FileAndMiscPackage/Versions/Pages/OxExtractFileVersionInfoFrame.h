#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

/// Lets the user choose a field of the version block and a variable for it. Says whether they did.
bool SelectVariable(const TOxAction& action, QString& fieldName, QString& variableName);

class TExtractFileVersionInfoFrame : public TPropertyPage {
public:
    TExtractFileVersionInfoFrame();

private:
    enum TColumn { ImageColumn, FieldColumn, VariableColumn, ColumnCount };

    QLineEdit& Cell(int row, TColumn column) const;
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    void AppendRow(const QString& line);
    void MoveRow(int step);
    /// -1 when there is none.
    int SelectedRow() const;

    QTableWidget* gridFileVer = Adopt(new QTableWidget(0, ColumnCount), "gridFileVer");
};

} // namespace Ox

#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

/// The first page of Save Variables to INI and Load Variables from INI.
class TVariablesSaveLoadForm : public TPropertyPage {
public:
    TVariablesSaveLoadForm();

    void ReadActionData(TOxAction& action) override;
    void WriteActionData(TOxAction& action) override;

private:
    enum TColumn { CheckColumn, NameColumn, TypeColumn, ColumnCount };

    void AddRow(const QString& name, bool isTicked, const QString& type);
    /// What the ticked rows hold in a column.
    QStringList Ticked(TColumn column) const;

    QTableWidget* gvVars = Adopt(new QTableWidget(0, ColumnCount), "gvVars");
};

class TVariablesSaveOptionsFrame : public TPropertyPage {
public:
    TVariablesSaveOptionsFrame();
};

class TVariablesLoadOptionsFrame : public TPropertyPage {
public:
    TVariablesLoadOptionsFrame();
};

class TLogVarFrame : public TPropertyPage {
public:
    TLogVarFrame();

private:
    void ShowVariables(const QStringList& ticked);
    QStringList Ticked() const;
    void SetAll(Qt::CheckState state);

    QListWidget* lbVars = Adopt(new QListWidget, "lbVars");
};

class TReplaceVariablesFrame : public TPropertyPage {
public:
    TReplaceVariablesFrame();

private:
    /// The choice between a file and a variable, for the properties of the "Source" or the "Dest" side.
    TRows FileOrVariable(const QString& side, const QString& captionLead, QComboBox* variable);
};

} // namespace Ox

#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TCDOptionsFrame : public TOptionsPage {
public:
    TCDOptionsFrame();

    void ReadOptions(TOxOptionsObject& options) override;
    void WriteOptions(TOxOptionsObject& options) override;

private:
    /// Its lines read "alias [burner text]".
    TListEditor* lbAliases;
};

/// Gives one of the recorders that are present a name.
class TDefineAliasForm : public TDialogForm {
public:
    TDefineAliasForm();

    bool Validate() override;

    QComboBox* cbCDBurners = Choice("cbCDBurners", {}, {});
    QLineEdit* edtAlias = Edit("edtAlias");

private:
    void PopulateCmbWithBurners();
    /// Empty when there is none.
    QString Objection() const;
};

} // namespace Ox

#pragma once

#include "Host/Ui/PropertyEditors.h"
#include "Host/Ui/PropertyPage.h"
#include "Ini/OxIniFile.h"

namespace Ox {

/// A page with a value that is a string, a Boolean or an integer. It shows the editor of the chosen type, and carries
/// the value over when the type changes.
class TIniValueFrame : public TPropertyPage {
protected:
    TIniValueFrame(const QString& textEditName, const QString& valueProperty);

    TRow TypeRow() const { return {"Value type:", {rbString, rbBoolean, rbInteger}}; }
    QWidget* ValueEditors() const { return Panel("pnlValue", {txtString, chkBoolean, txtInteger}); }
    bool IsString() const { return rbString->isChecked(); }

private:
    using TType = TCustomIniFileAction::TIniValueType;

    TType ChosenType() const;
    QString ValueText(TType type) const;
    void ShowValue(const QString& text);
    void ConvertValue();

    QRadioButton* rbString = Radio("rbString", "String", "ValueType", TType::vtString);
    QRadioButton* rbBoolean = Radio("rbBoolean", "Boolean", "ValueType", TType::vtBool);
    QRadioButton* rbInteger = Radio("rbInteger", "Integer", "ValueType", TType::vtInteger);
    QLineEdit* txtString;
    QCheckBox* chkBoolean = Check("chkBoolean", {});
    QLineEdit* txtInteger = Edit("txtInteger");
    /// The type of the editor that holds the value.
    TType FLastType = TType::vtString;
};

class TReadIniFrame : public TIniValueFrame {
public:
    TReadIniFrame();
};

/// The page of Write Ini File and Erase Ini File Section.
class TWriteIniFrame : public TIniValueFrame {
public:
    TWriteIniFrame();
};

class TIniFileIteratorFrame : public TPropertyPage {
public:
    TIniFileIteratorFrame();
};

class TIniFileNameEdit : public TFileNameEdit {
public:
    TIniFileNameEdit() {
        Title = "Select Ini File";
        Filter = "Configuration files(*.ini)|*.ini";
        DefaultExt = "*.ini";
    }
};

using TIniVariableEditor = TVariablesListPropertyEditor;

} // namespace Ox

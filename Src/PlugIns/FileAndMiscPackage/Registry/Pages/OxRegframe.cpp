#include "OxRegframe.h"

#include "Registry/OxRegAction.h"

#include <QMetaEnum>

namespace Ox {

TReadRegistryFrame::TReadRegistryFrame() : TPropertyPage("Registry") {
    auto* edtRegValueName = Edit("edtRegValueName", "RegValueName");
    auto* cbRegType = Choice("cbRegType", "RegValType", {"Integer", "String", "DWord", "Boolean", "ExpandString"});
    auto* CheckBoxRecursive = IfPublished(Check("CheckBoxRecursive", "Recursive", "Recursive"));

    Group("Registry", {{"Registry root:", RootChoice()},
                       {"Registry key:", Edit("edtRegKey", "RegKey")},
                       {"Registry value name:", edtRegValueName},
                       {"Registry value type:", cbRegType},
                       {"Read into variable:", IfPublished(VariableChoice())},
                       {"New Value", IfPublished(Edit("edtRegValue", "RegValue"))}});
    Group("Options",
          {chkAllowCreate, Indented(CheckBoxRecursive), Check("chk64Bit", "Use 64-bit registry", "Read64BitKey")});

    const auto show = [this](const QVariant& on) { chkAllowCreate->setChecked(on.toBool()); };
    for (const char* property : {"AllowCreateKey", "DeleteKey"})
        Bind(chkAllowCreate, property, show, [this] { return chkAllowCreate->isChecked(); });
    IfPublished(chkAllowCreate);

    ShowWhen({chkAllowCreate}, [this] { return !qobject_cast<TReadRegValueAction*>(Action); });
    ShowWhen({cbRegType}, [this] { return !EditsDeleteAction(); });
    EnableWhen({edtRegValueName}, [this] { return !(EditsDeleteAction() && chkAllowCreate->isChecked()); });
    EnableWhen({CheckBoxRecursive}, chkAllowCreate);
}

void TReadRegistryFrame::ReadActionData(TOxAction& action) {
    TPropertyPage::ReadActionData(action);
    if (EditsDeleteAction())
        chkAllowCreate->setText("Delete Key");
}

bool TReadRegistryFrame::EditsDeleteAction() const {
    return qobject_cast<TDeleteRegValueAction*>(Action) != nullptr;
}

QComboBox* TReadRegistryFrame::RootChoice() {
    QComboBox* combo = Choice("cbRegRoot", {}, TCustomRegAction::OfferedRoots());
    const auto show = [combo](const QVariant& root) {
        combo->setCurrentText(QMetaEnum::fromType<TCustomRegAction::HKEY>().valueToKey(int(root.toUInt())));
    };
    Bind(combo, "RegRoot", show, [combo] { return combo->currentText(); });
    return combo;
}

QComboBox* TReadRegistryFrame::VariableChoice() {
    QComboBox* combo = Choice("cbVariables", {}, {});
    const auto show = [this, combo](const QVariant& name) {
        combo->clear();
        combo->addItems(Action->GetVariablesList(true));
        combo->setCurrentIndex(std::max(0, combo->findText(name.toString(), Qt::MatchFixedString)));
    };
    Bind(combo, "OxVariable", show, [combo] { return combo->currentText(); });
    return combo;
}

QStringList TRegRootPropertyEditor::GetValues(const TOxAction&) const {
    return TCustomRegAction::OfferedRoots();
}

} // namespace Ox

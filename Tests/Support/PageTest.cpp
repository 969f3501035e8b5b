#include "PageTest.h"

#include "Host/ProjectFile.h"
#include "Host/Yaml.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMetaProperty>

namespace Ox {

std::optional<QString> TScriptedDialogs::Browse(const TBrowseRequest& request) {
    Requests << request;
    return InputQuery({}, {}, {});
}

QStringList TScriptedDialogs::BrowseFiles(const TBrowseRequest& request) {
    return Browse(request).value_or(QString()).split('\n', Qt::SkipEmptyParts);
}

bool TScriptedDialogs::MessageDlg(const QString& text, TMessageKind) {
    Messages << text;
    return Confirms;
}

TAnswer TScriptedDialogs::AskYesNoCancel(const QString&, const QString& text) {
    Messages << text;
    return YesNoCancel;
}

std::optional<QString> TScriptedDialogs::InputQuery(const QString&, const QString&, const QString&) {
    return Answers.isEmpty() ? std::nullopt : std::optional(Answers.takeFirst());
}

bool TScriptedDialogs::ShowModal(TDialogForm& form) {
    ShowForm(form, "dialog." + form.windowTitle());
    return OnDialog && OnDialog(form) && form.Validate();
}

QObject& TFormDriver::FindObject(const QString& path) const {
    for (QObject* found : FForms) {
        for (const QString& name : path.split('/'))
            found = found ? found->findChild<QObject*>(name) : nullptr;
        if (found)
            return *found;
    }
    throw EOxError("There is no control " + path);
}

void TFormDriver::Click(const QString& name) const {
    if (auto* button = qobject_cast<QAction*>(&FindObject(name)))
        button->trigger();
    else
        Find<QAbstractButton>(name).click();
}

bool TFormDriver::IsShown(const QString& name) const {
    const QWidget& control = Find(name);
    return control.isVisibleTo(control.window());
}

QVariant TFormDriver::ValueOf(const QWidget& control) {
    if (auto* memo = dynamic_cast<const TMemo*>(&control))
        return memo->Text();
    if (auto* spin = dynamic_cast<const TSpinEdit*>(&control))
        return spin->Value();
    if (auto* grid = dynamic_cast<const TFixedValueListEditor*>(&control))
        return grid->Lines();
    if (auto* editor = dynamic_cast<const TListEditor*>(&control))
        return editor->Lines();
    if (auto* list = qobject_cast<const QListWidget*>(&control))
        return ItemsOf(*list);
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return control.metaObject()->userProperty().read(&control);
}

void TFormDriver::SetValue(QWidget& control, const QVariant& value) {
    if (auto* memo = dynamic_cast<TMemo*>(&control))
        memo->setPlainText(value.toString());
    else if (auto* grid = dynamic_cast<TFixedValueListEditor*>(&control))
        grid->SetLines(value.toStringList());
    else if (auto* editor = dynamic_cast<TListEditor*>(&control))
        editor->SetLines(value.toStringList());
    else if (auto* combo = qobject_cast<QComboBox*>(&control);
             combo && !combo->isEditable() && combo->findText(value.toString()) < 0)
        throw EOxError(control.objectName() + " does not offer " + value.toString());
    else if (!control.metaObject()->userProperty().write(&control, value))
        throw EOxError(control.objectName() + " takes no value");
}

TOpenPages::TOpenPages(TOxAction& action) : Container(action), FAction(action) {
    for (const auto& page : Container.Pages())
        FForms << page.get();
}

bool TOpenPages::PressOk() const {
    if (Container.FindInvalidPage())
        return false;
    Container.Write();
    return true;
}

QStringList TOpenPages::Saved() const {
    EXPECT_TRUE(PressOk());
    const TYamlNode project = ParseYaml(FormatProject(FAction.GetProject()));
    QStringList lines;
    for (const TYamlNode& value : project.Find(u"steps")->Children.front().Children) {
        QStringList items;
        for (const TYamlNode& item : value.Children)
            items << item.Text;
        const bool isScalar = value.Kind == TYamlNode::TKind::Scalar;
        if (value.Key != "type")
            lines << value.Key + ": " + (isScalar ? value.Text : '[' + items.join(", ") + ']');
    }
    return lines;
}

void ShowForm(QWidget& form, const QString& name) {
    form.show();
    form.resize(form.minimumSizeHint().expandedTo({640, 480}));
    if (const QString folder = qEnvironmentVariable("OX_PICTURES"); !folder.isEmpty()) {
        QCoreApplication::processEvents();
        QDir().mkpath(folder);
        form.grab().save(folder + '/' + QString(name).replace(QRegularExpression("[^\\w.]+"), "-") + ".png");
    }
}

} // namespace Ox

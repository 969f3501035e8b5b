/*
 * Creates the controls, registers each through Adopt, and binds it with a function that shows the
 * property's value and one that takes the new one. Controls that hold a whole value go through
 * Bind. Those that hold only a part of it, or may have to leave it as it was, push a binding whose
 * take function receives the current value. WriteBindings passes that value from one binding of a
 * property to the next.
 */
#include "Form.h"
#include "Host/Cipher.h"
#include "Host/Project.h"

#include <QButtonGroup>

namespace Ox {
namespace {

using TBrowseKind = TBrowseRequest::TKind;

// The least width of a NameCombo, which has no entries to measure until its property is read.
constexpr int NameComboCharacters = 24;

QStringList NamesOf(const auto& sets) {
    QStringList names;
    for (const auto& set : sets)
        names << set.Name;
    return names;
}

} // namespace

QLabel* TForm::Label(const QString& text, const QString& name) {
    QLabel* label = Adopt(new QLabel(text), name);
    // Without this Qt would guess the format, and text that looks like markup would not appear as
    // written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* TForm::Note(const QString& text, const QString& name) {
    QLabel* note = Label(text, name);
    // Wrapping also makes the layout give the note the spare width of its row.
    note->setWordWrap(true);
    return note;
}

QPushButton* TForm::Button(const QString& name, const QString& caption, const std::function<void()>& onClick) {
    QPushButton* button = Adopt(new QPushButton(caption), name);
    // Otherwise the button could become the one that Enter presses in a dialog.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, onClick] {
        // A plain push button is never toggled, so Register's connection does not report a click.
        // The rules are applied here, as onClick may have changed something they depend on without
        // touching a control.
        onClick();
        ApplyRules();
    });
    return button;
}

QLineEdit* TForm::Edit(const QString& name, const QString& property) {
    QLineEdit* edit = Adopt(new QLineEdit, name);
    // QLineEdit stops at 32767 characters by default, and a longer value would be cut when shown
    // and then written back short.
    edit->setMaxLength(std::numeric_limits<int>::max());
    const auto show = [edit](const QVariant& value) {
        edit->setText(value.toString());
        // setText leaves the cursor at the end, which would scroll a long text to its tail.
        edit->setCursorPosition(0);
    };
    Bind(edit, property, show, [edit] { return edit->text(); });
    return edit;
}

QLineEdit* TForm::PasswordEdit(const QString& name, const QString& property) {
    // Made without a property, so that Edit adds no binding of its own that would show and write
    // the cipher text.
    QLineEdit* edit = Edit(name);
    edit->setEchoMode(QLineEdit::Password);
    // An untouched password keeps its cipher text, also when that was made with a key that we do not have.
    const auto shown = std::make_shared<QString>();
    // Both functions share `shown`, the text last put into the edit. Where deciphering fails, that
    // is the stored value itself.
    const auto show = [edit, shown](const QVariant& value) {
        try {
            *shown = DecryptString(value.toString());
        } catch (const EOxError&) {
            *shown = value.toString();
        }
        edit->setText(*shown);
    };
    // Untouched means equal to what was shown, so typing a letter and deleting it again also
    // returns the current value. Any other text is enciphered anew.
    const auto take = [edit, shown](const QVariant& current) {
        return edit->text() == *shown ? current : EncryptString(edit->text());
    };
    FBindings.push_back({edit, property, show, take});
    return edit;
}

QLineEdit* TForm::BrowseEdit(const QString& name, const QString& property,
                             const std::function<TBrowseRequest(const QString&)>& request, TEditButtonIcon icon) {
    QLineEdit* edit = Edit(name, property);
    // The edit's text and Action are read at the click, so Action may be set after the control is
    // made. When nothing is chosen the text stays.
    AddEditButton(*edit, name + "Browse", icon, "Browse", [this, edit, request] {
        if (const auto chosen = TUIFunctions::ActionBrowse(Action, request(edit->text())))
            edit->setText(*chosen);
    });
    return edit;
}

QLineEdit* TForm::FileEdit(const QString& name, const QString& property, const QString& title, const QString& filter) {
    // Captures by value, because the request is made long after these parameters are gone.
    return BrowseEdit(name, property, [=](const QString& text) {
        return TBrowseRequest{TBrowseKind::OpenFile, title, filter, text};
    });
}

QLineEdit* TForm::SaveFileEdit(const QString& name, const QString& property, const QString& title,
                               const QString& filter, const QString& defaultExt) {
    return BrowseEdit(name, property, [=](const QString& text) {
        return TBrowseRequest{TBrowseKind::SaveFile, title, filter, text, defaultExt};
    });
}

QLineEdit* TForm::FolderEdit(const QString& name, const QString& property, const QString& title) {
    const auto request = [=](const QString& text) { return TBrowseRequest{TBrowseKind::Folder, title, {}, text}; };
    return BrowseEdit(name, property, request, TEditButtonIcon::Folder);
}

TMemo* TForm::Memo(const QString& name, const QString& property) {
    TMemo* memo = Adopt(new TMemo, name);
    // The value's own type decides between lines and text, both when showing and when taking, so a
    // string list is written back as a string list and a string as a string.
    const auto isList = [](const QVariant& value) { return value.typeId() == QMetaType::QStringList; };
    const auto show = [=](const QVariant& value) {
        isList(value) ? memo->SetLines(value.toStringList()) : memo->SetText(value.toString());
    };
    const auto take = [=](const QVariant& current) { return isList(current) ? QVariant(memo->Lines()) : memo->Text(); };
    // Pushing directly passes by Bind's check for an empty property, so it is made here.
    if (!property.isEmpty())
        FBindings.push_back({memo, property, show, take});
    return memo;
}

TSpinEdit* TForm::Spin(const QString& name, const QString& property, qint64 minimum, qint64 maximum) {
    TSpinEdit* spin = Adopt(new TSpinEdit(minimum, maximum), name);
    const auto show = [spin](const QVariant& value) { spin->SetValue(value.toLongLong()); };
    Bind(spin, property, show, [spin] { return spin->Value(); });
    return spin;
}

QCheckBox* TForm::Check(const QString& name, const QString& caption, const QString& property) {
    QCheckBox* check = Adopt(new QCheckBox(caption), name);
    const auto show = [check](const QVariant& value) { check->setChecked(value.toBool()); };
    Bind(check, property, show, [check] { return check->isChecked(); });
    return check;
}

// `member` is the mask of the member, not its position. With member 4, checking turns 3 into 7 and
// unchecking turns 7 into 3; the other members stay for their own boxes.
QCheckBox* TForm::MemberCheck(const QString& name, const QString& caption, const QString& property, qint64 member) {
    QCheckBox* check = Check(name, caption);
    const auto show = [=](const QVariant& value) { check->setChecked(value.toLongLong() & member); };
    const auto take = [=](const QVariant& current) {
        return check->isChecked() ? current.toLongLong() | member : current.toLongLong() & ~member;
    };
    FBindings.push_back({check, property, show, take});
    return check;
}

QRadioButton* TForm::Radio(const QString& name, const QString& caption) {
    return Adopt(new QRadioButton(caption), name);
}

QRadioButton* TForm::ValueRadio(const QString& name, const QString& caption, const QString& property, qint64 value) {
    QRadioButton* radio = Radio(name, caption);
    // A reference into the map, so the group made for the first button of a property is found by
    // the next ones. The group makes buttons exclude each other even when they stand in different
    // panels.
    QButtonGroup*& group = FRadioGroups[property];
    if (!group)
        group = new QButtonGroup(this);
    group->addButton(radio);
    // Only the matching button acts, and the group unchecks the others. A value that no button
    // stands for leaves the buttons as they were.
    const auto show = [=](const QVariant& current) {
        if (current.toLongLong() == value)
            radio->setChecked(true);
    };
    // An unchecked button hands on what it got. With buttons 0, 1 and 2, the second checked and a
    // current value of 2, the chain gives 2, 1, 1. With none checked the property keeps its value.
    const auto take = [=](const QVariant& current) { return radio->isChecked() ? value : current; };
    FBindings.push_back({radio, property, show, take});
    return radio;
}

QComboBox* TForm::Choice(const QString& name, const QString& property, const QStringList& items) {
    QComboBox* combo = Adopt(new QComboBox, name);
    combo->addItems(items);
    const auto show = [combo](const QVariant& value) { combo->setCurrentIndex(value.toInt()); };
    // A value beyond the list selects nothing, which is index -1, and the property then keeps that
    // value: 7 in a list of three items stays 7.
    const auto take = [combo](const QVariant& current) {
        return combo->currentIndex() < 0 ? current : combo->currentIndex();
    };
    if (!property.isEmpty())
        FBindings.push_back({combo, property, show, take});
    return combo;
}

QComboBox* TForm::TextChoice(const QString& name, const QString& property, const QStringList& items) {
    // Choice is called without a property, as it would bind the position instead of the text.
    QComboBox* combo = Choice(name, {}, items);
    const auto show = [combo](const QVariant& value) {
        // The search ignores case, so "release" selects "Release". The edit text comes second
        // because selecting an entry replaces it; it keeps the value's own spelling, or a text
        // that is not in the list. It has no effect unless the combo is editable.
        combo->setCurrentIndex(combo->findText(value.toString(), Qt::MatchFixedString));
        combo->setEditText(value.toString());
    };
    Bind(combo, property, show, [combo] { return combo->currentText(); });
    return combo;
}

QComboBox* TForm::NameCombo(const QString& name, const QString& property, const std::function<QStringList()>& names) {
    QComboBox* combo = Choice(name, {}, {});
    combo->setMinimumContentsLength(NameComboCharacters);
    const auto show = [this, combo, names](const QVariant& value) {
        // The list is built anew at each reading, from the names that the action has then;
        // clearing keeps a second reading from doubling it.
        combo->clear();
        // `names` is called only when there is an action, so the functions passed in below may use
        // Action without a check.
        combo->addItems(QStringList(QString()) + (Action ? names() : QStringList()));
        // A name that is not found gives -1, which max turns into 0, the empty entry.
        combo->setCurrentIndex(std::max(0, combo->findText(value.toString(), Qt::MatchFixedString)));
    };
    Bind(combo, property, show, [combo] { return combo->currentText(); });
    return combo;
}

QComboBox* TForm::VariableCombo(const QString& name, const QString& property) {
    return NameCombo(name, property, [this] { return Action->GetVariablesList(true); });
}

QComboBox* TForm::FileSetCombo(const QString& name, const QString& property) {
    return NameCombo(name, property, [this] { return NamesOf(Action->GetProject().FileSets); });
}

QComboBox* TForm::PropertySetCombo(const QString& name, const QString& property) {
    return NameCombo(name, property, [this] { return NamesOf(Action->GetProject().PropertySets); });
}

TFixedValueListEditor* TForm::NameValueGrid(const QString& name, const QString& property, const QString& nameTitle,
                                            const QString& valueTitle) {
    TFixedValueListEditor* grid = Adopt(new TFixedValueListEditor(nameTitle, valueTitle), name);
    const auto show = [grid](const QVariant& value) { grid->SetLines(value.toStringList()); };
    Bind(grid, property, show, [grid] { return grid->Lines(); });
    return grid;
}

TListEditor* TForm::List(const QString& name, const QString& property, TListEditor::TAsk ask) {
    TListEditor* list = Adopt(new TListEditor(std::move(ask)), name);
    // The editor takes and gives the list as a whole, so a plain Bind will do.
    const auto show = [list](const QVariant& value) { list->SetLines(value.toStringList()); };
    Bind(list, property, show, [list] { return list->Lines(); });
    return list;
}

} // namespace Ox

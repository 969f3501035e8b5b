#pragma once

#include "Controls.h"
#include "Host/Dialogs.h"
#include "Layout.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

class QButtonGroup;

namespace Ox {

/// The kit from which pages and dialogs are built, in their constructors.
///
/// A control is created with its name and, to bind it, the name of a published property; reading and writing follow
/// from the bindings. Without a property the form sees to the control's value itself.
class TForm : public QWidget {
public:
    struct TBinding {
        QWidget* Control;
        QString Property;
        /// Puts the property's value, as TProperty reads it, into the control.
        std::function<void(const QVariant&)> Show;
        /// Gives the new value. Where several controls share a property, each changes its part of `current`.
        std::function<QVariant(const QVariant& current)> Take;
        bool IsOptional = false;
    };

    TForm();
    ~TForm() override;

    const std::vector<TBinding>& Bindings() const { return FBindings; }
    /// Asked before OK closes the form. False, after telling the user why, keeps it open.
    virtual bool Validate() { return true; }

protected:
    // Arranging; see also Layout.h.

    /// Adds a titled group below what the form has so far.
    QGroupBox* Group(const QString& title, const TRows& rows);
    /// Adds rows without a group.
    QWidget* Add(const TRows& rows);
    /// Moves a group that a base class has added below all the others.
    void MoveToEnd(QWidget* group);

    // Controls.

    QLabel* Label(const QString& text, const QString& name = {});
    /// An explanation, wrapped to the form's width.
    QLabel* Note(const QString& text, const QString& name = {});
    QPushButton* Button(const QString& name, const QString& caption, const std::function<void()>& onClick);

    QLineEdit* Edit(const QString& name, const QString& property = {});
    /// Shows dots, for a property that holds the text enciphered with the default key.
    QLineEdit* PasswordEdit(const QString& name, const QString& property);
    /// An edit with the button "<name>Browse", which browses as `request` says for the edit's current text.
    QLineEdit* BrowseEdit(const QString& name, const QString& property,
                          const std::function<TBrowseRequest(const QString& text)>& request,
                          TEditButtonIcon icon = TEditButtonIcon::File);
    QLineEdit* FileEdit(const QString& name, const QString& property, const QString& title = "Select File",
                        const QString& filter = AllFiles);
    QLineEdit* SaveFileEdit(const QString& name, const QString& property, const QString& title = "Select File",
                            const QString& filter = AllFiles, const QString& defaultExt = {});
    QLineEdit* FolderEdit(const QString& name, const QString& property, const QString& title = "Select Directory");
    /// For a string or a string list.
    TMemo* Memo(const QString& name, const QString& property = {});
    TSpinEdit* Spin(const QString& name, const QString& property, qint64 minimum, qint64 maximum);

    QCheckBox* Check(const QString& name, const QString& caption, const QString& property = {});
    /// For one member of a set.
    QCheckBox* Check(const QString& name, const QString& caption, const QString& property, auto member) {
        return MemberCheck(name, caption, property, qint64(member));
    }
    /// One choice of an enumeration or a Boolean. The buttons of a property exclude each other.
    QRadioButton* Radio(const QString& name, const QString& caption, const QString& property, auto value) {
        return ValueRadio(name, caption, property, qint64(value));
    }
    /// Unbound buttons exclude each other within their group or panel.
    QRadioButton* Radio(const QString& name, const QString& caption);

    /// A drop-down list whose position is the value of an enumeration or an integer.
    QComboBox* Choice(const QString& name, const QString& property, const QStringList& items);
    /// A drop-down list whose text is the value. After `setEditable(true)` it takes any text.
    QComboBox* TextChoice(const QString& name, const QString& property, const QStringList& items);
    /// An empty entry and the variables that can be set.
    QComboBox* VariableCombo(const QString& name, const QString& property);
    /// An empty entry and the project's sets.
    QComboBox* FileSetCombo(const QString& name, const QString& property);
    QComboBox* PropertySetCombo(const QString& name, const QString& property);

    TFixedValueListEditor* NameValueGrid(const QString& name, const QString& property, const QString& nameTitle,
                                         const QString& valueTitle);
    TListEditor* List(const QString& name, const QString& property, TListEditor::TAsk ask);

    /// Makes any other widget a control of the form.
    template <class TControl>
    TControl* Adopt(TControl* control, const QString& name) {
        Register(*control, name);
        return control;
    }
    /// Binds in a way of the form's own.
    void Bind(QWidget* control, const QString& property, std::function<void(const QVariant&)> show,
              std::function<QVariant()> take);

    template <class TControl>
    static TControl* Hint(TControl* control, const QString& hint) {
        control->setToolTip(hint);
        return control;
    }
    /// For a page that serves several actions: the control is hidden when the action lacks its property.
    template <class TControl>
    TControl* IfPublished(TControl* control) {
        for (TBinding& binding : FBindings)
            binding.IsOptional = binding.IsOptional || binding.Control == control;
        return control;
    }

    // Rules. They are applied after reading, and after every change of any control.

    void Rule(std::function<void()> rule) { FRules.push_back(std::move(rule)); }
    void EnableWhen(const QWidgetList& controls, const std::function<bool()>& condition);
    void EnableWhen(const QWidgetList& controls, const QAbstractButton* isChecked);
    void ShowWhen(const QWidgetList& controls, const std::function<bool()>& condition);
    /// Called when this control changes, except while reading.
    void OnChange(const QWidget* control, std::function<void()> handler) { FHandlers.emplace(control, handler); }
    /// Properties are written in their declared order. Where setters couple them, these can be put first.
    void WriteFirst(const QStringList& properties) { FWriteFirst = properties; }

    /// Fills the controls from the object.
    void ReadBindings(const QObject& object);
    void WriteBindings(QObject& object) const;
    /// Fills controls without their handlers being called, and then applies the rules.
    void Load(const std::function<void()>& fill);

    void showEvent(QShowEvent* event) override;

    /// The action being edited, whose variables and sets the controls offer. Null on an options page.
    TOxAction* Action = nullptr;

private:
    void Register(QWidget& control, const QString& name);
    void Changed(const QWidget* control);
    void ApplyRules();
    QCheckBox* MemberCheck(const QString& name, const QString& caption, const QString& property, qint64 member);
    QRadioButton* ValueRadio(const QString& name, const QString& caption, const QString& property, qint64 value);
    QComboBox* NameCombo(const QString& name, const QString& property, const std::function<QStringList()>& names);
    void Append(QWidget* part);

    std::vector<TBinding> FBindings;
    std::vector<std::function<void()>> FRules;
    std::multimap<const QWidget*, std::function<void()>> FHandlers;
    std::map<QString, QButtonGroup*> FRadioGroups;
    QStringList FWriteFirst;
    /// Changes count once the form has been read or shown, and not while it is loading or applying its rules.
    bool FHeedsChanges = false;
};

/// A form in a window of its own, with OK and Cancel.
class TDialogForm : public TForm {
public:
    explicit TDialogForm(const QString& title) { setWindowTitle(title); }

    /// Whether the user chose OK.
    bool ShowModal();

    /// The topic of the window's Help button; 0 for a window without one.
    int HelpContext = 0;
};

} // namespace Ox

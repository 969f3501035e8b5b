#pragma once

#include "Host/Ui/PropertyPage.h"
#include "ProjectTest.h"

namespace Ox {

/// Stands in for the user while it lives.
class TScriptedDialogs final : public IUserDialogs {
public:
    TScriptedDialogs() { SetUserDialogs(this); }
    ~TScriptedDialogs() override { SetUserDialogs(nullptr); }

    /// For browsers and input queries, in turn. With none left they are cancelled.
    QStringList Answers;
    bool Confirms = true;
    TAnswer YesNoCancel = TAnswer::Yes;
    /// Fills in a dialog, and says whether to press OK.
    std::function<bool(TDialogForm&)> OnDialog;

    QList<TBrowseRequest> Requests;
    QStringList Messages;

    std::optional<QString> Browse(const TBrowseRequest& request) override;
    /// The next answer holds a file on each line.
    QStringList BrowseFiles(const TBrowseRequest& request) override;
    bool MessageDlg(const QString& text, TMessageKind kind) override;
    TAnswer AskYesNoCancel(const QString& title, const QString& text) override;
    std::optional<QString> InputQuery(const QString& title, const QString& prompt, const QString& value) override;
    bool ShowModal(TDialogForm& form) override;
};

/// Works the controls of some forms by name, as a user would.
class TFormDriver {
public:
    explicit TFormDriver(QWidget& form) : FForms{&form} {}

    /// "outer/inner" finds a control inside another. Throws when there is none.
    template <class TControl = QWidget>
    TControl& Find(const QString& name) const {
        return dynamic_cast<TControl&>(FindObject(name));
    }
    /// The text of an edit, memo, label or drop-down list, the state of a button, a number, or the lines of a list.
    QVariant Get(const QString& name) const { return ValueOf(Find(name)); }
    void Set(const QString& name, const QVariant& value) const { SetValue(Find(name), value); }
    /// A button, or the button of an edit ("<edit>Browse").
    void Click(const QString& name) const;
    bool IsEnabled(const QString& name) const { return Find(name).isEnabled(); }
    bool IsShown(const QString& name) const;

    /// Invalid for a control of another kind.
    static QVariant ValueOf(const QWidget& control);
    static void SetValue(QWidget& control, const QVariant& value);

protected:
    TFormDriver() = default;

    QWidgetList FForms;

private:
    QObject& FindObject(const QString& path) const;
};

/// The open pages of a step.
class TOpenPages : public TFormDriver {
public:
    explicit TOpenPages(TOxAction& action);

    TPageContainer Container;

    /// Validates and writes the pages, and says whether they closed.
    bool PressOk() const;
    /// Presses OK, and gives the properties that a save would write, as "Name: value" lines.
    QStringList Saved() const;

private:
    TOxAction& FAction;
};

class TPageTest : public TProjectTest {
protected:
    TOpenPages OpenPages(const QString& type, const QString& properties = {}) {
        return TOpenPages(LoadStep(type, properties));
    }

    TScriptedDialogs Dialogs;
};

/// Shows the form at the size of the designer's dialog. With OX_PICTURES set, saves <that folder>/<name>.png.
void ShowForm(QWidget& form, const QString& name);

} // namespace Ox

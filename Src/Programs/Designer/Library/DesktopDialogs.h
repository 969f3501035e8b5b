#pragma once

#include "Host/Dialogs.h"

#include <functional>

namespace Ox {

/// Asks the user in real windows, for as long as it lives.
class TDesktopDialogs final : public IUserDialogs {
public:
    TDesktopDialogs() { SetUserDialogs(this); }
    ~TDesktopDialogs() override { SetUserDialogs(nullptr); }
    Q_DISABLE_COPY_MOVE(TDesktopDialogs)

    std::optional<QString> Browse(const TBrowseRequest& request) override;
    QStringList BrowseFiles(const TBrowseRequest& request) override;
    bool MessageDlg(const QString& text, TMessageKind kind) override;
    TAnswer AskYesNoCancel(const QString& title, const QString& text) override;
    std::optional<QString> InputQuery(const QString& title, const QString& prompt, const QString& value) override;
    bool ShowModal(TDialogForm& form) override;
};

/// A filter of "Caption|Patterns" pairs, or of patterns alone, as Qt's file dialog wants it.
QStringList NameFiltersOf(const QString& filter);

/// Does the work, shows what it throws, and says whether it got to the end.
bool ShowingErrors(const std::function<void()>& work);
/// For the handlers of a cell's editor, which would not survive a dialog that opens while they run.
void ShowErrorLater(const QString& text);

} // namespace Ox

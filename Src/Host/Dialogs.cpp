/*
 * Gives the program one access point for questions to the user: the installed dialogs or, when
 * there are none, a base object that declines. The browse helpers build a request and pass it to
 * whichever is current.
 */
#include "Dialogs.h"

#include "Action.h"
#include "Platform/System/Console.h"

namespace Ox {
namespace {

IUserDialogs* InstalledDialogs = nullptr;

} // namespace

bool IUserDialogs::MessageDlg(const QString& text, TMessageKind) {
    // The kind is ignored, so even a confirmation is just printed and answered with no.
    WriteStdErr(text + '\n');
    return false;
}

IUserDialogs& UserDialogs() {
    static IUserDialogs unattended;
    return InstalledDialogs ? *InstalledDialogs : unattended;
}

void SetUserDialogs(IUserDialogs* dialogs) {
    // Only the pointer is kept: the caller must keep the object alive until it is replaced.
    InstalledDialogs = dialogs;
}

std::optional<QString> TUIFunctions::ActionBrowse(const TOxAction* action, TBrowseRequest request) {
    if (action)
        request.Start = action->ExpandText(request.Start);
    return UserDialogs().Browse(request);
}

std::optional<QString> TUIFunctions::ActionBrowseForFile(const TOxAction* action, const QString& start,
                                                         const QString& title, const QString& filter) {
    return ActionBrowse(action, {TBrowseRequest::TKind::OpenFile, title, filter, start});
}

std::optional<QString> TUIFunctions::ActionBrowseForDirectory(const TOxAction* action, const QString& start,
                                                              const QString& title) {
    return ActionBrowse(action, {TBrowseRequest::TKind::Folder, title, {}, start});
}

} // namespace Ox

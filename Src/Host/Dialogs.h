#pragma once

#include <QStringList>

#include <optional>

namespace Ox {

class TDialogForm;
class TOxAction;

/// Filters are pairs of a caption and patterns, all separated by "|".
inline const QString AllFiles = "All Files (*.*)|*.*";

struct TBrowseRequest {
    enum class TKind { OpenFile, SaveFile, Folder };

    TKind Kind = TKind::OpenFile;
    QString Title;
    QString Filter;
    /// The file or folder to begin at.
    QString Start;
    /// For a saved file that is given none.
    QString DefaultExt;
};

enum class TMessageKind { Information, Warning, Error, Confirmation };
enum class TAnswer { Yes, No, Cancel };

/// Everything that waits for the user goes through here, so that tests can answer and a run never blocks.
/// This base is what a run gets: it prints messages and cancels everything.
class IUserDialogs {
public:
    virtual ~IUserDialogs() = default;

    virtual std::optional<QString> Browse(const TBrowseRequest&) { return std::nullopt; }
    /// Lets the user choose several files; none when cancelled.
    virtual QStringList BrowseFiles(const TBrowseRequest&) { return {}; }
    /// For a confirmation, whether the answer was yes.
    virtual bool MessageDlg(const QString& text, TMessageKind kind);
    virtual TAnswer AskYesNoCancel(const QString& /*title*/, const QString& /*text*/) { return TAnswer::Cancel; }
    virtual std::optional<QString> InputQuery(const QString& /*title*/, const QString& /*prompt*/,
                                              const QString& /*value*/) {
        return std::nullopt;
    }
    /// Whether the form was left with OK, having validated itself.
    virtual bool ShowModal(TDialogForm&) { return false; }
};

IUserDialogs& UserDialogs();
/// Null brings the default back.
void SetUserDialogs(IUserDialogs* dialogs);

namespace TUIFunctions {

/// Browses from `request.Start` with its variables expanded, when there is an action.
std::optional<QString> ActionBrowse(const TOxAction* action, TBrowseRequest request);
std::optional<QString> ActionBrowseForFile(const TOxAction* action, const QString& start, const QString& title,
                                           const QString& filter = AllFiles);
std::optional<QString> ActionBrowseForDirectory(const TOxAction* action, const QString& start, const QString& title);

} // namespace TUIFunctions

} // namespace Ox

/*
 * Shows the program's file browsers, questions and forms as modal Qt dialogs, each of which
 * returns its answer once it is closed. Browsing turns a request's start path into Qt's spelling
 * and the chosen files back into the program's own, and rewrites filters of the form
 * "caption|patterns" for Qt. Forms get a window with buttons for the time they are shown.
 * Exceptions from a form's check, or from work given to ShowingErrors, end in a message box and do
 * not reach Qt's event loop.
 */
#include "DesktopDialogs.h"

#include "Host/Ui/Form.h"
#include "Platform/System/Errors.h"
#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>

namespace Ox {
namespace {

using TBrowseKind = TBrowseRequest::TKind;

constexpr int LeastDialogWidth = 460;
/// For a dialog with a list or a memo.
constexpr QSize LeastRoomySize(660, 500);

// A modal dialog goes first, so that a question asked from within it appears above it. May be
// null, and the new dialog then has no parent.
QWidget* Owner() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

/// Empty for a path that leads nowhere.
QString ToQtPath(const QString& path) {
    try {
        return path.isEmpty() ? QString() : QFile::decodeName(ToNativePath(ExpandFileName(path)));
    } catch (const EOSError&) {
        return {};
    }
}

/// Chooses the first filter that shows the file.
void SelectFilterFor(QFileDialog& dialog, const QString& filter, const QString& fileName) {
    const QStringList captionsAndPatterns = filter.split('|', Qt::SkipEmptyParts);
    const auto matches = [&](const QString& pattern) { return MatchesWildcard(fileName, pattern.trimmed()); };
    // Patterns stand at the odd places, so those at 1 belong to filter 0 and those at 3 to filter
    // 1. This holds because NameFiltersOf splits the text in the same way.
    for (qsizetype i = 1; i < captionsAndPatterns.size(); i += 2)
        if (std::ranges::any_of(captionsAndPatterns[i].split(';'), matches))
            return dialog.selectNameFilter(dialog.nameFilters().value(i / 2));
}

void StartAt(QFileDialog& dialog, const TBrowseRequest& request) {
    const QString start = ToQtPath(request.Start);
    // An existing folder is opened itself. For anything else its parent folder is opened, or the
    // current one if there is no such parent.
    if (start.isEmpty() || QFileInfo(start).isDir()) {
        dialog.setDirectory(start.isEmpty() ? QDir::currentPath() : start);
        return;
    }
    const QFileInfo file(start);
    dialog.setDirectory(file.dir().exists() ? file.dir() : QDir::current());
    // A name such as "*.txt" is no file that could be selected.
    if (request.Kind != TBrowseKind::Folder && !HasWildcard(file.fileName())) {
        SelectFilterFor(dialog, request.Filter, file.fileName());
        dialog.selectFile(file.fileName());
    }
}

QStringList ChooseFiles(const TBrowseRequest& request, QFileDialog::FileMode mode) {
    QFileDialog dialog(Owner(), request.Title);
    dialog.setFileMode(mode);
    if (request.Kind == TBrowseKind::Folder)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    else
        dialog.setNameFilters(NameFiltersOf(request.Filter));
    if (request.Kind == TBrowseKind::SaveFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Both "*.yaml" and "yaml" give "yaml", and "*.*" gives no suffix.
        dialog.setDefaultSuffix(request.DefaultExt.section('.', -1).remove('*'));
    }
    // Comes after the filters are set, because it selects one of them.
    StartAt(dialog, request);

    QStringList files;
    if (dialog.exec() == QDialog::Accepted)
        for (const QString& file : dialog.selectedFiles())
            files << FromNativePath(QFile::encodeName(file));
    return files;
}

int AskInBox(QMessageBox::Icon icon, const QString& title, const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, Printable(text), buttons, Owner());
    // Otherwise Qt could take a text with angle brackets for markup.
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

QDialogButtonBox* CreateButtons(QDialog& dialog, TDialogForm& form) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The same margins as the form's, except at the top, where the form's own bottom margin
    // already leaves room.
    buttons->setContentsMargins(form.layout()->contentsMargins() -
                                QMargins(0, form.layout()->contentsMargins().top(), 0, 0));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, &form] {
        // The dialog stays open if Validate returns false, and also if it throws, after the error
        // has been shown.
        ShowingErrors([&] {
            if (form.Validate())
                dialog.accept();
        });
    });
    // A form with the context 0 gets no Help button.
    if (form.HelpContext != 0)
        QObject::connect(buttons->addButton(QDialogButtonBox::Help), &QPushButton::clicked, &dialog, [&form] {
            UserDialogs().MessageDlg(QString("Help topic %1 is not installed.").arg(form.HelpContext),
                                     TMessageKind::Information);
        });
    return buttons;
}

} // namespace

// "Projects (*.yaml)|*.yaml;*.yml" becomes "Projects (*.yaml *.yml)". Patterns in the caption are
// removed, as they would appear twice. A last part without a partner counts as patterns, so
// "*.txt" alone becomes "Files (*.txt)".
QStringList NameFiltersOf(const QString& filter) {
    static const QRegularExpression patternsInCaption(R"(\s*\(.*\)\s*$)");
    const QStringList parts = (filter.isEmpty() ? AllFiles : filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const bool hasCaption = i + 1 < parts.size();
        const QString caption = hasCaption ? QString(parts[i]).remove(patternsInCaption) : "Files";
        // As a wildcard "*.*" would ask for a dot in the name, and leave out files without one.
        const QString patterns = QString(parts[i + hasCaption]).replace("*.*", "*").replace(';', ' ');
        filters << caption + " (" + patterns.simplified() + ')';
    }
    return filters;
}

std::optional<QString> TDesktopDialogs::Browse(const TBrowseRequest& request) {
    // A file that a step is to use need not exist yet.
    const QStringList files =
        ChooseFiles(request, request.Kind == TBrowseKind::Folder ? QFileDialog::Directory : QFileDialog::AnyFile);
    return files.isEmpty() ? std::nullopt : std::optional(files.front());
}

QStringList TDesktopDialogs::BrowseFiles(const TBrowseRequest& request) {
    return ChooseFiles(request, QFileDialog::ExistingFiles);
}

bool TDesktopDialogs::MessageDlg(const QString& text, TMessageKind kind) {
    // Indexed by the message kind, so the rows must keep the order of TMessageKind.
    constexpr std::pair<QMessageBox::Icon, const char*> looks[] = {{QMessageBox::Information, "Information"},
                                                                   {QMessageBox::Warning, "Warning"},
                                                                   {QMessageBox::Critical, "Error"},
                                                                   {QMessageBox::Question, "Confirm"}};
    const auto [icon, title] = looks[int(kind)];
    const auto buttons = kind == TMessageKind::Confirmation ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    // True only for a confirmed question, as the other kinds have no Yes button.
    return AskInBox(icon, title, text, buttons) == QMessageBox::Yes;
}

TAnswer TDesktopDialogs::AskYesNoCancel(const QString& title, const QString& text) {
    const int answer =
        AskInBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return answer == QMessageBox::Yes ? TAnswer::Yes : answer == QMessageBox::No ? TAnswer::No : TAnswer::Cancel;
}

std::optional<QString> TDesktopDialogs::InputQuery(const QString& title, const QString& prompt, const QString& value) {
    QInputDialog dialog(Owner());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.resize(LeastDialogWidth, 0);
    // An empty text that was confirmed is still a value, unlike a cancelled dialog.
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.textValue()) : std::nullopt;
}

bool TDesktopDialogs::ShowModal(TDialogForm& form) {
    QDialog dialog(Owner());
    dialog.setWindowTitle(form.windowTitle());
    auto* column = new QVBoxLayout(&dialog);
    column->setContentsMargins({});
    column->setSpacing(0);
    // Makes the form a child of the dialog, which deletes its children. The guard below is
    // declared after the dialog and so runs before that, even when an exception passes through.
    column->addWidget(&form, 1);
    // The form is the caller's, and outlives its window.
    const auto handBack = qScopeGuard([&] { form.setParent(nullptr); });
    column->addWidget(CreateButtons(dialog, form));
    // Taking a form back out of its window hides it, so one that is shown a second time needs
    // this.
    form.show();

    const QSize least = GrowsDownward(form) ? LeastRoomySize : QSize(LeastDialogWidth, 0);
    // The screen has the last word: a form that wants 500 x 300 but needs a roomy window gets 660
    // x 500, and on a screen with 800 x 500 available 660 x 475.
    dialog.resize(dialog.sizeHint().expandedTo(least).boundedTo(dialog.screen()->availableSize() * 0.95));
    return dialog.exec() == QDialog::Accepted;
}

// False means that the work threw, and that the user has already seen why.
bool ShowingErrors(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        UserDialogs().MessageDlg(MessageOf(error), TMessageKind::Error);
        return false;
    }
}

void ShowErrorLater(const QString& text) {
    // Queued, so the box opens from the event loop after the caller has returned. The text is
    // copied for that reason.
    QMetaObject::invokeMethod(
        qApp, [text] { UserDialogs().MessageDlg(text, TMessageKind::Error); }, Qt::QueuedConnection);
}

} // namespace Ox

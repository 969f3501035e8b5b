#include "DesignerWindow.h"
#include "DesktopDialogs.h"
#include "Host/Cipher.h"
#include "Host/Packages.h"
#include "Platform/System/Console.h"

#include <QApplication>

namespace Ox {
namespace {

constexpr int ExitBadInput = 2;
constexpr const char* Usage = "usage: corbello-designer [PROJECT]\n";

/// Shows what a page or a command throws, which would otherwise end the program with the project unsaved.
class TDesignerApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            ShowErrorLater(MessageOf(error));
            return true;
        }
    }
};

/// Stands in for Qt's own report, which is a page of advice and an abort.
void ReportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    WriteStdErr("corbello-designer: there is no display to open a window on\n");
    std::_Exit(ExitBadInput);
}

int Design(const QString& fileName, char* programName[], std::atomic<bool>& isAskedToEnd) {
    const QtMessageHandler handler = qInstallMessageHandler(ReportMissingDisplay);
    int ownArguments = 1;
    const TDesignerApplication application(ownArguments, programName);
    qInstallMessageHandler(handler);

    LoadPackages(THostKind::Designer);
    const TDesktopDialogs dialogs;
    TDesignerWindow window;
    window.show();
    if (!fileName.isEmpty())
        window.OpenProject(fileName);

    QTimer signalPoll;
    signalPoll.callOnTimeout([&] {
        if (isAskedToEnd.exchange(false) && window.close())
            QApplication::exit();
    });
    signalPoll.start(200);
    return QApplication::exec();
}

} // namespace
} // namespace Ox

int main(int argc, char* argv[]) {
    using namespace Ox;
    // Changing the environment is safe only while no other thread reads it.
    TakeKeyFromEnvironment();
    // Before any thread starts, so that every thread leaves the stop signals to it.
    std::atomic<bool> isAskedToEnd = false;
    const TStopSignalWatcher watcher([&] { isAskedToEnd = true; });
    const QString argument = argc > 1 ? FromBytes(argv[1]) : QString();
    if (argument == "--help" || argument == "-h") {
        WriteStdOut(Usage);
        return 0;
    }
    if (argc > 2 || argument.startsWith('-')) {
        WriteStdErr(Usage);
        return ExitBadInput;
    }
    try {
        return Design(argument, argv, isAskedToEnd);
    } catch (const std::exception& error) {
        WriteStdErr("corbello-designer: " + MessageOf(error) + '\n');
        return ExitBadInput;
    }
}

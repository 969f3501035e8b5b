#include "ProcessFrames.h"

#include "Programs/OxShellExecute.h"

#include <QAction>

namespace Ox {

TOxShellExecuteFrame::TOxShellExecuteFrame() : TPropertyPage("Details") {
    auto* browse = txtFileSpec->findChild<QAction*>("txtFileSpecBrowse");
    Hint(browse, "Browse For File (Ctrl+Alt+O)")->setShortcut(QKeySequence("Ctrl+Alt+O"));

    const QStringList verbs = {"edit", "explore", "find", "open", "print", "properties"};
    Group("File spec", {txtFileSpec, {"Action:", TextChoice("cboAction", "Action", verbs)}});
    Group("Options",
          {{"Parameters:", Edit("edtParameters", "Parameters")},
           {"Working dir:", Edit("edtWorkingDir", "WorkingDir")},
           Hint(Check("cboWait", "Wait for ShellExecute to complete", "WaitForCompletion"),
                "Waits up to one minute for the ShellExecute to complete.  Recommended anytime the action is used "
                "inside a loop.")});
    Rule([this] { Hint(txtFileSpec, FileSpecHint()); });
}

bool TOxShellExecuteFrame::Validate() {
    return TOxShellExecute::CheckFileSpec(txtFileSpec->text());
}

QString TOxShellExecuteFrame::FileSpecHint() const {
    if (txtFileSpec->text().isEmpty())
        return "Full path to the file to perform the action on.";
    try {
        const QString path = Action->ExpandExpression(txtFileSpec->text());
        return path.isEmpty() ? "<Empty Variable>" : path;
    } catch (const EVariableError& error) {
        return MessageOf(error);
    }
}

TCloseProcessFrame::TCloseProcessFrame() : TPropertyPage("Close Process") {
    Group("Process", {{"Process ID of process to close:", Edit("txtPID", "ProcessID")}});
    Group("Message",
          {Radio("rbQuit", "Send WM_QUIT message", "SendWMClose", false),
           Radio("rbClose", "Send WM_CLOSE message (will confirm closing unsaved documents)", "SendWMClose", true)});
    Group("Options", {Line({Check("chkTimeout", "Terminate process if it has not ended after", "Timeout"),
                            Spin("spnTimeoutLength", "TimeoutLimit", 1, 1000), Label("seconds.")})});
}

} // namespace Ox

#include "FRunProgFrame.h"

#include "Programs/FRunProg.h"

namespace Ox {

TRunProgramFrame::TRunProgramFrame() : TRunProgramFrame("Program") {
    const QString filter = "Program Files (*.exe,*.com)|*.exe;*.com|Batch Files (*.bat)|*.bat|All Files (*.*)|*.*";
    Group("Program file",
          {Hint(FileEdit("txtProgramFile", "ProgramName", "Select Program File", filter), "Program File")});
    Group("Execute parameters",
          {{"Parameters:", Hint(Edit("txtParams", "Params"), "Command Line Parameters")}, StartFolderRow()});
    AddOptions();
}

TRow TRunProgramFrame::StartFolderRow() {
    return {"Start in:", Hint(FolderEdit("txtStartDir", "StartInDir", "Select Start Directory"), "Starting Directory")};
}

void TRunProgramFrame::AddOptions() {
    auto* chkWaitFor = Check("chkWaitFor", "Wait for completion", "WaitForCompletion");
    auto* chkCheckReturnCode = Check("chkCheckReturnCode", "Program exit code must be", "EnableReturnCodeCheck");
    auto* cmbReturnCodeComp = Choice(
        "cmbReturnCodeComp", "ReturnCodeComparator",
        {"less than", "less than or equal to", "equal to", "not equal to", "greater than or equal to", "greater than"});
    auto* txtSuccess = Spin("txtSuccess", "ReturnCodeToCheck", 0, std::numeric_limits<quint32>::max());
    auto* chkLogOutput = Check("chkLogOutput", "Log output");

    Group("Options", {chkWaitFor, Indented(Line({chkCheckReturnCode, cmbReturnCodeComp, txtSuccess})),
                      Indented(chkLogOutput), Check("chkHideWindow", "Hide window", "HideWindow"), CodePageRow()});

    Bind(
        chkLogOutput, "LogOutput",
        [=](const QVariant& on) { chkLogOutput->setChecked(on.toBool() && chkWaitFor->isChecked()); },
        [=] { return chkLogOutput->isChecked() && chkWaitFor->isChecked(); });
    EnableWhen({chkLogOutput, chkCheckReturnCode}, chkWaitFor);
    EnableWhen({cmbReturnCodeComp, txtSuccess},
               [=] { return chkWaitFor->isChecked() && chkCheckReturnCode->isChecked(); });
}

TRow TRunProgramFrame::CodePageRow() {
    const QList<int> listed = {TCustomRunProgramAction::DefaultCodePage, 0, TEncoding::UTF8().CodePage};
    auto* cboCodePage = Choice("cboCodePage", {}, {"Default (OEM)", "Ansi", "UTF8", "Custom"});
    auto* txtCustomCodePage = Spin("txtCustomCodePage", {}, 0, std::numeric_limits<quint16>::max());

    const auto show = [=](const QVariant& value) {
        const bool isListed = listed.contains(value.toInt());
        cboCodePage->setCurrentIndex(int(isListed ? listed.indexOf(value.toInt()) : listed.size()));
        txtCustomCodePage->SetValue(isListed ? 0 : value.toInt());
    };
    Bind(cboCodePage, "OutputCodePage", show,
         [=] { return listed.value(cboCodePage->currentIndex(), int(txtCustomCodePage->Value())); });
    ShowWhen({txtCustomCodePage}, [=] { return cboCodePage->currentIndex() == listed.size(); });
    return {"Output Codepage", {cboCodePage, txtCustomCodePage}};
}

TRunDosCmdFrame::TRunDosCmdFrame() : TRunProgramFrame("Program") {
    Group("DOS command", {{"Command:", Hint(Edit("txtParams", "Params"), "Command")}, StartFolderRow()});
    AddOptions();
}

TRunDOSReadme::TRunDOSReadme() : TPropertyPage("Read Me") {
    Group("Important - Read Me",
          {Note("This action is meant for the commands that are built into the command interpreter, such as \"DIR\", "
                "\"CD\" and \"TREE\" (\"HELP\" at the prompt lists them), and for batch files (*.bat)."),
           Note("On this system the command interpreter is the shell that the variable DOSCMD names, so commands "
                "and batch files are written in its language."),
           Note("To run an executable program, use the \"Execute Program\" action.")});
}

} // namespace Ox

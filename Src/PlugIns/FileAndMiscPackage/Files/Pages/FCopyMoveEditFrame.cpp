#include "FCopyMoveEditFrame.h"

#include "Files/OxCopyMove.h"
#include "Platform/System/Paths.h"

namespace Ox {

TCopyFrame::TCopyFrame() : TPropertyPage("Details") {
    auto* txtSource = FileEdit("txtSource", "FileSpec");
    auto* txtDestination =
        BrowseEdit("txtDestination", "Target", [this](const QString& text) { return DestinationRequest(text); });
    auto* chkForce = Check("chkForce", "Force directories (create directory structure)", "Force");
    auto* chkRecurse = IfPublished(Check("chkRecurse", "Recurse", "Recurse"));
    auto* rbFail = Radio("rbFail", "Fail if any destination files exist");
    auto* rbSkip = Radio("rbSkip", "Skip existing files");
    auto* rbOverwrite = Radio("rbOverwrite", "Overwrite existing files");
    auto* cbOverwriteReadonly = Check("cbOverwriteReadonly", "Overwrite read-only files", "OverwriteReadOnly");

    Group("Source", {txtSource});
    Group("Destination", {txtDestination, chkDestIsDir, chkForce});
    Group("Options",
          {chkRecurse, Check("chkClearAttributes", "Clear attributes", "ClearAttributes"), chkFailIfZero, chkLogFiles});
    Group("Existing files", {rbFail, rbSkip, rbOverwrite, Indented(cbOverwriteReadonly)});

    // Two properties make three choices. With both set a run fails, so "Fail" is read last and wins.
    const auto showOverwrite = [=](const QVariant& on) { (on.toBool() ? rbOverwrite : rbSkip)->setChecked(true); };
    const auto showFail = [=](const QVariant& on) { rbFail->setChecked(on.toBool()); };
    Bind(rbOverwrite, "Overwrite", showOverwrite, [=] { return rbOverwrite->isChecked(); });
    Bind(rbFail, "FailIfExists", showFail, [=] { return rbFail->isChecked(); });
    WriteFirst({"TargetIsDir", "FileSpec"});

    EnableWhen({cbOverwriteReadonly}, rbOverwrite);
    EnableWhen({chkForce, chkDestIsDir}, [=] { return !chkRecurse->isChecked(); });
    Rule([=, this] {
        if (chkRecurse->isChecked())
            chkForce->setChecked(true);
        if (chkRecurse->isChecked() || HasWildcard(txtSource->text()))
            chkDestIsDir->setChecked(true);
    });
}

void TCopyFrame::ReadActionData(TOxAction& action) {
    const QString verbPast = static_cast<TCustomCopyFilesAction&>(action).VerbPast();
    chkFailIfZero->setText("Fail if zero files " + verbPast);
    chkLogFiles->setText("Log files " + verbPast);
    TPropertyPage::ReadActionData(action);
}

TBrowseRequest TCopyFrame::DestinationRequest(const QString& text) const {
    if (chkDestIsDir->isChecked())
        return {TBrowseRequest::TKind::Folder, "Select Destination Directory", {}, ExtractFilePath(text)};
    return {TBrowseRequest::TKind::OpenFile, "Select File", AllFiles, text};
}

} // namespace Ox

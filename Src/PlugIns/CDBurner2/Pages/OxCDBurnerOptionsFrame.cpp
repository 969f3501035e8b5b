#include "OxCDBurnerOptionsFrame.h"

#include "OxCDBurnerOptions.h"
#include "OxCDBurnerUtils.h"
#include "Platform/Discs/Recorders/DiscRecorder.h"
#include "Platform/System/Strings.h"

#include <QGuiApplication>

namespace Ox {
namespace {

QString AliasLine(const QString& alias, const QString& burner) {
    return alias + " [" + burner + ']';
}

QString GetAliasFromStr(const QString& line) {
    return line.section(" [", 0, 0);
}

QString GetBurnerFromStr(const QString& line) {
    return line.section(" [", 1).chopped(1);
}

std::optional<QString> AskForAlias(const QString& line) {
    TDefineAliasForm form;
    if (!line.isEmpty()) {
        form.cbCDBurners->setCurrentIndex(form.cbCDBurners->findText(GetBurnerFromStr(line)));
        form.edtAlias->setText(GetAliasFromStr(line));
    }
    if (!form.ShowModal())
        return std::nullopt;
    return AliasLine(form.edtAlias->text().trimmed(), form.cbCDBurners->currentText());
}

QStringList BurnerTexts() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard(&QGuiApplication::restoreOverrideCursor);
    QStringList texts;
    for (const auto& recorder : FindRecorders())
        texts << BurnerText(*recorder);
    return texts;
}

} // namespace

TCDOptionsFrame::TCDOptionsFrame() : TOptionsPage("CD/DVD Burning"), lbAliases(List("lbAliases", {}, &AskForAlias)) {
    const auto describe = [this](const QString& button, const QString& hint) {
        Hint(lbAliases->findChild<QPushButton*>(button), hint)->setObjectName(button + "Alias");
    };
    describe("btnAdd", "Add CD Burner alias");
    describe("btnEdit", "Edit Selected Alias");
    describe("btnDelete", "Delete Alias");

    Group("CD/DVD Burning Options",
          {Label("Defined CD/DVD Burner Aliases"),
           lbAliases,
           Check("chkCaptureAllDebugMsgs", "Capture all debug messages", "CaptureAllDebugMsgs"),
           {"Default Maximum Image Size",
            QWidgetList{Spin("spinDefaultMaxImageSize", "DefaultMaxImageSize", 1, 10000), Label("MB")}}});
}

void TCDOptionsFrame::ReadOptions(TOxOptionsObject& options) {
    TOptionsPage::ReadOptions(options);
    const auto& burning = static_cast<const TOxCDOptions&>(options);
    QStringList lines;
    for (const QString& alias : burning.GetBurnerAliases())
        lines << AliasLine(alias, burning.GetBurnerList().value(lines.size()));
    lbAliases->SetLines(lines);
}

void TCDOptionsFrame::WriteOptions(TOxOptionsObject& options) {
    TOptionsPage::WriteOptions(options);
    QStringList aliases, burners;
    for (const QString& line : lbAliases->Lines()) {
        aliases << GetAliasFromStr(line);
        burners << GetBurnerFromStr(line);
    }
    auto& burning = static_cast<TOxCDOptions&>(options);
    burning.SetBurnerAliases(aliases);
    burning.SetBurnerList(burners);
}

TDefineAliasForm::TDefineAliasForm() : TDialogForm("Define Alias for CD Burner") {
    cbCDBurners->setMinimumContentsLength(28);
    Add({{"Available CD/DVD Burners", cbCDBurners}, {"Alias", edtAlias}});
    PopulateCmbWithBurners();
}

void TDefineAliasForm::PopulateCmbWithBurners() {
    try {
        cbCDBurners->addItems(BurnerTexts());
    } catch (const EOxError& error) {
        UserDialogs().MessageDlg("Error getting drive list : " + MessageOf(error) + CRLF +
                                     "Check that IMAPI2 is installed!",
                                 TMessageKind::Error);
    }
}

QString TDefineAliasForm::Objection() const {
    const QString alias = edtAlias->text().trimmed();
    if (cbCDBurners->count() == 0)
        return "No CD Burners were found on this computer.";
    if (alias.isEmpty())
        return "Please define an alias for the selected drive.";
    if (alias.contains('[') || alias.contains(']'))
        return "Please don't use the characters [ or ]";
    // An alias without a burner would end the stored list, and all after it would be lost.
    if (cbCDBurners->currentIndex() < 0)
        return "Please select a burner.";
    return {};
}

bool TDefineAliasForm::Validate() {
    const QString objection = Objection();
    if (!objection.isEmpty())
        UserDialogs().MessageDlg(objection, TMessageKind::Error);
    return objection.isEmpty();
}

} // namespace Ox

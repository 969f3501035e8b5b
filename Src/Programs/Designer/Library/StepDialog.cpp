#include "StepDialog.h"

#include "CellDelegate.h"
#include "Host/Ui/Hints.h"
#include "VariableDropDown.h"

#include <QFontDatabase>
#include <QScrollArea>
#include <QTabWidget>

namespace Ox {
namespace {

/// Asks for room for the whole page, of which QScrollArea would want only a part.
class TPageFrame final : public QScrollArea {
public:
    QSize sizeHint() const override {
        if (!widget())
            return {};
        // Labels line up only now, and wrapped ones guess their height badly without a width.
        FinishLayout(*widget());
        const int width = std::max(UsualPageWidth, widget()->minimumSizeHint().width());
        return {width + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                std::max(widget()->heightForWidth(width), widget()->minimumSizeHint().height())};
    }

private:
    static constexpr int UsualPageWidth = 640;
};

QString TabCaption(QString name) {
    return name.contains("&&") ? name : name.replace('&', "&&");
}

void FocusFirstControl(QWidget& tab) {
    for (QWidget* each = tab.nextInFocusChain(); each != &tab; each = each->nextInFocusChain()) {
        if (tab.isAncestorOf(each) && (each->focusPolicy() & Qt::TabFocus) && each->isEnabled() &&
            each->isVisibleTo(&tab))
            return each->setFocus(Qt::TabFocusReason);
    }
}

} // namespace

QWidget* Scrollable(QWidget* page) {
    auto* frame = new TPageFrame;
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFocusPolicy(Qt::NoFocus);
    frame->setWidgetResizable(true);
    frame->setWidget(page);
    page->setAutoFillBackground(false);
    frame->viewport()->setAutoFillBackground(false);
    return frame;
}

TStepDialog::TStepDialog(TOxAction& step)
    : TDialogForm(step.GetActionName()), FStep(step), FContainer(step), FTabs(Adopt(new QTabWidget, "tabPages")) {
    for (const auto& page : FContainer.Pages()) {
        FTabs->addTab(Scrollable(page.get()), TabCaption(page->PageName()));
        ShowExpandedHints(*page, &step, [page = page.get()](const QString& text) { return page->GetHint(text); });
    }
    for (const TScriptEvent& script : step.GetScripts())
        AddScriptTab(script);
    FDescription->setText(step.StepInfo.Description());
    FDescription->setPlaceholderText(OnOneLine(step.GetFormattedDescription()));

    if (FTabs->count() == 0)
        FTabs->addTab(Panel({}, {Note("This action has no pages. Its settings are in the inspector.")}), "Details");
    Add({{"Description:", FDescription}, FTabs});
    connect(FTabs, &QTabWidget::currentChanged, this, &TStepDialog::ActivatePage);
}

TStepDialog::~TStepDialog() {
    // The tabs outlive the pages, and change as they are taken apart.
    FTabs->disconnect(this);
}

void TStepDialog::AddScriptTab(const TScriptEvent& script) {
    TMemo* memo = Memo("mem" + script.Name);
    memo->SetText(script.Text);
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    TVariableDropDown::MarkAsScript(*memo);
    FScripts.push_back(memo);

    const QStringList names = script.Parameters + QStringList{"Action", "Variables"};
    auto* tab = new QWidget;
    LayOutRows(*tab, {Note("JavaScript, which sees " + names.join(", ") + '.'), memo});
    FTabs->addTab(tab, script.Name);
}

void TStepDialog::showEvent(QShowEvent* event) {
    TDialogForm::showEvent(event);
    if (event->spontaneous())
        return;
    ActivatePage(FTabs->currentIndex());
    FocusFirstControl(*FTabs->currentWidget());
}

void TStepDialog::ActivatePage(int tab) {
    if (FActivePage)
        FActivePage->OnPageDeActivate();
    FActivePage = size_t(tab) < FContainer.Pages().size() ? FContainer.Pages()[tab].get() : nullptr;
    if (FActivePage)
        FActivePage->OnPageActivate();
}

bool TStepDialog::Validate() {
    const auto& pages = FContainer.Pages();
    if (const TPropertyPage* invalid = FContainer.FindInvalidPage()) {
        FTabs->setCurrentIndex(
            int(std::ranges::find(pages, invalid, &std::unique_ptr<TPropertyPage>::get) - pages.begin()));
        return false;
    }
    FContainer.Write();
    for (size_t i = 0; i < FScripts.size(); ++i)
        FStep.GetScripts()[i].Text = FScripts[i]->Text();
    FStep.StepInfo.SetDescription(FDescription->text());
    return true;
}

} // namespace Ox

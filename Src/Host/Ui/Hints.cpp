/*
 * Answers the tooltip event of each edit with a hint worked out at that moment from its current
 * text. One event filter, owned by the form, serves all the edits; it expands the text, applies
 * the rewrite if there is one, and shows an error's message on a coloured ground instead.
 */
#include "Hints.h"

#include "Host/Action.h"
#include "Platform/System/Strings.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace Ox {
namespace {

class TExpandedHints final : public QObject {
public:
    TExpandedHints(QWidget& form, const TOxAction* action, std::function<QString(const QString&)> rewrite)
        : QObject(&form), FAction(action), FRewrite(std::move(rewrite)) {}

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* edit = static_cast<QLineEdit*>(watched);
        // Returning false leaves the event to the edit, which then shows its own tooltip if it has
        // one.
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), HintFor(edit->text()), edit);
        return true;
    }

    QString HintFor(const QString& text) const {
        const auto paragraph = [](const QString& style, const QString& hint) {
            // Both arguments go into one arg call, so a "%1" within the hint is not taken for a
            // placeholder.
            return QString("<p style='white-space:pre;%1'>%2</p>").arg(style, Printable(hint).toHtmlEscaped());
        };
        try {
            const QString expanded = FAction ? FAction->ExpandExpression(text) : text;
            return paragraph({}, FRewrite ? FRewrite(expanded) : expanded);
        } catch (const EOxError& error) {
            return paragraph("background-color:#ff8080", MessageOf(error));
        }
    }

    const TOxAction* FAction;
    std::function<QString(const QString&)> FRewrite;
};

} // namespace

void ShowExpandedHints(QWidget& form, const TOxAction* action, const std::function<QString(const QString&)>& rewrite) {
    auto* hints = new TExpandedHints(form, action, rewrite);
    // Edits added to the form after this call get no such hint.
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        edit->installEventFilter(hints);
}

} // namespace Ox

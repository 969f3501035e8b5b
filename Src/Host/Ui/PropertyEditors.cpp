#include "PropertyEditors.h"

#include "Host/Action.h"

namespace Ox {

std::optional<QString> TFileNameEdit::Edit(const TOxAction& action, const QString& value) const {
    return TUIFunctions::ActionBrowse(&action, {TBrowseRequest::TKind::OpenFile, Title, Filter, value, DefaultExt});
}

std::optional<QString> TSelectDirectoryEditor::Edit(const TOxAction& action, const QString& value) const {
    return TUIFunctions::ActionBrowseForDirectory(&action, value, Title);
}

QStringList TVariablesListPropertyEditor::GetValues(const TOxAction& action) const {
    return action.GetVariablesList(true);
}

} // namespace Ox

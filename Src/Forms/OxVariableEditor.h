#pragma once

namespace Ox {

/// Makes the designer drop down the variables in the field that has, or last had, the focus.
void ShowVariableEditor();

} // namespace Ox

#include "SetActions.h"

namespace Ox {

void TFileSetBaseAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(FileSetName, "FileSet", "The file set has not been chosen");
}

bool TFileSetBaseAction::Execute() {
    TFileSet* set = FindFileSet(FileSetName);
    return set ? DoFileSetOperation(*set) : FailWith("FileSet \"" + FileSetName + "\" not found.");
}

void TPropertySetBaseAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(PropertySetName, "PropertySet", "The property set has not been chosen");
}

bool TPropertySetBaseAction::Execute() {
    TPropertySet* set = FindPropertySet(PropertySetName);
    return set ? DoPropertySetOperation(*set) : FailWith("PropertySet \"" + PropertySetName + "\" not found.");
}

} // namespace Ox

#include "moc_SetActions.cpp"

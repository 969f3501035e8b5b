#include "OxIFCOMClassRegistered.h"

#include "Platform/Registry/ComClasses.h"

namespace Ox {

QString TOxIfCOMClassRegistered::WithBraces(const QString& classID) {
    return classID.startsWith('{') || classID.endsWith('}') ? classID : '{' + classID + '}';
}

QString TOxIfCOMClassRegistered::ExpandIdentifier() const {
    const QString caption = UseProgID ? "Programmatic ID" : "Class ID (GUID)";
    const std::optional<QString> text = TryExpandExpression(caption, UseProgID ? ProgID : CLSID, true);
    if (!text)
        throw EFailAction(caption + " is invalid.");
    if (UseProgID)
        return *text;
    const QString classID = WithBraces(*text);
    if (!IsClassID(classID))
        throw EFailAction("Class ID " + classID + " is not a valid GUID.");
    return classID;
}

QStringList TOxIfCOMClassRegistered::GetPropertyHelp() const {
    return {"CLSID=The class ID (GUID) to look for, with or without braces, unless UseProgID is set.",
            "ProgID=The programmatic ID to look for, such as Word.Application, with UseProgID.",
            "UseProgID=Look for the class by ProgID instead of CLSID.",
            "Invert=Run the children when the class is not registered, instead of when it is.",
            "FailIfNotRegistered=Fail the step when the children are not run."};
}

bool TOxIfCOMClassRegistered::Execute() {
    const QString identifier = ExpandIdentifier();
    FRegistered = CanCreateComObject(UseProgID ? ProgIDToClassID(identifier) : identifier);
    SendMessage("COM Class " + identifier + (FRegistered ? " is registered." : " is not registered."));
    return TestResult() || !FailIfNotRegistered;
}

TOxNextAction TOxIfCOMClassRegistered::GetNextActionSource(TActionState state) {
    return TestResult() ? TOxAction::GetNextActionSource(state) : TOxNextAction::Leave;
}

} // namespace Ox

#include "moc_OxIFCOMClassRegistered.cpp"

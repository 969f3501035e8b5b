/*
 * Gives actions what they need from their project and its run: logging, variables, expansion of
 * texts, scripts, waiting, and a tree of child steps. Runner() gives null outside a run, and the
 * calls that need a runner then do nothing or fall back, whereas those on variables and sets take
 * FProject as set and so need a step that is in a project. A failed expansion becomes an
 * EFailAction with the caption in front, which TryExpandExpression turns into a logged error.
 */
#include "Action.h"

#include "Platform/System/Clock.h"
#include "Platform/System/Paths.h"
#include "Project.h"
#include "Runner.h"
#include "Suggestions.h"
#include "Values.h"

#include <QMetaClassInfo>

namespace Ox {

const QString& TStepInfo::Empty() {
    // Lives as long as the program, because Id and Description return a reference to it.
    static const QString empty;
    return empty;
}

TStepInfo::TTexts& TStepInfo::Texts() {
    if (!FTexts)
        FTexts = std::make_unique<TTexts>();
    return *FTexts;
}

QString StoredTypeName(const QMetaObject& type) {
    // The search goes up through the base classes, so an inherited "SerializeAs" counts; with none
    // the name is empty.
    return type.classInfo(type.indexOfClassInfo("SerializeAs")).value();
}

TOxNextAction TOxAction::GetNextActionSource(TActionState state) {
    // Children run once: after Execute the step enters them, and when they are done it leaves. An
    // override that loops gives RunChildren again for ChildrenDone.
    return state == TActionState::Executed ? TOxNextAction::RunChildren : TOxNextAction::Leave;
}

TProjectRunner* TOxAction::Runner() const {
    return FProject ? FProject->Runner() : nullptr;
}

void TOxAction::SendMessage(const QString& text, TStatusTag level) const {
    if (TProjectRunner* runner = Runner())
        runner->Log().Message(text, level);
}

bool TOxAction::FailWith(const QString& text) const {
    SendMessage(text, stError);
    return false;
}

void TOxAction::StartMessageGroup(const QString& title) const {
    if (TProjectRunner* runner = Runner())
        runner->Log().GroupStarted(title);
}

bool TOxAction::IsInMessageGroup() const {
    return Runner() && Runner()->Log().IsInGroup();
}

void TOxAction::EndMessageGroup(TStatusTag status) const {
    if (IsInMessageGroup())
        Runner()->Log().GroupEnded(status);
}

void TOxAction::SendProgress(const QString& text, int percent) const {
    if (TProjectRunner* runner = Runner())
        runner->Log().Progress(text, percent);
}

void TOxAction::SendMetricInt(const QString& group, const QString& name, qint64 value) const {
    if (TProjectRunner* runner = Runner())
        runner->Log().Metric(group, name, value);
}

void TOxAction::SendMetricString(const QString& group, const QString& name, const QString& value) const {
    if (TProjectRunner* runner = Runner())
        runner->Log().Metric(group, name, value);
}

void TOxAction::HideSecret(const QString& secret) const {
    if (TProjectRunner* runner = Runner())
        runner->Log().HideSecret(secret);
}

QString TOxAction::Expand(const QString& caption, const QString& expression) const {
    try {
        return ExpandExpression(expression);
    } catch (const EVariableError& error) {
        throw EFailAction(caption + ": " + MessageOf(error));
    }
}

QString TOxAction::ExpandRequired(const QString& caption, const QString& expression) const {
    const QString text = Expand(caption, expression);
    // For the caption "Folder", an expression that is itself blank reports "Folder is empty",
    // while "%Dir%" with an empty value reports that "%Dir%" expands to nothing. The text is
    // returned untrimmed.
    if (QStringView(text).trimmed().isEmpty())
        throw EFailAction(caption + (text == expression ? " is empty" : ": \"" + expression + "\" expands to nothing"));
    return text;
}

std::optional<QString> TOxAction::TryExpandExpression(const QString& caption, const QString& expression,
                                                      bool required) const {
    try {
        return required ? ExpandRequired(caption, expression) : Expand(caption, expression);
    } catch (const EFailAction& error) {
        SendMessage(MessageOf(error), stError);
        return std::nullopt;
    }
}

QString TOxAction::ExpandExpression(const QString& expression) const {
    return FProject->Variables.Expand(expression);
}

QString TOxAction::ExpandText(const QString& text) const {
    try {
        // Unknown names stay in the text; when another error stops the expansion, the whole text
        // comes back unexpanded.
        return FProject->Variables.Expand(text, TUnknownNames::Keep);
    } catch (const EVariableError&) {
        return text;
    }
}

bool TOxAction::IsVariableDefined(const QString& name) const {
    return FProject->Variables.Find(name).has_value();
}

QVariant TOxAction::GetVariableValue(const QString& name) const {
    return FProject->Variables.Get(name).Value;
}

QString TOxAction::GetVariableAsString(const QString& name) const {
    return ValueToString(GetVariableValue(name));
}

TVariableType TOxAction::GetVariableType(const QString& name) const {
    return FProject->Variables.Get(name).Type;
}

QStringList TOxAction::GetVariablesList(bool settableOnly) const {
    return FProject->Variables.Names(settableOnly);
}

void TOxAction::SetVariable(const QString& name, const QVariant& value) const {
    FProject->Variables.Set(name, value);
}

void TOxAction::SetLiteralVariable(const QString& name, const QVariant& value) const {
    FProject->Variables.Set(name, value, true);
}

bool TOxAction::GetStopSignalled() const {
    // The flag of the whole run, unlike Terminated, which belongs to the one step.
    return Runner() && Runner()->StopFlag();
}

QString TOxAction::GetStartFolder() const {
    return Runner() ? Runner()->StartFolder() : GetCurrentDir();
}

bool TOxAction::Sleep(std::chrono::milliseconds duration) const {
    // The flag is passed by address, so that a stop during the wait can be seen; outside a run
    // there is none to watch.
    return Clock::Sleep(duration, Runner() ? &Runner()->StopFlag() : nullptr);
}

void TOxAction::AddScript(const QString& name, const QStringList& parameters) {
    FScripts.push_back({name, parameters});
}

// The reference points into FScripts, so a later AddScript can invalidate it.
TScriptEvent& TOxAction::GetScriptByName(const QString& name) {
    if (const auto found = std::ranges::find(FScripts, name, &TScriptEvent::Name); found != FScripts.end())
        return *found;
    QStringList names;
    for (const TScriptEvent& script : FScripts)
        names << script.Name;
    throw EOxError(UnknownName("script event", name, names));
}

bool TOxAction::ExecuteScript(const QString& name, QVariantMap& arguments) {
    // Outside the try, so an unknown event throws to the caller instead of being logged as a
    // failed script.
    const TScriptEvent& script = GetScriptByName(name);
    // Nothing to run counts as success, and the arguments stay as they were.
    if (script.IsEmpty() || !Runner())
        return true;
    try {
        Runner()->Scripts().Run(*this, script, arguments);
        return true;
    } catch (const EOxError& error) {
        // A stop interrupts the script, and the step reports the stop in its own words.
        return Terminated ? false : FailWith(MessageOf(error));
    }
}

TFileSet* TOxAction::FindFileSet(const QString& name) const {
    return FProject->FindFileSet(name);
}

TPropertySet* TOxAction::FindPropertySet(const QString& name) const {
    return FProject->FindPropertySet(name);
}

// The index runs from 0 to the number of children, which appends. The reference outlives later
// insertions, because the list holds pointers. This sets FParent but not FProject.
TOxAction& TOxAction::InsertChild(size_t index, std::unique_ptr<TOxAction> child) {
    child->FParent = this;
    return **FChildren.insert(FChildren.begin() + index, std::move(child));
}

std::unique_ptr<TOxAction> TOxAction::TakeChild(size_t index) {
    // Moved out before the erase, which would otherwise delete the child. An index past the end
    // makes at() throw before anything has changed.
    std::unique_ptr<TOxAction> child = std::move(FChildren.at(index));
    FChildren.erase(FChildren.begin() + index);
    child->FParent = nullptr;
    return child;
}

QString TOxAction::GetTypeName() const {
    return StoredTypeName(*metaObject());
}

QString TOxAction::GetStepDescription() const {
    return StepInfo.Description().isEmpty() ? GetFormattedDescription() : StepInfo.Description();
}

} // namespace Ox

#include "moc_Action.cpp"

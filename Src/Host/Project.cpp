/*
 * Keeps a project's steps as a tree under a root that is no step itself, and checks them for
 * errors. ValidateProject and FindUndefinedNames both walk the tree through ForEachStep. Each
 * finding points to its step, from which Text works out the place, so findings must not outlive
 * the project.
 */
#include "Project.h"

#include "ActionService.h"
#include "Captions.h"
#include "Platform/System/Paths.h"
#include "SetActions.h"
#include "Suggestions.h"

namespace Ox {
namespace {

class TRootAction final : public TOxAction {
public:
    QString GetActionName() const override { return "Project"; }
    bool Execute() override { return true; }
};

// Leaves out the parent itself, which keeps the root out of ForEachStep. As the lists are walked
// in place, `visit` must not add or remove steps in one that is being walked.
void VisitChildren(const TOxAction& parent, const std::function<void(TOxAction&)>& visit) {
    for (const auto& child : parent.GetChildren()) {
        visit(*child);
        VisitChildren(*child, visit);
    }
}

// The pointer leads into the vector, so it must not be kept while sets are added or removed. Of
// several names that differ only in case, the first is found.
template <class TSet>
TSet* FindByName(std::vector<TSet>& sets, const QString& name) {
    const auto found = std::ranges::find_if(sets, [&](const TSet& set) { return SameText(set.Name, name); });
    return found == sets.end() ? nullptr : &*found;
}

// AddError is not told the step, so ValidateProject has to set `Step` before it validates each
// one.
struct TErrorCollector final : IOxActionValidationError {
    void AddError(const QString& caption, const QString& message, TOxOptionsObject* options) override {
        Errors.push_back({Step, caption, message, options});
    }

    const TOxAction* Step = nullptr;
    std::vector<TValidationError> Errors;
};

} // namespace

TProject::TProject() : FRoot(std::make_unique<TRootAction>()) {
    FRoot->FProject = this;
    Variables.SetProjectDir(Folder());
}

void TProject::SetFileName(const QString& fileName) {
    FFileName = ExpandFileName(fileName);
    // Has to follow the assignment, as Folder() reads FFileName.
    Variables.SetProjectDir(Folder());
}

QString TProject::Folder() const {
    return FFileName.isEmpty() ? GetCurrentDir() : ExtractFileDir(FFileName);
}

std::unique_ptr<TOxAction> TProject::CreateAction(const TActionClass& actionClass) {
    std::unique_ptr<TOxAction> action = actionClass.Create();
    // The step refers back to the project without owning it, so it must not outlive the project.
    action->FProject = this;
    return action;
}

void TProject::ForEachStep(const std::function<void(TOxAction&)>& visit) const {
    VisitChildren(*FRoot, visit);
}

TFileSet* TProject::FindFileSet(const QString& name) {
    return FindByName(FileSets, name);
}

TPropertySet* TProject::FindPropertySet(const QString& name) {
    return FindByName(PropertySets, name);
}

QString StepNumber(const TOxAction& step) {
    QStringList numbers;
    // Goes up from the step and prepends each position, counted from 1: for the first child of the
    // second step "1" comes first, then "2" before it, so "2.1". The root has no parent and adds
    // no number.
    for (const TOxAction* each = &step; each->GetParent(); each = each->GetParent()) {
        const TOxAction::TChildren& siblings = each->GetParent()->GetChildren();
        const auto position = std::ranges::find(siblings, each, &std::unique_ptr<TOxAction>::get);
        numbers.prepend(QString::number(position - siblings.begin() + 1));
    }
    return numbers.join('.');
}

QString DescribePlace(const QString& fileName, int line, const TOxAction* step) {
    QString place;
    // The line appears only with a file name and only above 0: "a.yaml" and 12 give "a.yaml:12: ",
    // while "a.yaml" and 0 give "a.yaml: ".
    if (!fileName.isEmpty())
        place = fileName + (line > 0 ? ':' + QString::number(line) : QString()) + ": ";
    if (step)
        place += "step " + StepNumber(*step) + " (" + step->GetTypeName() + "): ";
    return place;
}

QString TValidationError::Text() const {
    return DescribePlace(Step->GetProject().FileName(), Step->StepInfo.Line, Step) + Caption + ": " + Message;
}

std::vector<TValidationError> ValidateProject(const TProject& project) {
    TErrorCollector collector;
    project.ForEachStep([&](const TOxAction& step) {
        collector.Step = &step;
        try {
            step.Validate(collector);
        } catch (const std::exception& error) {
            // What a step throws becomes an error of that step, beside those it has already added,
            // and the steps after it are still checked.
            collector.AddError(step.GetActionName(), MessageOf(error), nullptr);
        }
    });
    // A plain return does not move a member of a local object, so without std::move the list would
    // be copied.
    return std::move(collector.Errors);
}

std::vector<TValidationError> FindUndefinedNames(TProject& project) {
    std::vector<TValidationError> errors;
    const auto hasReference = [](const QString& name) { return name.contains('%') || name.contains(u"$("); };
    const auto check = [&](const TOxAction& step, const QString& property, const QString& name, bool isDefined,
                           const QString& kind, const QStringList& known) {
        if (!name.isEmpty() && !isDefined && !hasReference(name))
            errors.push_back({&step, TCaptions(step).CaptionOf(property),
                              "The " + kind + " \"" + name + "\" is not defined" + DidYouMean(name, known)});
    };
    QStringList fileSets, propertySets;
    for (const TFileSet& set : project.FileSets)
        fileSets << set.Name;
    for (const TPropertySet& set : project.PropertySets)
        propertySets << set.Name;
    const QStringList variables = project.Variables.Names(false);
    project.ForEachStep([&](const TOxAction& step) {
        if (const auto* user = qobject_cast<const TFileSetBaseAction*>(&step))
            check(step, "FileSetName", user->FileSetName, project.FindFileSet(user->FileSetName), "file set", fileSets);
        if (const auto* user = qobject_cast<const TPropertySetBaseAction*>(&step))
            check(step, "PropertySetName", user->PropertySetName, project.FindPropertySet(user->PropertySetName),
                  "property set", propertySets);
        // metaObject() is virtual and the property count includes inherited ones, so a property of
        // type TVariableName is checked whichever class of the step declares it.
        const QMetaObject& type = *step.metaObject();
        for (int index = 0; index < type.propertyCount(); ++index) {
            const QMetaProperty property = type.property(index);
            if (property.metaType() != QMetaType::fromType<TVariableName>())
                continue;
            const QString name = property.read(&step).value<TVariableName>();
            check(step, property.name(), name, project.Variables.Find(name).has_value(), "variable", variables);
        }
    });
    return errors;
}

} // namespace Ox

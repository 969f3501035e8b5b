#include "Project.h"

#include "ActionService.h"
#include "Platform/System/Paths.h"

namespace Ox {
namespace {

class TRootAction final : public TOxAction {
public:
    QString GetActionName() const override { return "Project"; }
    bool Execute() override { return true; }
};

void VisitChildren(const TOxAction& parent, const std::function<void(TOxAction&)>& visit) {
    for (const auto& child : parent.GetChildren()) {
        visit(*child);
        VisitChildren(*child, visit);
    }
}

template <class TSet>
TSet* FindByName(std::vector<TSet>& sets, const QString& name) {
    const auto found = std::ranges::find_if(sets, [&](const TSet& set) { return SameText(set.Name, name); });
    return found == sets.end() ? nullptr : &*found;
}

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
    Variables.SetProjectDir(Folder());
}

QString TProject::Folder() const {
    return FFileName.isEmpty() ? GetCurrentDir() : ExtractFileDir(FFileName);
}

std::unique_ptr<TOxAction> TProject::CreateAction(const TActionClass& actionClass) {
    std::unique_ptr<TOxAction> action = actionClass.Create();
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
    for (const TOxAction* each = &step; each->GetParent(); each = each->GetParent()) {
        const TOxAction::TChildren& siblings = each->GetParent()->GetChildren();
        const auto position = std::ranges::find(siblings, each, &std::unique_ptr<TOxAction>::get);
        numbers.prepend(QString::number(position - siblings.begin() + 1));
    }
    return numbers.join('.');
}

QString DescribePlace(const QString& fileName, int line, const TOxAction* step) {
    QString place;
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
            collector.AddError(step.GetActionName(), MessageOf(error), nullptr);
        }
    });
    return std::move(collector.Errors);
}

} // namespace Ox

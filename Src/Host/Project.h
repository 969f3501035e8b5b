#pragma once

#include "Action.h"
#include "FileSet.h"
#include "PropertySet.h"

namespace Ox {

struct TActionClass;

/// A tree of steps with the variables and sets that they share.
class TProject {
public:
    TVariables Variables;
    std::vector<TFileSet> FileSets;
    std::vector<TPropertySet> PropertySets;

    TProject();
    Q_DISABLE_COPY_MOVE(TProject)

    /// Absolute; empty for a project that has never been saved.
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& fileName);
    /// Where the project's relative paths start.
    QString Folder() const;

    /// No step itself; its children are the top-level steps.
    TOxAction& Root() const { return *FRoot; }
    /// A new step for this project, still to be inserted.
    std::unique_ptr<TOxAction> CreateAction(const TActionClass& actionClass);
    /// Visits every step, parents before their children.
    void ForEachStep(const std::function<void(TOxAction&)>& visit) const;

    /// Names ignore case. Null when there is none.
    TFileSet* FindFileSet(const QString& name);
    TPropertySet* FindPropertySet(const QString& name);

    /// Null while the project is not running.
    TProjectRunner* Runner() const { return FRunner; }

private:
    friend class TProjectRunner;

    QString FFileName;
    std::unique_ptr<TOxAction> FRoot;
    TProjectRunner* FRunner = nullptr;
};

/// "2.1" for the first child of the second step.
QString StepNumber(const TOxAction& step);

struct TValidationError {
    const TOxAction* Step = nullptr;
    QString Caption;
    QString Message;
    TOxOptionsObject* Options = nullptr;

    /// With the file, the line and the step.
    QString Text() const;
};

/// What the steps lack before they can run.
std::vector<TValidationError> ValidateProject(const TProject& project);
/// The names that would fail a run, which only `corbello check` looks for, since a step may never come to use them: a
/// file set or property set that the project does not define, and a variable property that names no variable. A name
/// with a reference in it is left to the run.
std::vector<TValidationError> FindUndefinedNames(TProject& project);

/// "<file>:<line>: step <number> (<type>): ", leaving out what is not known.
QString DescribePlace(const QString& fileName, int line, const TOxAction* step);

} // namespace Ox

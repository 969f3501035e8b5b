#pragma once

#include "FolderTest.h"
#include "Host/Runner.h"

#include <QRegularExpression>

#include <functional>

namespace Ox {

/// What came of running a project.
struct TRun {
    TRunResult Result = TRunResult::Failed;
    /// "info: ...", "success: ...", "warning: ...", "error: ...", "group: <title>", "end group" and
    /// "metric: <group>.<name>=<value>". The host's own line on a failed step is left out.
    QStringList Log;
    /// The descriptions of the steps that were started.
    QStringList Steps;
    QList<int> Percentages;
    std::shared_ptr<TProject> Project;

    QString Variable(const QString& name) const;
    /// A published property of the first step.
    QVariant Property(const QString& name) const;
};

void PrintTo(const TRun& run, std::ostream* stream);

MATCHER(Succeeds, "") {
    return arg.Result == TRunResult::Succeeded;
}

MATCHER_P(FailsWith, part, "") {
    return arg.Result == TRunResult::Failed && !arg.Log.filter(QRegularExpression("^error: ")).filter(part).isEmpty();
}

/// Runs projects through the real host and packages.
///
/// The helpers for one step take its properties as in a YAML flow mapping, "FileSpec: in/*.txt, Force: true", and put
/// `Preamble` ahead of it. A project that does not load or is not valid throws.
class TProjectTest : public TFolderTest {
protected:
    std::shared_ptr<TProject> Load(const QString& text) const;
    TRun Run(const QString& text);

    /// The step lives as long as the test.
    TOxAction& LoadStep(const QString& type, const QString& properties = {});
    TRun RunStep(const QString& type, const QString& properties = {});
    /// "<caption>: <message>" for each validation error.
    QStringList ValidateStep(const QString& type, const QString& properties = {});

    /// Variables and sets for the single steps, such as "variables: {Name: value}".
    QString Preamble;
    /// When set, a run is stopped as soon as a line of its log, or "progress: <percent>", holds this text.
    QString StopAt;
    /// When set, called with each line of a run's log as the run writes it, on the run's thread.
    std::function<void(const QString& line)> OnLine;

private:
    QString ProjectOfStep(const QString& type, const QString& properties) const;

    std::vector<std::shared_ptr<TProject>> FProjects;
};

} // namespace Ox

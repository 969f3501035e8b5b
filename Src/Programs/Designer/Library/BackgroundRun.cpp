/*
 * Runs a project on a worker thread and gathers what it reports until another thread fetches it.
 * The project is formatted to text on the caller's thread and parsed again on the worker, so later
 * edits do not reach the run. The log callbacks add to FNews under FMutex, and TakeNews empties
 * the events from there.
 */
#include "BackgroundRun.h"

#include "CellDelegate.h"
#include "Host/ActionService.h"
#include "Host/ProjectFile.h"
#include "Host/Values.h"

namespace Ox {

using TKind = TLogEvent::TKind;

TBackgroundRun::TBackgroundRun(const TProject& project) {
    // The captures are made before the thread starts. FThread is the last member, so it is joined
    // before the mutex and the news that the worker uses are destroyed.
    FThread = std::jthread([this, text = FormatProject(project), fileName = project.FileName()](std::stop_token stop) {
        auto outcome = TOutcome::NotValid;
        try {
            outcome = Run(text, fileName, stop);
        } catch (const std::exception& error) {
            // An exception that left the thread's function would end the program.
            Message(MessageOf(error), stError);
        }
        // Set after the last event, so whoever sees an outcome has all the events.
        const std::scoped_lock lock(FMutex);
        FNews.Outcome = outcome;
    });
}

TBackgroundRun::TNews TBackgroundRun::TakeNews() {
    const std::scoped_lock lock(FMutex);
    // Events are handed over once, while the progress and the outcome stay for the next call.
    return {std::exchange(FNews.Events, {}), FNews.ProgressText, FNews.Percent, FNews.Outcome};
}

TBackgroundRun::TOutcome TBackgroundRun::Run(const QByteArray& text, const QString& fileName,
                                             const std::stop_token& stop) {
    const std::unique_ptr<TProject> project = ParseProject(text, fileName);
    // They would count the lines of a text that the user never sees.
    project->ForEachStep([](TOxAction& step) { step.StepInfo.Line = 0; });

    const std::vector<TValidationError> errors = ValidateProject(*project);
    for (const auto& [step, caption, message, options] : errors) {
        const QString number = StepNumber(*step);
        const QString line = QString("Step %1 (%2): %3: %4").arg(number, step->GetActionName(), caption, message);
        Add({TKind::Line, OnOneLine(options ? line + " (see Tools > Options)" : line), stError, number});
    }
    if (!errors.empty())
        return TOutcome::NotValid;

    TProjectRunner runner(*project, *this);
    // Calls Stop on the thread that asks for it, or at once if that has already happened. Declared
    // after the runner, it is gone before the runner is.
    const std::stop_callback onStop(stop, [&] { runner.Stop(); });
    const TRunResult result = runner.Run();
    return result == TRunResult::Succeeded ? TOutcome::Succeeded
           : result == TRunResult::Failed  ? TOutcome::Failed
                                           : TOutcome::Stopped;
}

void TBackgroundRun::Add(TLogEvent event) {
    const std::scoped_lock lock(FMutex);
    FNews.Events.push_back(std::move(event));
}

void TBackgroundRun::StepStarted(const TOxAction& step, const QString& description) {
    Add({TKind::Heading,
         OnOneLine(description),
         stInformation,
         {},
         ActionService().GetClass(step.GetTypeName()).IconName});
    // The bar forgets the percentage of the step before.
    Progress(description, -1);
}

void TBackgroundRun::StepFinished(const TOxAction& step, bool succeeded) {
    Add({TKind::End, {}, succeeded ? stInformation : stError, succeeded ? QString() : StepNumber(step)});
}

void TBackgroundRun::GroupStarted(const QString& title) {
    Add({TKind::Heading, OnOneLine(title)});
}

void TBackgroundRun::GroupEnded(TStatusTag status) {
    Add({TKind::End, {}, status});
}

void TBackgroundRun::Message(const QString& text, TStatusTag level) {
    // An empty message still makes one line.
    for (const QString& line : text.isEmpty() ? QStringList(text) : SplitLines(text))
        Add({TKind::Line, Printable(line), level});
}

void TBackgroundRun::Progress(const QString& text, int percent) {
    const std::scoped_lock lock(FMutex);
    FNews.ProgressText = text;
    FNews.Percent = percent;
}

void TBackgroundRun::Metric(const QString& group, const QString& name, const QVariant& value) {
    Add({TKind::Line, OnOneLine(group + '.' + name + " = " + ValueToString(value))});
}

} // namespace Ox

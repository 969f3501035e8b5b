#include "ProjectTest.h"

#include "Host/ProjectFile.h"
#include "Host/Properties.h"
#include "Host/Values.h"

namespace Ox {
namespace {

class TRecordingLog final : public IMessageLog {
public:
    explicit TRecordingLog(TRun& run) : FRun(run) {}

    std::function<void(const QString&)> OnLine;

    void StepStarted(const TOxAction&, const QString& description) override { FRun.Steps << Printable(description); }
    void StepFinished(const TOxAction&, bool succeeded) override {
        if (!succeeded)
            FRun.Log.removeLast();
    }
    void GroupStarted(const QString& title) override { Add("group: " + title); }
    void GroupEnded(TStatusTag) override { Add("end group"); }
    void Message(const QString& text, TStatusTag level) override {
        Add(QStringList{"info: ", "success: ", "warning: ", "error: "}[level] + text);
    }
    void Progress(const QString&, int percent) override {
        FRun.Percentages << percent;
        OnLine("progress: " + QString::number(percent));
    }
    void Metric(const QString& group, const QString& name, const QVariant& value) override {
        Add("metric: " + group + '.' + name + '=' + ValueToString(value));
    }

private:
    void Add(const QString& text) {
        const QString line = Printable(text);
        FRun.Log << line;
        OnLine(line);
    }

    TRun& FRun;
};

} // namespace

QString TRun::Variable(const QString& name) const {
    return Project->Root().GetVariableAsString(name);
}

QVariant TRun::Property(const QString& name) const {
    const TOxAction& step = *Project->Root().GetChildren().front();
    return GetProperty(*step.metaObject(), name).Read(step);
}

void PrintTo(const TRun& run, std::ostream* stream) {
    const QStringList results = {"succeeded", "failed", "was stopped"};
    *stream << qPrintable("a run that " + results[int(run.Result)] + ", logging:\n    " + run.Log.join("\n    "));
}

std::shared_ptr<TProject> TProjectTest::Load(const QString& text) const {
    return ParseProject(text.toUtf8(), Path("project.yaml"));
}

TRun TProjectTest::Run(const QString& text) {
    TRun run{.Project = Load(text)};
    if (const auto errors = ValidateProject(*run.Project); !errors.empty())
        throw EProjectError(errors.front().Text());

    TRecordingLog log(run);
    TProjectRunner runner(*run.Project, log);
    // As in the programs, the stop comes from a thread that is there before the run. The line waits until the stop is
    // through, but the two threads hand over only by relaxed flags, which order nothing: so ThreadSanitizer judges all
    // that the stop touches as if it came at any moment of the run.
    enum TStage { Running, Stopping, Stopped };
    std::atomic<TStage> stage = Running;
    std::jthread stopper;
    if (!StopAt.isEmpty())
        stopper = std::jthread([&](const std::stop_token& end) {
            while (stage.load(std::memory_order_relaxed) == Running && !end.stop_requested())
                std::this_thread::sleep_for(1ms);
            if (stage.load(std::memory_order_relaxed) == Stopping) {
                runner.Stop();
                stage.store(Stopped, std::memory_order_relaxed);
            }
        });
    log.OnLine = [&](const QString& line) {
        if (OnLine)
            OnLine(line);
        if (stage.load(std::memory_order_relaxed) != Running || StopAt.isEmpty() || !line.contains(StopAt))
            return;
        stage.store(Stopping, std::memory_order_relaxed);
        while (stage.load(std::memory_order_relaxed) != Stopped)
            std::this_thread::yield();
    };
    run.Result = runner.Run();
    return run;
}

QString TProjectTest::ProjectOfStep(const QString& type, const QString& properties) const {
    return Preamble + "\nsteps: [{type: " + type + ", " + properties + "}]";
}

TOxAction& TProjectTest::LoadStep(const QString& type, const QString& properties) {
    return *FProjects.emplace_back(Load(ProjectOfStep(type, properties)))->Root().GetChildren().front();
}

TRun TProjectTest::RunStep(const QString& type, const QString& properties) {
    return Run(ProjectOfStep(type, properties));
}

QStringList TProjectTest::ValidateStep(const QString& type, const QString& properties) {
    QStringList texts;
    for (const TValidationError& error : ValidateProject(LoadStep(type, properties).GetProject()))
        texts << error.Caption + ": " + error.Message;
    return texts;
}

} // namespace Ox

#pragma once

#include "Host/Runner.h"

#include <thread>

namespace Ox {

/// A line of the log, or the end of the innermost step or group.
struct TLogEvent {
    enum class TKind { Line, Heading, End };

    TKind Kind = TKind::Line;
    QString Text;
    TStatusTag Level = stInformation;
    /// The number of the step that the user will want to look at.
    QString Step;
    /// For the heading of a step.
    QString IconName;
};

/// Validates and runs a copy of a project on a thread of its own. Destroying it stops the run and waits for its end.
class TBackgroundRun final : private IMessageLog {
public:
    enum class TOutcome { Succeeded, Failed, Stopped, NotValid };

    struct TNews {
        std::vector<TLogEvent> Events;
        QString ProgressText;
        /// Negative while no step tells how far it is.
        int Percent = -1;
        /// Comes with the last events.
        std::optional<TOutcome> Outcome;
    };

    explicit TBackgroundRun(const TProject& project);

    void Stop() { FThread.request_stop(); }
    /// The events since the last call, and the current state.
    TNews TakeNews();

private:
    TOutcome Run(const QByteArray& text, const QString& fileName, const std::stop_token& stop);
    void Add(TLogEvent event);

    void StepStarted(const TOxAction& step, const QString& description) override;
    void StepFinished(const TOxAction& step, bool succeeded) override;
    void GroupStarted(const QString& title) override;
    void GroupEnded(TStatusTag status) override;
    void Message(const QString& text, TStatusTag level) override;
    void Progress(const QString& text, int percent) override;
    void Metric(const QString& group, const QString& name, const QVariant& value) override;

    std::mutex FMutex;
    TNews FNews;
    std::jthread FThread;
};

} // namespace Ox

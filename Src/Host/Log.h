#pragma once

#include <QVariant>

namespace Ox {

/// The level of a log line.
enum TStatusTag { stInformation, stSuccess, stWarning, stError };

class TOxAction;

/// Receives what a run reports, on the thread that runs it. Steps and groups nest.
class IMessageLog {
public:
    virtual ~IMessageLog() = default;

    virtual void StepStarted(const TOxAction& step, const QString& description) = 0;
    virtual void StepFinished(const TOxAction& step, bool succeeded) = 0;
    virtual void GroupStarted(const QString& title) = 0;
    virtual void GroupEnded(TStatusTag status) = 0;
    /// The text may have several lines.
    virtual void Message(const QString& text, TStatusTag level) = 0;
    virtual void Progress(const QString& text, int percent) = 0;
    virtual void Metric(const QString& group, const QString& name, const QVariant& value) = 0;
};

} // namespace Ox

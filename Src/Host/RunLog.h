#pragma once

#include "Log.h"

#include <QStringList>

#include <vector>

namespace Ox {

inline const QString SecretMask = QStringLiteral("********");

/// Stands between a run and its log: it masks secrets, and sees to it that every group that a step opens is closed.
/// The texts that it hands on may hold raw bytes (see Strings.h), which each log shows in its own way.
class TRunLog final : public IMessageLog {
public:
    explicit TRunLog(IMessageLog& target) : FTarget(target) {}

    void StepStarted(const TOxAction& step, const QString& description) override;
    void StepFinished(const TOxAction& step, bool succeeded) override;
    void GroupStarted(const QString& title) override;
    void GroupEnded(TStatusTag status) override;
    void Message(const QString& text, TStatusTag level) override;
    void Progress(const QString& text, int percent) override;
    void Metric(const QString& group, const QString& name, const QVariant& value) override;

    /// Whether the current step has a group open.
    bool IsInGroup() const { return FOpenGroups.back() > 0; }
    void CloseGroups(TStatusTag status);
    void HideSecret(const QString& secret);

private:
    QString Masked(QString text) const;

    IMessageLog& FTarget;
    /// For the run and for each step that is under way.
    std::vector<int> FOpenGroups{0};
    /// The longest first, because one may hold another.
    QStringList FSecrets;
};

} // namespace Ox

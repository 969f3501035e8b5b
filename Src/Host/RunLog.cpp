/*
 * Forwards log calls to the target log, putting SecretMask in place of known secrets in
 * descriptions, titles, messages, progress texts and text metrics. FOpenGroups is a stack of
 * counters, the bottom one for the run and one more for each step under way, so a finishing step
 * closes only its own groups.
 */
#include "RunLog.h"

#include "Platform/System/Strings.h"

namespace Ox {

void TRunLog::StepStarted(const TOxAction& step, const QString& description) {
    FOpenGroups.push_back(0);
    FTarget.StepStarted(step, Masked(description));
}

void TRunLog::StepFinished(const TOxAction& step, bool succeeded) {
    // Must come before the pop, because GroupEnded counts down the last counter, which then would
    // be the outer step's.
    CloseGroups(stInformation);
    FOpenGroups.pop_back();
    FTarget.StepFinished(step, succeeded);
}

void TRunLog::GroupStarted(const QString& title) {
    ++FOpenGroups.back();
    FTarget.GroupStarted(Masked(title));
}

void TRunLog::GroupEnded(TStatusTag status) {
    --FOpenGroups.back();
    FTarget.GroupEnded(status);
}

void TRunLog::Message(const QString& text, TStatusTag level) {
    FTarget.Message(Masked(text), level);
}

void TRunLog::Progress(const QString& text, int percent) {
    FTarget.Progress(Masked(text), std::clamp(percent, 0, 100));
}

void TRunLog::Metric(const QString& group, const QString& name, const QVariant& value) {
    FTarget.Metric(group, name, value.typeId() == QMetaType::QString ? Masked(value.toString()) : value);
}

void TRunLog::CloseGroups(TStatusTag status) {
    while (IsInGroup())
        GroupEnded(status);
}

void TRunLog::HideSecret(const QString& secret) {
    // Output is logged line by line.
    for (const QString& line : SplitLines(secret))
        if (!line.trimmed().isEmpty() && !FSecrets.contains(line))
            FSecrets << line;
    // With "abc" replaced before "abcdef", the rest "def" would stay readable.
    std::ranges::sort(FSecrets, std::greater(), &QString::size);
}

QString TRunLog::Masked(QString text) const {
    for (const QString& secret : FSecrets)
        text.replace(secret, SecretMask);
    return text;
}

} // namespace Ox

#pragma once

#include "Host/Log.h"
#include "Platform/System/Clock.h"

#include <QStringEncoder>

#include <string>

namespace Ox {

/// The log for people: steps and groups indent their lines. A terminal also gets colour and a progress bar. Control
/// characters in the texts are shown escaped.
class TTextLog final : public IMessageLog {
public:
    TTextLog();

    void StepStarted(const TOxAction& step, const QString& description) override;
    void StepFinished(const TOxAction& step, bool succeeded) override;
    void GroupStarted(const QString& title) override;
    void GroupEnded(TStatusTag status) override;
    void Message(const QString& text, TStatusTag level) override;
    void Progress(const QString& text, int percent) override;
    void Metric(const QString& group, const QString& name, const QVariant& value) override;

private:
    void Write(const QString& text, const char* style, const char* lead = "");
    /// Appends any other text to the line, with what it holds escaped and each of its lines indented.
    void AppendEscaped(const QString& text);
    /// The sequence that clears the progress bar, when it is shown.
    const char* EraseBar();

    bool FIsTerminal;
    bool FHasColour;
    int FDepth = 0;
    bool FBarIsShown = false;
    Clock::TTime FLastBar;
    std::string FLine;
    QStringEncoder FEncoder{QStringEncoder::Utf8};
};

/// The log for programs: one JSON object a line.
class TJsonLog final : public IMessageLog {
public:
    void StepStarted(const TOxAction& step, const QString& description) override;
    void StepFinished(const TOxAction& step, bool succeeded) override;
    void GroupStarted(const QString& title) override;
    void GroupEnded(TStatusTag status) override;
    void Message(const QString& text, TStatusTag level) override;
    void Progress(const QString& text, int percent) override;
    void Metric(const QString& group, const QString& name, const QVariant& value) override;
};

} // namespace Ox

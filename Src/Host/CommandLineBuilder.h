#pragma once

#include <QStringList>

namespace Ox {

/// How a value is quoted. Except with `Unchanged`, it arrives as exactly one argument whatever it holds.
enum class TQuoteMode {
    /// Free command-line text.
    Unchanged = 0,
    Always = 1,
    /// Like `IfNeeded`, but quotes that the value is already in are kept as its quotes.
    KeepQuotes = 2,
    IfNeeded = 4,
};

/// Builds a command line as one Windows-style text. Values are quoted; switches never are.
class ICommandLineBuilder {
public:
    /// What stands between switch and value from now on; at first a blank.
    virtual void SetSeparator(const QString& separator) = 0;
    /// Either part may be empty, and is then left out.
    virtual void AddArgument(const QString& name, const QString& value, TQuoteMode mode = TQuoteMode::IfNeeded) = 0;
    /// The value is masked in `CommandLineText` and in the log.
    virtual void AddSecretArgument(const QString& name, const QString& value,
                                   TQuoteMode mode = TQuoteMode::IfNeeded) = 0;
    /// The text for showing.
    virtual QString CommandLineText() const = 0;

    /// A switch without a value, or free command-line text.
    void AddSwitch(const QString& text) { AddArgument(text, {}); }
    void AddSwitchIf(bool condition, const QString& text) { AddSwitch(condition ? text : QString()); }
    void AddValue(const QString& value, TQuoteMode mode = TQuoteMode::IfNeeded) { AddArgument({}, value, mode); }
    /// Leaves out the switch too when the value is empty.
    void AddIfSet(const QString& name, const QString& value, TQuoteMode mode = TQuoteMode::IfNeeded) {
        AddArgument(value.isEmpty() ? QString() : name, value, mode);
    }

protected:
    ~ICommandLineBuilder() = default;
};

class TCommandLineBuilder final : public ICommandLineBuilder {
public:
    void SetSeparator(const QString& separator) override { FSeparator = separator; }
    void AddArgument(const QString& name, const QString& value, TQuoteMode mode = TQuoteMode::IfNeeded) override;
    void AddSecretArgument(const QString& name, const QString& value, TQuoteMode mode = TQuoteMode::IfNeeded) override;
    QString CommandLineText() const override { return FShown.join(' '); }

    /// The text for the program.
    QString UnmaskedText() const { return FArguments.join(' '); }
    const QStringList& Secrets() const { return FSecrets; }

private:
    void Add(const QString& name, const QString& quoted, const QString& shown);

    QString FSeparator = " ";
    QStringList FArguments;
    QStringList FShown;
    QStringList FSecrets;
};

} // namespace Ox

/*
 * Collects arguments in two parallel lists, one for the program and one for showing, where secrets
 * are masked. A value is quoted first and then joined to its switch, and both lists are changed
 * together so that they stay in step.
 */
#include "CommandLineBuilder.h"

#include "Platform/System/CommandLine.h"
#include "Platform/System/Strings.h"
#include "RunLog.h"

namespace Ox {
namespace {

QString Quote(const QString& value, TQuoteMode mode) {
    if (value.isEmpty() || mode == TQuoteMode::Unchanged)
        return value;
    // A difference shows that the value came in quotes, which then stay even if it has no blanks.
    if (const QString inner = StripQuotes(value); mode == TQuoteMode::KeepQuotes && inner != value)
        return DoubleQuoteString(inner);
    return mode == TQuoteMode::Always ? DoubleQuoteString(value) : QuoteIfNeeded(value);
}

} // namespace

void TCommandLineBuilder::AddArgument(const QString& name, const QString& value, TQuoteMode mode) {
    const QString quoted = Quote(value, mode);
    Add(name, quoted, quoted);
}

void TCommandLineBuilder::AddSecretArgument(const QString& name, const QString& value, TQuoteMode mode) {
    FSecrets << (mode == TQuoteMode::KeepQuotes ? StripQuotes(value) : value);
    Add(name, Quote(value, mode), value.isEmpty() ? QString() : SecretMask);
}

void TCommandLineBuilder::Add(const QString& name, const QString& quoted, const QString& shown) {
    if (name.isEmpty() && quoted.isEmpty())
        return;
    // With ":" as separator, "/o" and "x" give "/o:x", but "/o" alone gets no separator.
    const QString lead = name.isEmpty() || quoted.isEmpty() ? name : name + FSeparator;
    // A quote that free text leaves open would turn the quoting of the values after it inside out.
    if (!FArguments.isEmpty() && EndsInsideQuotes(FArguments.back()) && !quoted.isEmpty()) {
        FArguments.back() += '"';
        FShown.back() += '"';
    }
    FArguments << lead + quoted;
    FShown << lead + shown;
}

} // namespace Ox

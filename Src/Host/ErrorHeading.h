#pragma once

#include "Action.h"

namespace Ox {

/// Gives what `work` gives. When that throws, `heading` is logged as an error ahead of the exception's own line.
auto WithErrorHeading(const TOxAction& action, const QString& heading, const auto& work) {
    try {
        return work();
    } catch (const EOxError&) {
        action.SendMessage(heading, stError);
        throw;
    }
}

/// Expands a setting. A failure is told in one line: `leadIn` and the reason.
inline QString ExpandOrFail(const TOxAction& action, const QString& setting, QAnyStringView leadIn) {
    try {
        return action.ExpandExpression(setting);
    } catch (const EVariableError& error) {
        throw EFailAction(leadIn.toString() + MessageOf(error));
    }
}

} // namespace Ox

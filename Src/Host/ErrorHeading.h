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

} // namespace Ox

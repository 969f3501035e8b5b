#pragma once

#include <QString>

namespace Ox {

struct TActionListOptions {
    /// Also those that are not offered.
    bool All = false;
    bool Json = false;
    /// When given, only this action, with its properties.
    QString TypeName;
};

/// The output of `corbello actions`.
QString ListActions(const TActionListOptions& options);

} // namespace Ox

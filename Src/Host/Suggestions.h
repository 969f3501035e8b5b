#pragma once

#include <QStringList>

namespace Ox {

/// `unknown <kind> "<name>"`, followed by the known name that was probably meant, or by all of them when they are few.
QString UnknownName(const QString& kind, const QString& name, const QStringList& known);
/// `; did you mean "<known name>"?`, or nothing when none is near.
QString DidYouMean(const QString& name, const QStringList& known);

} // namespace Ox

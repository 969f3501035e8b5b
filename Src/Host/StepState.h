#pragma once

#include <QString>

// What a step keeps between runs. It lives in "<project file>.state", under the step's id or else its number, so
// that a run never writes the project file. A project that has no file keeps nothing.

namespace Ox {

class TOxAction;

/// Empty when nothing is stored, or the file cannot be read.
QString ReadStepState(const TOxAction& step, const QString& name);
void WriteStepState(const TOxAction& step, const QString& name, const QString& value);

} // namespace Ox

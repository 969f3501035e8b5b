#pragma once

#include <QString>

namespace Ox {

class TDiscRecorder;

/// How the options describe a recorder: "E:\ DVD Writer".
QString BurnerText(const TDiscRecorder& recorder);
/// The burner text of an alias, or else a text that begins with "ERROR!".
QString AliasToBurner(const QString& alias);

} // namespace Ox

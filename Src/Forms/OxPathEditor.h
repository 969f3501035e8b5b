#pragma once

#include <QString>

namespace Ox {

class TOxAction;

/// What the browse button picks.
enum TOxPathEditOptions { poSelectDir, poSelectFile };

/// Edits a text of paths with `separator` between them as an ordered list, and says whether the user chose OK.
/// The action, which may be null, expands the hints.
bool EditPath(const TOxAction* action, QString& path, const QString& caption, const QString& title,
              const QString& fileFilter, int helpContext, QChar separator, TOxPathEditOptions options, bool hideBrowse);

} // namespace Ox

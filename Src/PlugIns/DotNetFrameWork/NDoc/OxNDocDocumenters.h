#pragma once

#include "OxNDocAction.h"

namespace Ox {

/// One of the output formats of NDoc.
struct TNDocDocumenter {
    TOxNDocAction::TDocumenter Id;
    QString Caption;
    QString ConsoleName;
    /// Where an action keeps the "Name=Value" lines for it.
    QStringList TOxNDocAction::*Lines;
    QStringList PropertyNames;
    /// Empty when both versions have it.
    std::optional<TOxNDocOptions::TNDocVersion> OnlyIn;
};

const std::vector<TNDocDocumenter>& NDocDocumenters();
/// Null for `docDefault`.
const TNDocDocumenter* FindNDocDocumenter(TOxNDocAction::TDocumenter id);

} // namespace Ox

#pragma once

#include "Host/Ui/PropertyEditors.h"

namespace Ox {

/// The inspector's editor for a file specification.
class TFileNameEditEx : public TFileNameEdit {
public:
    TFileNameEditEx() {
        Title = "Select File";
        Filter = "All Files(*.*)|*.*";
        DefaultExt = "*.*";
    }
};

} // namespace Ox

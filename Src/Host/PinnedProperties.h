#pragma once

#include <QStringList>

namespace Ox {

/// For an action with defaults that depend on the machine. Left out of the project file, such a value would change
/// when the project is opened elsewhere.
class IPinnedProperties {
public:
    /// The properties to save even when they hold their default.
    virtual QStringList GetPinnedProperties() const = 0;

protected:
    ~IPinnedProperties() = default;
};

} // namespace Ox

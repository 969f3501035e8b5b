#pragma once

#include "Platform/System/Encoding.h"

#include <QObject>

// Types of published properties that several actions share.

namespace Ox {
Q_NAMESPACE

/// A string that names a project variable. Its own type tells the designer to offer the variables for it.
struct TVariableName : QString {
    using QString::QString;
    TVariableName(QString name) : QString(std::move(name)) {}
};

enum class TEncodingType { Ansi, UTF8, UTF16, UTF16BigEndian };
Q_ENUM_NS(TEncodingType)

TEncoding EncodingOf(TEncodingType type);

} // namespace Ox

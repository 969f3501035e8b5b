#pragma once

#include <QString>

namespace Ox {

/// The IEEE CRC32, as in zip files.
class TCrc32 {
public:
    void Update(QByteArrayView bytes);

    quint32 Value() const { return FValue; }
    /// "0x" and eight upper-case digits.
    QString Text() const;

private:
    quint32 FValue = 0;
};

} // namespace Ox

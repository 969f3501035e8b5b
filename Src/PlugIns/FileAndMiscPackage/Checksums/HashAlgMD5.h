#pragma once

#include <QString>

#include <array>

namespace Ox {

/// The MD5 message digest of RFC 1321.
class THashAlgMD5 {
public:
    void Update(QByteArrayView bytes);
    /// The digest of the bytes so far, as 32 upper-case hexadecimal digits.
    QString Text() const;

private:
    std::array<quint32, 4> FState = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    quint64 FLength = 0;
    /// The bytes that do not fill a block yet.
    QByteArray FPending;
};

} // namespace Ox

#pragma once

#include <QString>

#include <array>
#include <sodium.h>
#include <span>

/// What the host's two ciphers share.
namespace Ox::Sodium {

using TKey = std::array<uchar, 32>;
using TSalt = std::array<uchar, crypto_pwhash_SALTBYTES>;

inline uchar* Bytes(QByteArray& bytes) {
    return reinterpret_cast<uchar*>(bytes.data());
}

inline const uchar* Bytes(const QByteArray& bytes) {
    return reinterpret_cast<const uchar*>(bytes.constData());
}

void Randomize(std::span<uchar> bytes);
/// Stretches a password with Argon2id, which is slow by design.
TKey DeriveKey(const QString& password, const TSalt& salt);

} // namespace Ox::Sodium

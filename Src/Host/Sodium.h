#pragma once

#include "Platform/System/LazyLibrary.h"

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

/// libsodium, which is loaded when a cipher is first used.
struct TLibrary {
    const TLazyLibrary Library{OX_SODIUM};
    OX_LAZY_FUNCTION(sodium_init);
    OX_LAZY_FUNCTION(randombytes_buf);
    OX_LAZY_FUNCTION(crypto_pwhash);
    OX_LAZY_FUNCTION(crypto_secretbox_easy);
    OX_LAZY_FUNCTION(crypto_secretbox_open_easy);
    OX_LAZY_FUNCTION(crypto_aead_xchacha20poly1305_ietf_encrypt);
    OX_LAZY_FUNCTION(crypto_aead_xchacha20poly1305_ietf_decrypt);
};

/// Loaded and started. Throws ECipherError when it cannot be started.
const TLibrary& Library();

void Randomize(std::span<uchar> bytes);
/// Stretches a password with Argon2id, which is slow by design.
TKey DeriveKey(const QString& password, const TSalt& salt);

} // namespace Ox::Sodium

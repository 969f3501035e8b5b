#include "Sodium.h"

#include "Cipher.h"
#include "Platform/System/Strings.h"

namespace Ox::Sodium {
namespace {

// Stored files depend on these, so they must not follow the library's defaults.
constexpr unsigned Passes = 2;
constexpr size_t Memory = 64 * 1024 * 1024;

struct TStartedLibrary : TLibrary {
    TStartedLibrary() {
        if (sodium_init() < 0)
            throw ECipherError("The cipher cannot be started");
    }
};

} // namespace

const TLibrary& Library() {
    return Loaded<TStartedLibrary>();
}

void Randomize(std::span<uchar> bytes) {
    Library().randombytes_buf(bytes.data(), bytes.size());
}

TKey DeriveKey(const QString& password, const TSalt& salt) {
    const TLibrary& library = Library();
    const QByteArray bytes = ToBytes(password);
    TKey key;
    if (library.crypto_pwhash(key.data(), key.size(), bytes.constData(), bytes.size(), salt.data(), Passes, Memory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw ECipherError("There is not enough memory to derive the key");
    return key;
}

} // namespace Ox::Sodium

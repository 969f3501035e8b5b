/*
 * Enciphers texts with a secret key through libsodium and packs each result into one printable
 * string. Both directions derive the same secret from the text of a key. Callers that pass no key
 * get the one from the environment or, failing that, from a key file in the settings folder.
 */
#include "Cipher.h"

#include "Platform/System/FileIO.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"
#include "Platform/System/Strings.h"
#include "Sodium.h"

#include <mutex>

// A cipher text is "ox1." and, in URL-safe Base64, a random nonce followed by the XSalsa20-Poly1305 box.

namespace Ox {
namespace {

using Sodium::Bytes;

const QString Prefix = "ox1.";
constexpr auto Base64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
constexpr qsizetype NonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype Overhead = NonceSize + crypto_secretbox_MACBYTES;

/// A key may be a mere password, so it is stretched. One salt and a cache keep that to once for each key.
Sodium::TKey DeriveKey(const QString& key) {
    static std::mutex mutex;
    static std::map<QString, Sodium::TKey> derived;
    const std::scoped_lock lock(mutex);
    const auto known = derived.find(key);
    // The lock is held while deriving, so threads that want the same key wait instead of repeating
    // the work. The right side of the assignment is evaluated first, so a derivation that throws
    // leaves no blank entry behind.
    return known != derived.end() ? known->second : derived[key] = Sodium::DeriveKey(key, {"Corbello cipher"});
}

const QString& KeyFromEnvironment() {
    static const QString key = [] {
        const QString taken = FromBytes(qgetenv("CORBELLO_KEY"));
        qunsetenv("CORBELLO_KEY");
        return taken;
    }();
    return key;
}

QString DefaultKey() {
    if (const QString& key = KeyFromEnvironment(); !key.isEmpty())
        return key;
    QString path = JoinPath(SettingsFolder(), "key");
    if (!FileExists(path)) {
        Sodium::TKey random;
        Sodium::Randomize(random);
        path = CreateSettingsFile("key", QByteArrayView(random).toByteArray().toHex() + '\n');
    }
    // The key is the hexadecimal text, not the raw bytes, and the first use reads it back like
    // later ones. Without the trim, the line feed would become part of the key and change the
    // secret.
    return FromBytes(ReadFileBytes(path).trimmed());
}

} // namespace

QString EncryptStringWithKey(const QString& text, const QString& key) {
    if (text.isEmpty())
        return {};
    const Sodium::TKey secret = DeriveKey(key);
    QByteArray plain = ToBytes(text);
    // Nonce and tag take 24 and 16 bytes: a text of 5 bytes makes 45, which is 60 characters of
    // Base64 and 64 with the prefix.
    QByteArray sealed(Overhead + plain.size(), Qt::Uninitialized);
    // A fresh nonce for each call makes equal texts encipher differently; one used twice with the
    // same key would give away how the texts relate.
    Sodium::Randomize({Bytes(sealed), NonceSize});
    Sodium::Library().crypto_secretbox_easy(Bytes(sealed) + NonceSize, Bytes(plain), plain.size(), Bytes(sealed),
                                            secret.data());
    return Prefix + sealed.toBase64(Base64);
}

QString DecryptStringWithKey(const QString& cipherText, const QString& key) {
    if (cipherText.isEmpty())
        return {};
    QByteArray sealed = QByteArray::fromBase64(cipherText.mid(Prefix.size()).toLatin1(), Base64);
    // Exactly Overhead bytes may pass, as the box of an empty text. Fewer would make the size of
    // the plain text negative.
    if (!cipherText.startsWith(Prefix) || sealed.size() < Overhead)
        throw ECipherError("The value is not an encrypted text");
    QByteArray plain(sealed.size() - Overhead, Qt::Uninitialized);
    if (Sodium::Library().crypto_secretbox_open_easy(Bytes(plain), Bytes(sealed) + NonceSize, sealed.size() - NonceSize,
                                                     Bytes(sealed), DeriveKey(key).data()) != 0)
        throw ECipherError("The value cannot be decrypted: the key is wrong or the text has been changed");
    return FromBytes(plain);
}

bool IsCipherText(const QString& text) {
    return text.startsWith(Prefix);
}

QString EncryptString(const QString& text) {
    // Returning early for an empty text also avoids making a key file that nothing needs.
    return text.isEmpty() ? QString() : EncryptStringWithKey(text, DefaultKey());
}

QString DecryptString(const QString& cipherText) {
    return cipherText.isEmpty() ? QString() : DecryptStringWithKey(cipherText, DefaultKey());
}

void TakeKeyFromEnvironment() {
    KeyFromEnvironment();
}

} // namespace Ox

#include "Cipher.h"

#include "Platform/System/FileIO.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"
#include "Platform/System/Strings.h"

#include <sodium.h>

// A cipher text is "ox1." and, in URL-safe Base64, a random nonce followed by the XSalsa20-Poly1305 box.

namespace Ox {
namespace {

const QString Prefix = "ox1.";
constexpr auto Base64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
constexpr qsizetype NonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype Overhead = NonceSize + crypto_secretbox_MACBYTES;

using TKey = std::array<uchar, crypto_secretbox_KEYBYTES>;

uchar* Data(QByteArray& bytes) {
    return reinterpret_cast<uchar*>(bytes.data());
}

void StartSodium() {
    if (sodium_init() < 0)
        throw ECipherError("The cipher cannot be started");
}

/// A key may be a mere password, so it is stretched. That is slow by design, hence the fixed salt and the cache.
TKey DeriveKey(const QString& key) {
    static std::mutex mutex;
    static std::map<QString, TKey> derived;
    const std::scoped_lock lock(mutex);
    if (const auto known = derived.find(key); known != derived.end())
        return known->second;

    StartSodium();
    constexpr uchar salt[crypto_pwhash_SALTBYTES] = "Corbello cipher";
    const QByteArray password = ToBytes(key);
    TKey result;
    if (crypto_pwhash(result.data(), result.size(), password.constData(), password.size(), salt,
                      crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE, crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw ECipherError("There is not enough memory to derive the key");
    return derived[key] = result;
}

void CreateKeyFile(const QString& path) {
    StartSodium();
    QByteArray random(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    randombytes_buf(random.data(), random.size());
    ForceDirectories(ExtractFileDir(path));
    try {
        WriteFileBytes(path, random.toHex() + '\n', {.FailIfExists = true, .Sync = true, .Private = true});
    } catch (const EOSError& error) {
        if (error.Code() != TErrorCode::FileExists) // Another process may have been quicker.
            throw;
    }
}

QString DefaultKey() {
    if (const QByteArray key = qgetenv("CORBELLO_KEY"); !key.isEmpty())
        return FromBytes(key);
    const QString path = JoinPath(SettingsFolder(), "key");
    if (!FileExists(path))
        CreateKeyFile(path);
    return FromBytes(ReadFileBytes(path).trimmed());
}

} // namespace

QString EncryptStringWithKey(const QString& text, const QString& key) {
    if (text.isEmpty())
        return {};
    const TKey secret = DeriveKey(key);
    QByteArray plain = ToBytes(text);
    QByteArray sealed(Overhead + plain.size(), Qt::Uninitialized);
    randombytes_buf(sealed.data(), NonceSize);
    crypto_secretbox_easy(Data(sealed) + NonceSize, Data(plain), plain.size(), Data(sealed), secret.data());
    return Prefix + sealed.toBase64(Base64);
}

QString DecryptStringWithKey(const QString& cipherText, const QString& key) {
    if (cipherText.isEmpty())
        return {};
    QByteArray sealed = QByteArray::fromBase64(cipherText.mid(Prefix.size()).toLatin1(), Base64);
    if (!cipherText.startsWith(Prefix) || sealed.size() < Overhead)
        throw ECipherError("The value is not an encrypted text");
    QByteArray plain(sealed.size() - Overhead, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(Data(plain), Data(sealed) + NonceSize, sealed.size() - NonceSize, Data(sealed),
                                   DeriveKey(key).data()) != 0)
        throw ECipherError("The value cannot be decrypted: the key is wrong or the text has been changed");
    return FromBytes(plain);
}

QString EncryptString(const QString& text) {
    return text.isEmpty() ? QString() : EncryptStringWithKey(text, DefaultKey());
}

QString DecryptString(const QString& cipherText) {
    return cipherText.isEmpty() ? QString() : DecryptStringWithKey(cipherText, DefaultKey());
}

} // namespace Ox

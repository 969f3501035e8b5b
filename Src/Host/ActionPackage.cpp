/*
 * Reads custom action packages from YAML, plain or encrypted with a password, and writes the
 * encrypted form. Both ways of reading end in Parse, which checks that the package and each of its
 * actions have a name, and keeps the content as raw bytes. An encrypted file is the header, the
 * ciphertext and the authentication tag, in that order; its key comes from the password and the
 * header's salt.
 */
#include "ActionPackage.h"

#include "Cipher.h"
#include "Platform/System/FileIO.h"
#include "Platform/System/Strings.h"
#include "Sodium.h"
#include "Yaml.h"

#include <QtEndian>

namespace Ox {
namespace {

using Sodium::Bytes;

/// The start of an encrypted file. It is authenticated together with the content.
struct THeader {
    char Magic[8] = "OXPKGX1";
    quint32_le FormatVersion{0};
    quint32_le IsForCorbello{0};
    Sodium::TSalt Salt{};
    std::array<uchar, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES> Nonce{};
};
// The header is copied to and from the file as raw bytes, so it must have no padding: 8 + 4 + 4 +
// 16 + 24 = 56.
static_assert(sizeof(THeader) == 56);

constexpr qsizetype HeaderSize = sizeof(THeader);
// What a file holds besides the content: 56 + 16 = 72 bytes, so 100 bytes of content make a file
// of 172.
constexpr qsizetype Overhead = HeaderSize + crypto_aead_xchacha20poly1305_ietf_ABYTES;

QString NameOf(const TYamlNode& node, const QString& what) {
    const TYamlNode* name = node.Find(u"name");
    if (!name || name->Text.isEmpty())
        throw EYamlError(std::max(node.Line, 1), what + " has no \"name\"");
    return name->Text;
}

TCustomActionPackageDef Parse(const QByteArray& content, int formatVersion) {
    try {
        const TYamlNode root = ParseYaml(content);
        const QString name = NameOf(root, "the package");
        const TYamlNode* actions = root.Find(u"actions");
        if (!actions || actions->Kind != TYamlNode::TKind::Sequence)
            throw EYamlError(root.Line, "the package has no list of \"actions\"");
        for (const TYamlNode& action : actions->Children)
            NameOf(action, "the action");
        return {name, content, formatVersion};
    } catch (const EYamlError& error) {
        throw EOxError(QString("Line %1: ").arg(error.Line) + MessageOf(error));
    }
}

} // namespace

TCustomActionPackageDef TCustomActionPackageDef::LoadFromFile(const QString& path, int formatVersion) {
    return Parse(ReadFileBytes(path), formatVersion);
}

void ExportActionPackage(const TCustomActionPackageDef& package, const QString& password, const QString& path,
                         bool forCorbello) {
    THeader header{.FormatVersion = quint32_le(package.FormatVersion), .IsForCorbello = quint32_le(forCorbello)};
    // Fresh for each export, so that a password used again still gives another key.
    Sodium::Randomize(header.Salt);
    Sodium::Randomize(header.Nonce);

    QByteArray file(Overhead + package.Content.size(), Qt::Uninitialized);
    // Must precede the encryption, which authenticates the header from the file's own buffer.
    std::memcpy(file.data(), &header, HeaderSize);
    Sodium::Library().crypto_aead_xchacha20poly1305_ietf_encrypt(
        Bytes(file) + HeaderSize, nullptr, Bytes(package.Content), package.Content.size(), Bytes(file), HeaderSize,
        nullptr, header.Nonce.data(), Sodium::DeriveKey(password, header.Salt).data());
    WriteFileBytes(path, file);
}

TImportedPackage ImportActionPackage(const QString& path, const QString& password) {
    const QByteArray file = ReadFileBytes(path);
    THeader header;
    // The size is checked first, as the header's copy and the content's length below rely on it. A
    // new THeader already holds the expected Magic.
    if (file.size() < Overhead || !file.startsWith(header.Magic))
        throw ECipherError(path + " is not an encrypted package");
    std::memcpy(&header, file.data(), HeaderSize);

    QByteArray content(file.size() - Overhead, Qt::Uninitialized);
    // Fails for a changed header too, so the version and the flag are used only after this.
    if (Sodium::Library().crypto_aead_xchacha20poly1305_ietf_decrypt(
            Bytes(content), nullptr, nullptr, Bytes(file) + HeaderSize, file.size() - HeaderSize, Bytes(file),
            HeaderSize, header.Nonce.data(), Sodium::DeriveKey(password, header.Salt).data()) != 0)
        throw ECipherError(path + " cannot be decrypted: the password is wrong or the file has been changed");
    return {Parse(content, int(header.FormatVersion)), header.IsForCorbello != 0};
}

} // namespace Ox

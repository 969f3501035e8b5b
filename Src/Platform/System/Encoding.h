#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Ox {

/// A text encoding, by its Windows code page. Bytes that do not decode come out of `Encode` as they went in.
struct TEncoding {
    int CodePage = 65001;

    /// The code page of the settings, which also serves as the OEM one.
    static TEncoding Ansi();
    static constexpr TEncoding UTF8() { return {65001}; }
    static constexpr TEncoding UTF16() { return {1200}; }
    static constexpr TEncoding UTF16BigEndian() { return {1201}; }
    /// Code pages 0 and 1 are ANSI and OEM. Throws EOxError for one that the system lacks.
    static TEncoding ForCodePage(int codePage);
    /// The encoding whose byte-order mark the bytes begin with.
    static std::optional<TEncoding> FromByteOrderMark(QByteArrayView bytes);

    QString Decode(QByteArrayView bytes) const;
    /// A character that the code page lacks becomes "?".
    QByteArray Encode(QStringView text) const;
    /// Empty for the code pages that have none.
    QByteArray ByteOrderMark() const;

    bool operator==(const TEncoding&) const = default;
};

} // namespace Ox

#include "HashAlgMD5.h"

#include <QtEndian>

#include <bit>

namespace Ox {
namespace {

using TState = std::array<quint32, 4>;

constexpr qsizetype BlockSize = 64;

/// The integer parts of 2^32 * |sin(step + 1)|.
constexpr quint32 Sines[] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};
/// For each of the four rounds.
constexpr int Rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// Each step waits for the `b` of the one before, so the functions are arranged to use it as late as they can.
template <int Step>
Q_ALWAYS_INLINE void Mix(TState& state, const char* block) {
    constexpr int round = Step / 16;
    constexpr int wordOfRound[] = {Step, 5 * Step + 1, 3 * Step + 5, 7 * Step};
    const auto [a, b, c, d] = state;

    quint32 sum = a + Sines[Step] + qFromLittleEndian<quint32>(block + 4 * (wordOfRound[round] % 16));
    if constexpr (round == 0)
        sum += d ^ (b & (c ^ d));
    else if constexpr (round == 1)
        sum = sum + (c & ~d) + (b & d);
    else if constexpr (round == 2)
        sum += b ^ (c ^ d);
    else
        sum += c ^ (b | ~d);
    state = {d, b + std::rotl(sum, Rotations[round][Step % 4]), b, c};
}

template <int... Steps>
void AddBlock(TState& state, const char* block, std::integer_sequence<int, Steps...>) {
    TState mixed = state;
    (Mix<Steps>(mixed, block), ...);
    state = {state[0] + mixed[0], state[1] + mixed[1], state[2] + mixed[2], state[3] + mixed[3]};
}

/// Gives the bytes that are left over.
QByteArrayView AddWholeBlocks(TState& state, QByteArrayView bytes) {
    for (; bytes.size() >= BlockSize; bytes = bytes.sliced(BlockSize))
        AddBlock(state, bytes.data(), std::make_integer_sequence<int, std::size(Sines)>());
    return bytes;
}

QByteArray LittleEndianBytes(auto number) {
    QByteArray bytes(sizeof number, Qt::Uninitialized);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

} // namespace

void THashAlgMD5::Update(QByteArrayView bytes) {
    FLength += bytes.size();
    FPending = AddWholeBlocks(FState, FPending.isEmpty() ? bytes : FPending.append(bytes)).toByteArray();
}

QString THashAlgMD5::Text() const {
    // The message ends with a set bit, and with its length in bits at the end of a block.
    const QByteArray bitCount = LittleEndianBytes(FLength * 8);
    QByteArray tail = FPending + '\x80';
    while ((tail.size() + bitCount.size()) % BlockSize != 0)
        tail += '\0';
    TState state = FState;
    AddWholeBlocks(state, tail + bitCount);

    QByteArray digest;
    for (const quint32 word : state)
        digest += LittleEndianBytes(word);
    return digest.toHex().toUpper();
}

} // namespace Ox

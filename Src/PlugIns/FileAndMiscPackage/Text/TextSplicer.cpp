#include "TextSplicer.h"

#include "Platform/System/TextFile.h"

#include <algorithm>

namespace Ox {

void TTextSplicer::Replace(qsizetype start, qsizetype length, const QString& replacement) {
    const qsizetype shift = HasReplaced() ? FSplices.back().Shift : 0;
    FSplices.push_back({start, start + length, shift + replacement.size() - length});
    FReplacements += replacement;
}

void TTextSplicer::ApplyTo(QString& text) const {
    if (!HasReplaced())
        return;
    const qsizetype oldSize = text.size(), newSize = oldSize + FSplices.back().Shift;
    text.resize(std::max(oldSize, newSize));
    QChar* const data = text.data();

    // In these two orders, nothing is written over before it has moved itself.
    const qsizetype count = std::ssize(FSplices);
    const auto endOfKept = [&](qsizetype i) { return data + (i + 1 < count ? FSplices[i + 1].Start : oldSize); };
    for (qsizetype i = 0; i < count; ++i)
        if (const TSplice& splice = FSplices[i]; splice.Shift < 0)
            std::copy(data + splice.End, endOfKept(i), data + splice.End + splice.Shift);
    for (qsizetype i = count - 1; i >= 0; --i)
        if (const TSplice& splice = FSplices[i]; splice.Shift > 0)
            std::copy_backward(data + splice.End, endOfKept(i), endOfKept(i) + splice.Shift);

    const QChar* replacement = FReplacements.constData();
    qsizetype shift = 0;
    for (const TSplice& splice : FSplices) {
        const qsizetype start = splice.Start + shift, length = splice.End + splice.Shift - start;
        std::copy_n(replacement, length, data + start);
        replacement += length;
        shift = splice.Shift;
    }
    text.truncate(newSize);
}

void TUtf8Splicer::Replace(qsizetype start, qsizetype end, const QString& replacement) {
    FReplacements += replacement;
    FRanges.push_back({start, end, FReplacements.size()});
}

void TUtf8Splicer::ForEachPiece(TUtf8Text& text, const std::function<void(QByteArrayView)>& keep,
                                const std::function<void(QStringView)>& insert) const {
    text.Rewind();
    auto range = FRanges.begin();
    qsizetype insertedEnd = 0;
    const auto insertNext = [&] {
        const qsizetype start = std::exchange(insertedEnd, range->ReplacementEnd);
        insert(QStringView(FReplacements).sliced(start, insertedEnd - start));
    };
    // What is done lies before `done`, which may be beyond the piece when a range goes on past it.
    qsizetype pieceStart = 0, done = 0;
    for (QByteArrayView piece; !(piece = text.Next()).isEmpty(); pieceStart += piece.size()) {
        const qsizetype pieceEnd = pieceStart + piece.size();
        for (; range != FRanges.end() && range->Start < pieceEnd; ++range) {
            if (range->Start > done)
                keep(piece.sliced(done - pieceStart, range->Start - done));
            insertNext();
            done = std::max(done, range->End);
        }
        if (done < pieceEnd)
            keep(piece.sliced(done - pieceStart));
        done = std::max(done, pieceEnd);
    }
    for (; range != FRanges.end(); ++range)
        insertNext();
}

} // namespace Ox

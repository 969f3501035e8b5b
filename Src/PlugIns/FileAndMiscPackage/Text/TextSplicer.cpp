/*
 * Makes a changed text out of replacements that arrive from left to right, in two ways.
 * TTextSplicer collects them and then moves the parts of a QString within its own buffer.
 * TUtf8Splicer streams instead: each replacement first hands on the kept text before it, and
 * Finish hands on the rest. Its pieces go to a TReplacedText, which gathers them in a string or a
 * file and holds back write errors until Commit.
 */
#include "TextSplicer.h"

#include "Platform/System/Errors.h"
#include "Platform/System/Strings.h"

#include <algorithm>
#include <limits>

namespace Ox {

// Ranges refer to the unchanged text and must neither overlap nor go back. Replacing 1 character
// at 1 by 3, then 1 at 4 by none, gives the shifts 2 and 1.
void TTextSplicer::Replace(qsizetype start, qsizetype length, const QString& replacement) {
    const qsizetype shift = HasReplaced() ? FSplices.back().Shift : 0;
    FSplices.push_back({start, start + length, shift + replacement.size() - length});
    FReplacements += replacement;
}

void TTextSplicer::ApplyTo(QString& text) const {
    if (!HasReplaced())
        return;
    // The last shift is the change in total length. The buffer has the larger of both sizes while
    // parts move, and is cut only at the end, because a shrinking text is still read up to its old
    // end.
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
    // The gaps are now open. A range starts where the shift before it puts it and ends where its
    // own shift puts it: with shifts 2 and 1, the range from 4 to 5 starts at 6 and has length 0.
    for (const TSplice& splice : FSplices) {
        const qsizetype start = splice.Start + shift, length = splice.End + splice.Shift - start;
        std::copy_n(replacement, length, data + start);
        replacement += length;
        shift = splice.Shift;
    }
    text.truncate(newSize);
}

TReplacedText TReplacedText::ToFile(const QString& path, TEncoding encoding, bool withBOM) {
    TReplacedText text;
    text.FToFile = true;
    text.FPath = path;
    text.FEncoding = encoding;
    text.FWithBOM = withBOM;
    return text;
}

TReplacedText TReplacedText::Failed(std::exception_ptr failure) {
    TReplacedText text;
    text.FToFile = true;
    text.FFailure = std::move(failure);
    return text;
}

void TReplacedText::Write(QByteArrayView utf8) {
    if (FToFile)
        WriteToFile(utf8);
    else
        FText += FromUtf8(utf8);
}

void TReplacedText::Write(QStringView text) {
    if (FToFile)
        WriteToFile(text);
    else
        FText += text;
}

void TReplacedText::WriteToFile(const auto& piece) {
    if (FFailure)
        return;
    try {
        // The writer is made with the first piece, so a file that cannot be created is also
        // reported by Commit.
        if (!FWriter)
            FWriter = std::make_unique<TTextWriter>(FPath, FEncoding, FWithBOM);
        FWriter->Write(piece);
    } catch (const EOSError&) {
        FFailure = std::current_exception();
        FWriter.reset();
    }
}

const QString& TReplacedText::Path() const {
    // Only a path that could not be worked out throws here. After a failed write the path is still
    // known and is returned.
    if (FPath.isEmpty() && FFailure)
        std::rethrow_exception(FFailure);
    return FPath;
}

void TReplacedText::Commit() {
    // With nothing written so far, an empty piece creates the writer, so an empty result still
    // gives a file. After a failure this call does nothing.
    if (!FWriter)
        WriteToFile(QStringView());
    if (FFailure)
        std::rethrow_exception(FFailure);
    FWriter->Commit();
}

TUtf8Splicer::TUtf8Splicer(const TUtf8Text& text, TReplacedText output)
    : FReader(text.Reader()), FOutput(std::move(output)) {}

void TUtf8Splicer::Replace(qsizetype start, qsizetype end, QStringView replacement) {
    KeepUpTo(start);
    FOutput.Write(replacement);
    FDone = end;
    FHasReplaced = true;
}

TReplacedText& TUtf8Splicer::Finish() {
    // Once writing has failed, the rest of the text need not be read, as it would be dropped.
    if (!FOutput.HasFailed())
        KeepUpTo(std::numeric_limits<qsizetype>::max());
    return FOutput;
}

// FDone can lie beyond the current piece after a long replacement. Pieces that end before it are
// then read and skipped, without being written. An empty piece marks the end of the text.
void TUtf8Splicer::KeepUpTo(qsizetype position) {
    while (FDone < position) {
        const qsizetype pieceEnd = FPieceStart + FPiece.size();
        if (FDone >= pieceEnd) {
            FPieceStart = pieceEnd;
            if ((FPiece = FReader.Next()).isEmpty())
                return;
            continue;
        }
        const qsizetype end = std::min(position, pieceEnd);
        FOutput.Write(FPiece.sliced(FDone - FPieceStart, end - FDone));
        FDone = end;
    }
}

} // namespace Ox

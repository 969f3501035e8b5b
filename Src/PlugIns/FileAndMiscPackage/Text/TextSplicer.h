#pragma once

#include "Platform/System/TextFile.h"

#include <QString>

#include <exception>
#include <memory>
#include <vector>

namespace Ox {

/// Collects replacements for ranges of a text, given from left to right, and then makes them in the text itself.
/// Getting the memory for a copy of a large text takes longer than searching it.
class TTextSplicer {
public:
    void Replace(qsizetype start, qsizetype length, const QString& replacement);
    bool HasReplaced() const { return !FSplices.empty(); }
    void ApplyTo(QString& text) const;

private:
    struct TSplice {
        qsizetype Start;
        qsizetype End;
        /// How far the text after the range moves, by this replacement and all before it.
        qsizetype Shift;
    };

    std::vector<TSplice> FSplices;
    /// All of them, end to end.
    QString FReplacements;
};

/// Where a changed text goes while it is made: into a file, which is written unnamed from the first piece on and takes
/// its name only in `Commit`, or into a text. A failure to write waits for `Commit`, and the pieces after it are
/// dropped, so that whoever makes the text can finish first.
class TReplacedText {
public:
    /// Into a text.
    TReplacedText() = default;
    static TReplacedText ToFile(const QString& path, TEncoding encoding, bool withBOM);
    /// Into a file that could not be worked out, which `Path` then throws.
    static TReplacedText Failed(std::exception_ptr failure);

    /// UTF-8 as TUtf8Text gives it.
    void Write(QByteArrayView utf8);
    void Write(QStringView text);

    bool HasFailed() const { return FFailure != nullptr; }
    const QString& Path() const;
    /// Names the file, or throws what went wrong with it.
    void Commit();
    const QString& Text() const { return FText; }

private:
    void WriteToFile(const auto& piece);

    bool FToFile = false;
    QString FPath;
    TEncoding FEncoding;
    bool FWithBOM = false;
    std::unique_ptr<TTextWriter> FWriter;
    std::exception_ptr FFailure;
    QString FText;
};

/// Makes the changed text of a UTF-8 text from replacements of its ranges, given from left to right as they are found.
/// What stays between them is read by a reader of its own, and each piece goes on at once, so that neither the text
/// nor the replacements are kept.
class TUtf8Splicer {
public:
    TUtf8Splicer(const TUtf8Text& text, TReplacedText output);

    void Replace(qsizetype start, qsizetype end, QStringView replacement);
    bool HasReplaced() const { return FHasReplaced; }
    /// The whole changed text, once the rest of the text has gone on.
    TReplacedText& Finish();

private:
    /// Hands on what stays of the text up to `position`.
    void KeepUpTo(qsizetype position);

    TUtf8Text FReader;
    TReplacedText FOutput;
    QByteArrayView FPiece;
    qsizetype FPieceStart = 0;
    /// What lies before is done: handed on, or replaced.
    qsizetype FDone = 0;
    bool FHasReplaced = false;
};

} // namespace Ox

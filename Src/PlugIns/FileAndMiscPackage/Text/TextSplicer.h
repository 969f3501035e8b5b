#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace Ox {

class TUtf8Text;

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

/// Collects replacements for ranges of a UTF-8 text, given from left to right, and then hands out the changed text
/// piece by piece, so that it never has to be in memory whole.
class TUtf8Splicer {
public:
    void Replace(qsizetype start, qsizetype end, const QString& replacement);
    bool HasReplaced() const { return !FRanges.empty(); }
    /// Reads the text again from its start, and hands over in order what stays and what comes in.
    void ForEachPiece(TUtf8Text& text, const std::function<void(QByteArrayView)>& keep,
                      const std::function<void(QStringView)>& insert) const;

private:
    struct TRange {
        qsizetype Start;
        qsizetype End;
        /// Where its replacement ends among all of them.
        qsizetype ReplacementEnd;
    };

    std::vector<TRange> FRanges;
    QString FReplacements;
};

} // namespace Ox

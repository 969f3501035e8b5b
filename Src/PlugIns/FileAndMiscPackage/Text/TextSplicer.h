#pragma once

#include <QString>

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

} // namespace Ox

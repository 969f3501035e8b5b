#pragma once

#include "Platform/System/LargeBuffer.h"

#include <QString>

namespace Ox {

/// Builds a copy of a text in which some ranges, given from left to right, are replaced.
class TTextSplicer {
public:
    explicit TTextSplicer(QString source) : FSource(std::move(source)) {}

    void Replace(qsizetype start, qsizetype length, const QString& replacement) {
        if (!std::exchange(FHasReplaced, true)) {
            // Spare room costs nothing until it is written to, and saves moving a text that grows.
            FOutput.reserve(FSource.size() + FSource.size() / 2 + replacement.size());
            PreferHugePages(FOutput);
        }
        FOutput.append(QStringView(FSource).sliced(FCopied, start - FCopied)).append(replacement);
        FCopied = start + length;
    }

    bool HasReplaced() const { return FHasReplaced; }

    /// Gives the whole text, after the last replacement.
    QString Finish() { return FHasReplaced ? FOutput.append(QStringView(FSource).sliced(FCopied)) : FSource; }

private:
    QString FSource;
    QString FOutput;
    qsizetype FCopied = 0;
    bool FHasReplaced = false;
};

} // namespace Ox

#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace Ox {

enum class TTolvikAssemblyInfoLanguage { alPascal, alCSharp, alVB, alCPP, alOther, alJSharp, alFSharp };

/// An attribute in a line: `Name(Value)` lies from `Start` up to `End`.
struct TAttributeUse {
    QString Name;
    /// As it is written, with its quotes.
    QString Value;
    qsizetype Start;
    qsizetype End;
};

/// A comment that runs from `Open` to `Close`, over line ends too.
struct TBlockComment {
    QString Open;
    QString Close;
    /// Whether an `Open` inside it needs a `Close` of its own.
    bool Nests = false;
};

/// The block comment that earlier lines left open, if any.
struct TCommentState {
    const TBlockComment* Comment = nullptr;
    int Depth = 0;
};

/// How a language writes assembly attributes.
struct TAttributeSyntax {
    TTolvikAssemblyInfoLanguage Language = TTolvikAssemblyInfoLanguage::alOther;
    QChar Quote = '"';
    /// Whether a backslash in a string takes the next character with it.
    bool HasEscapes = true;
    QString LineComment = "//";
    std::vector<TBlockComment> BlockComments = {{"/*", "*/"}};
    /// What a new line has before and after `Name(Value)`.
    QString Open = "[assembly: ";
    QString Close = "]";
    /// The lines around added attributes; empty when there are none.
    QString OpenMarker;
    QString CloseMarker;

    static TAttributeSyntax ForFile(const QString& fileName);

    /// The line with its comments blanked out, so that what is left is live and lies where it lies in the line.
    /// `state` carries a block comment from one line to the next.
    QString CodeOf(const QString& line, TCommentState& state) const;
    /// Visits the attributes that begin and end in the code of a line (see `CodeOf`).
    void ForEachAttribute(const QString& code, const std::function<void(const TAttributeUse&)>& visit) const;
    /// Adds the quotes that the value lacks.
    QString Quoted(QString value) const;

private:
    /// Where the string that opens at `quote` ends, past its closing quote (or at the line's end).
    qsizetype StringEnd(QStringView line, qsizetype quote) const;
    /// The block comment that opens at `i`, if one does.
    const TBlockComment* CommentOpening(QStringView line, qsizetype i) const;
    /// Visits the positions outside strings, from `from` on, and gives the first that `isWanted`; else the line's end.
    qsizetype FindInCode(QStringView line, qsizetype from, const std::function<bool(qsizetype)>& isWanted) const;
};

} // namespace Ox

#pragma once

#include <QString>

#include <functional>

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

/// How a language writes assembly attributes.
struct TAttributeSyntax {
    TTolvikAssemblyInfoLanguage Language = TTolvikAssemblyInfoLanguage::alOther;
    QChar Quote = '"';
    /// Whether a backslash in a string takes the next character with it.
    bool HasEscapes = true;
    QString LineComment = "//";
    /// What a new line has before and after `Name(Value)`.
    QString Open = "[assembly: ";
    QString Close = "]";
    /// The lines around added attributes; empty when there are none.
    QString OpenMarker;
    QString CloseMarker;

    static TAttributeSyntax ForFile(const QString& fileName);

    /// Visits the attributes that begin and end in the line, ahead of its comment.
    void ForEachAttribute(const QString& line, const std::function<void(const TAttributeUse&)>& visit) const;
    /// Adds the quotes that the value lacks.
    QString Quoted(QString value) const;

private:
    /// Visits the positions outside strings, from `from` on, and gives the first that `isWanted`; else the line's end.
    qsizetype FindInCode(QStringView line, qsizetype from, const std::function<bool(qsizetype)>& isWanted) const;
};

} // namespace Ox

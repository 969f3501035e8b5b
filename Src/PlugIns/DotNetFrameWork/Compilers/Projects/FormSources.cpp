#include "FormSources.h"

#include "Compilers/OxDotNetManagedCompilerAction.h"

#include <QRegularExpression>

namespace Ox {
namespace {

/// The lines that are no comments, with single blanks between their words.
QStringList CodeLines(const QStringList& source, const QString& commentMarker) {
    QStringList lines;
    for (const QString& line : source)
        if (const QString code = line.simplified(); !code.startsWith(commentMarker))
            lines << code;
    return lines;
}

QString FirstName(const QString& text) {
    static const QRegularExpression end("[ :{]");
    return text.left(text.indexOf(end));
}

std::optional<QString> NameAfter(const QString& line, const QString& marker, Qt::CaseSensitivity sensitivity) {
    const qsizetype position = line.indexOf(marker, 0, sensitivity);
    return position < 0 ? std::nullopt : std::optional(FirstName(line.sliced(position + marker.size())));
}

std::optional<QString> ClassNameIn(const QString& line) {
    return NameAfter(line, " class ", Qt::CaseInsensitive);
}

} // namespace

std::optional<QString> DetectCSharpClass(const QStringList& source) {
    std::optional<QString> nameSpace;
    for (const QString& line : CodeLines(source, "//")) {
        if (!nameSpace && line.contains("namespace"))
            nameSpace = FirstName(line.section(' ', 1));
        else if (const auto name = ClassNameIn(line); name && nameSpace)
            return QualifiedName(*nameSpace, *name);
    }
    return std::nullopt;
}

std::optional<QString> DetectVBClass(const QStringList& source) {
    const QString keyword = "namespace";
    QString nameSpace;
    for (const QString& line : CodeLines(source, "'")) {
        if (line.startsWith(keyword, Qt::CaseInsensitive))
            nameSpace = FirstName(line.sliced(keyword.size()).trimmed());
        else if (const auto name = ClassNameIn(line))
            return QualifiedName(nameSpace, *name);
    }
    return std::nullopt;
}

std::optional<QString> DetectJSharpClass(const QStringList& source) {
    for (const QString& line : CodeLines(source, "//"))
        if (const auto name = NameAfter(line, "public class ", Qt::CaseSensitive))
            return name;
    return std::nullopt;
}

} // namespace Ox

#include "Languages.h"

#include "Host/RegularExpression.h"
#include "Platform/System/Paths.h"

namespace Ox {

using enum TTolvikAssemblyInfoLanguage;

TAttributeSyntax TAttributeSyntax::ForFile(const QString& fileName) {
    const QString added = "Assembly Information Added By Oxmaster";
    const auto withComments = [&](TTolvikAssemblyInfoLanguage language, const QString& open, const QString& close) {
        return TAttributeSyntax{.Language = language,
                                .Open = open,
                                .Close = close,
                                .OpenMarker = "// " + added,
                                .CloseMarker = "// End " + added};
    };

    const QString extension = ExtractFileExt(fileName).toLower();
    if (extension == ".pas" || extension == ".dpr" || extension == ".dpk")
        return {.Language = alPascal,
                .Quote = '\'',
                .HasEscapes = false,
                .OpenMarker = "{$REGION 'Program/" + added + "'}",
                .CloseMarker = "{$ENDREGION}"};
    if (extension == ".cs")
        return {.Language = alCSharp, .OpenMarker = "#region " + added, .CloseMarker = "#endregion"};
    if (extension == ".vb")
        return {.Language = alVB,
                .HasEscapes = false,
                .LineComment = "'",
                .Open = "<assembly: ",
                .Close = ">",
                .OpenMarker = "#region \"" + added + '"',
                .CloseMarker = "#end region"};
    if (extension == ".cpp")
        return withComments(alCPP, "[assembly:", "];");
    if (extension == ".jsl" || extension == ".java")
        return withComments(alJSharp, "/** @assembly ", " */");
    if (extension == ".fs")
        return withComments(alFSharp, "[<assembly: ", ">]");
    return {};
}

void TAttributeSyntax::ForEachAttribute(const QString& line,
                                        const std::function<void(const TAttributeUse&)>& visit) const {
    static const TRegularExpression usualHead(R"(assembly\s*:\s*([\w.]+)\s*\()",
                                              QRegularExpression::CaseInsensitiveOption);
    static const TRegularExpression jSharpHead(R"(/\*\*\s*@assembly\s*([\w.]+)\s*\()",
                                               QRegularExpression::CaseInsensitiveOption);

    const QString code = line.first(
        FindInCode(line, 0, [&](qsizetype i) { return QStringView(line).sliced(i).startsWith(LineComment); }));
    qsizetype done = 0;
    (Language == alJSharp ? jSharpHead : usualHead).ForEachMatch(code, [&](const QRegularExpressionMatch& head) {
        if (head.capturedStart() < done)
            return true;
        const qsizetype open = head.capturedEnd();
        const qsizetype close = FindInCode(code, open, [&code, depth = 1](qsizetype i) mutable {
            depth += int(code[i] == '(') - int(code[i] == ')');
            return depth == 0;
        });
        if (close == code.size())
            return false;
        done = close + 1;
        visit({head.captured(1), code.sliced(open, close - open).trimmed(), head.capturedStart(1), done});
        return true;
    });
}

qsizetype TAttributeSyntax::FindInCode(QStringView line, qsizetype from,
                                       const std::function<bool(qsizetype)>& isWanted) const {
    for (qsizetype i = from; i < line.size(); ++i) {
        if (line[i] != Quote) {
            if (isWanted(i))
                return i;
            continue;
        }
        // Without escapes, and in a verbatim string, a quote is written twice.
        const bool escapes = HasEscapes && !line.first(i).endsWith('@');
        const auto isEscape = [&] {
            return escapes ? line[i] == '\\' : line[i] == Quote && line.sliced(i + 1).startsWith(Quote);
        };
        for (++i; i < line.size() && (isEscape() || line[i] != Quote);)
            i += isEscape() ? 2 : 1;
    }
    return line.size();
}

QString TAttributeSyntax::Quoted(QString value) const {
    if (!value.startsWith(Quote))
        value.prepend(Quote);
    return value.size() > 1 && value.endsWith(Quote) ? value : value + Quote;
}

} // namespace Ox

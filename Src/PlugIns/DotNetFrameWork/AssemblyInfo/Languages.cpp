/*
 * Finds assembly attributes in source lines of several languages without parsing the languages
 * themselves. ForFile picks the syntax by file extension; the other methods read its quote, escape
 * and comment rules. A caller passes the lines in order through CodeOf, which blanks comments and
 * carries open ones along in the state, and then gives the result to ForEachAttribute. Blanking
 * keeps the length of a line, so the positions reported for an attribute also hold in the original
 * line.
 */
#include "Languages.h"

#include "Host/RegularExpression.h"
#include "Platform/System/Paths.h"

namespace Ox {

using enum TTolvikAssemblyInfoLanguage;

namespace {

/// Where an attribute's name lies in a line, and where its value begins.
struct TAttributeHead {
    qsizetype Start;
    qsizetype End;
    qsizetype Open;
};

/// The next attribute of a list such as "[assembly: A(1), B(2)]", if "," and a name follow `from`.
std::optional<TAttributeHead> NextInList(QStringView code, qsizetype from) {
    const auto skip = [&](qsizetype i, const auto& isSkipped) {
        while (i < code.size() && isSkipped(code[i]))
            ++i;
        return i;
    };
    const auto isBlank = [](QChar c) { return c.isSpace(); };
    const qsizetype comma = skip(from, isBlank);
    if (comma == code.size() || code[comma] != ',')
        return std::nullopt;
    const qsizetype start = skip(comma + 1, isBlank);
    const qsizetype end = skip(start, [](QChar c) { return c.isLetterOrNumber() || c == '_' || c == '.'; });
    const qsizetype open = skip(end, isBlank);
    if (end == start || open == code.size() || code[open] != '(')
        return std::nullopt;
    return TAttributeHead{start, end, open + 1};
}

} // namespace

// The extension is compared in lower case. An unknown one gives the default members: language
// alOther, C-like strings and comments, and empty markers.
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
                .BlockComments = {{"{", "}"}, {"(*", "*)"}},
                .OpenMarker = "{$REGION 'Program/" + added + "'}",
                .CloseMarker = "{$ENDREGION}"};
    if (extension == ".cs")
        return {.Language = alCSharp, .OpenMarker = "#region " + added, .CloseMarker = "#endregion"};
    if (extension == ".vb")
        return {.Language = alVB,
                .HasEscapes = false,
                .LineComment = "'",
                .BlockComments = {},
                .Open = "<assembly: ",
                .Close = ">",
                .OpenMarker = "#region \"" + added + '"',
                .CloseMarker = "#end region"};
    if (extension == ".cpp")
        return withComments(alCPP, "[assembly:", "];");
    if (extension == ".jsl" || extension == ".java")
        return withComments(alJSharp, "/** @assembly ", " */");
    if (extension == ".fs") {
        TAttributeSyntax syntax = withComments(alFSharp, "[<assembly: ", ">]");
        syntax.BlockComments = {{"(*", "*)", true}};
        return syntax;
    }
    return {};
}

QString TAttributeSyntax::CodeOf(const QString& line, TCommentState& state) const {
    QString code = line;
    const auto blank = [&](qsizetype from, qsizetype to) { code.replace(from, to - from, QString(to - from, ' ')); };
    for (qsizetype i = 0; i < line.size();) {
        const QStringView rest = QStringView(line).sliced(i);
        if (state.Comment) {
            const qsizetype start = i;
            for (; i < line.size() && state.Depth > 0; ++i) {
                const QStringView at = QStringView(line).sliced(i);
                if (at.startsWith(state.Comment->Close)) {
                    --state.Depth;
                    // The loop's own ++i takes the last character of the delimiter, hence the 1
                    // less.
                    i += state.Comment->Close.size() - 1;
                } else if (state.Comment->Nests && at.startsWith(state.Comment->Open)) {
                    ++state.Depth;
                    i += state.Comment->Open.size() - 1;
                }
            }
            if (state.Depth == 0)
                state.Comment = nullptr;
            blank(start, i);
        } else if (rest.startsWith(LineComment)) {
            blank(i, line.size());
            break;
        } else if (const TBlockComment* comment = CommentOpening(line, i)) {
            state = {comment, 1};
            blank(i, i + comment->Open.size());
            i += comment->Open.size();
        } else {
            // A string ends at the line's end at the latest; unlike a block comment it is not
            // carried into the next line.
            i = line[i] == Quote ? StringEnd(line, i) : i + 1;
        }
    }
    return code;
}

const TBlockComment* TAttributeSyntax::CommentOpening(QStringView line, qsizetype i) const {
    const QStringView rest = line.sliced(i);
    const auto comment = std::ranges::find_if(BlockComments, [&](const auto& c) { return rest.startsWith(c.Open); });
    if (comment == BlockComments.end())
        return nullptr;
    // J# writes its attributes as comments of their own; F# reads "(*)" as an operator.
    if (Language == alJSharp && rest.startsWith(u"/**") &&
        rest.sliced(3).trimmed().startsWith(u"@assembly", Qt::CaseInsensitive))
        return nullptr;
    if (Language == alFSharp && rest.startsWith(u"(*)"))
        return nullptr;
    return &*comment;
}

// In `[assembly: AssemblyVersion("1.0")]` the name starts at 11, the value with its quotes runs
// from 27 to 32, and `End` is 33, just past the ")". The expression finds the first attribute of a
// bracket, and NextInList the ones after its commas; J# has one attribute in each comment, so no
// list is followed there.
void TAttributeSyntax::ForEachAttribute(const QString& code,
                                        const std::function<void(const TAttributeUse&)>& visit) const {
    static const TRegularExpression usualHead(R"(assembly\s*:\s*([\w.]+)\s*\()",
                                              QRegularExpression::CaseInsensitiveOption);
    static const TRegularExpression jSharpHead(R"(/\*\*\s*@assembly\s*([\w.]+)\s*\()",
                                               QRegularExpression::CaseInsensitiveOption);
    qsizetype done = 0;
    (Language == alJSharp ? jSharpHead : usualHead).ForEachMatch(code, [&](const QRegularExpressionMatch& head) {
        // A head that starts before `done` lies within an attribute already visited, so it is
        // passed over.
        if (head.capturedStart() < done)
            return true;
        for (std::optional<TAttributeHead> name =
                 TAttributeHead{head.capturedStart(1), head.capturedEnd(1), head.capturedEnd()};
             name; name = Language == alJSharp ? std::nullopt : NextInList(code, done)) {
            // `Open` lies past the first "(", so the depth starts at 1. For "A(f(1))" it goes to
            // 2, back to 1 and then to 0 at the outer ")". Parentheses in strings do not count, as
            // FindInCode skips strings.
            const qsizetype close = FindInCode(code, name->Open, [&code, depth = 1](qsizetype i) mutable {
                depth += int(code[i] == '(') - int(code[i] == ')');
                return depth == 0;
            });
            // The value does not end on this line, so nothing is visited for it.
            if (close == code.size())
                return false;
            done = close + 1;
            visit({code.sliced(name->Start, name->End - name->Start),
                   code.sliced(name->Open, close - name->Open).trimmed(), name->Start, done});
        }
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
        // StringEnd gives the position after the string; the loop's ++i makes up for the 1 taken
        // off.
        i = StringEnd(line, i) - 1;
    }
    return line.size();
}

// For Pascal's 'it''s' with the quote at 0, the pair at 3 and 4 is stepped over as one, the quote
// at 6 closes the string and the result is 7.
qsizetype TAttributeSyntax::StringEnd(QStringView line, qsizetype quote) const {
    // Without escapes, and in a verbatim string, a quote is written twice.
    const bool escapes = HasEscapes && !line.first(quote).endsWith('@');
    qsizetype i = quote + 1;
    const auto isEscape = [&] {
        return escapes ? line[i] == '\\' : line[i] == Quote && line.sliced(i + 1).startsWith(Quote);
    };
    while (i < line.size() && (isEscape() || line[i] != Quote))
        i += isEscape() ? 2 : 1;
    // An unclosed string, or an escape as the last character, would lead past the end, so the
    // result is capped at the line's size.
    return std::min(i + 1, line.size());
}

// Turns 1.0 into "1.0" and completes "1.0 at its end. An empty value and a lone quote both become
// an empty string literal; the size check keeps a lone quote from counting as its own closing one.
QString TAttributeSyntax::Quoted(QString value) const {
    if (!value.startsWith(Quote))
        value.prepend(Quote);
    return value.size() > 1 && value.endsWith(Quote) ? value : value + Quote;
}

} // namespace Ox

/*
 * Turns XML bytes into a checked pugixml tree and reads names, attributes and text out of it.
 * Bytes are first decoded to text, by mark, by UTF-16 pattern or by declaration, and that text is
 * parsed again as UTF-8. A walk over the finished tree then refuses what the parser accepts, so a
 * document is handed back only after both passes. Failures in a declared encoding, in parsing and
 * in the walk surface as EXmlError with a line number.
 */
#include "Xml.h"

#include "Platform/System/Strings.h"

#include <QRegularExpression>

namespace Ox {
namespace {

// Expects `name` in lower case, as UnmarkedEncoding passes it; the lookups are case-sensitive.
TEncoding EncodingNamed(const QString& name) {
    static const QHash<QString, int> codePages = {
        {"us-ascii", 20127}, {"ascii", 20127},  {"latin1", 28591},       {"shift_jis", 932},   {"euc-jp", 51932},
        {"gb2312", 936},     {"gbk", 936},      {"gb18030", 54936},      {"big5", 950},        {"euc-kr", 51949},
        {"koi8-r", 20866},   {"koi8-u", 21866}, {"ks_c_5601-1987", 949}, {"macintosh", 10000},
    };
    static const QRegularExpression numbered(R"(^(?:(iso-8859-)|windows-|cp|ibm)(\d{1,5})$)");

    // A declaration that could be read as ASCII is not in UTF-16, whatever it says; .NET string writers do this.
    if (name.startsWith("utf"))
        return TEncoding::UTF8();
    if (codePages.contains(name))
        return TEncoding::ForCodePage(codePages[name]);
    const QRegularExpressionMatch match = numbered.match(name);
    if (!match.hasMatch())
        throw EOxError(QString("Encoding %1 is not supported").arg(name));
    // "iso-8859-2" gives 28590 + 2 = 28592, while "windows-1251" is taken as 1251.
    return TEncoding::ForCodePage(match.captured(2).toInt() + (match.hasCaptured(1) ? 28590 : 0));
}

TEncoding UnmarkedEncoding(QByteArrayView bytes, TEncoding undeclared) {
    if (bytes.startsWith(TEncoding::UTF16().Encode(u"<")))
        return TEncoding::UTF16();
    if (bytes.startsWith(TEncoding::UTF16BigEndian().Encode(u"<")))
        return TEncoding::UTF16BigEndian();

    // `[^>]*` keeps the search inside the declaration, so an `encoding=` in a later element is not
    // taken for it.
    static const QRegularExpression declaration(R"(^<\?xml\s[^>]*\bencoding\s*=\s*["']([\w.-]+))");
    const QString start = QString::fromLatin1(bytes.first(std::min<qsizetype>(bytes.size(), 256)));
    const QRegularExpressionMatch match = declaration.match(start);
    try {
        return match.hasMatch() ? EncodingNamed(match.captured(1).toLower()) : undeclared;
    } catch (const EOxError& error) {
        throw EXmlError(MessageOf(error), 1);
    }
}

// `offset` counts bytes of the UTF-8 text; with two line feeds before it, the line is 3.
EXmlError ErrorAt(const QByteArray& text, qsizetype offset, const QString& reason) {
    return {reason, 1 + int(text.left(offset).count('\n'))};
}

/// Finds what the parser lets pass.
class TDocumentChecker : public pugi::xml_tree_walker {
public:
    explicit TDocumentChecker(const QByteArray& text) : FText(text) {}

    bool for_each(TXmlNode& node) override {
        if (node.type() == pugi::node_doctype && QByteArray(node.value()).contains("<!ENTITY"))
            throw ErrorAt(FText, node.offset_debug(), "Entity declarations are not allowed");
        if (node.type() != pugi::node_element)
            return true;
        // Top level elements have depth 0, so MaxDepth nested elements pass and one more throws.
        if (depth() >= TXmlDocument::MaxDepth)
            throw ErrorAt(FText, node.offset_debug(), "Elements are nested too deeply");
        if (depth() == 0 && std::exchange(FSeenRoot, true))
            throw ErrorAt(FText, node.offset_debug(), "Only one top level element is allowed");
        return true;
    }

private:
    const QByteArray& FText;
    bool FSeenRoot = false;
};

} // namespace

EXmlError::EXmlError(const QString& reason, int line)
    : EOxError(reason + QString(" (line %1)").arg(line)), FReason(reason), FLine(line) {}

// A byte-order mark outranks the declaration and is cut off; `undeclared` counts only when nothing
// else tells.
TTextFile DecodeXml(QByteArrayView bytes, TEncoding undeclared) {
    if (const std::optional<TEncoding> marked = TEncoding::FromByteOrderMark(bytes))
        return {marked->Decode(bytes.sliced(marked->ByteOrderMark().size())), *marked, true};
    const TEncoding encoding = UnmarkedEncoding(bytes, undeclared);
    return {encoding.Decode(bytes), encoding, false};
}

TXmlDocument TXmlDocument::FromText(QStringView text) {
    const QByteArray bytes = ToBytes(text);
    // pugixml hands out NUL-terminated strings, so a NUL inside the text would cut a value short.
    if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0)
        throw ErrorAt(bytes, zero, "An invalid character was found");

    TXmlDocument document;
    // parse_doctype keeps the doctype in the tree, without which the checker could not see entity
    // declarations. Naming UTF-8 stops the parser from following a declaration such as ISO-8859-1,
    // which no longer fits these bytes.
    const pugi::xml_parse_result result = document.FDocument.load_buffer(
        bytes.constData(), bytes.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!result)
        throw ErrorAt(bytes, result.offset, result.description());
    TDocumentChecker checker(bytes);
    document.FDocument.traverse(checker);
    return document;
}

TXmlDocument TXmlDocument::FromBytes(QByteArrayView bytes) {
    return FromText(DecodeXml(bytes).Text);
}

TXmlDocument TXmlDocument::FromFile(const QString& path) {
    return FromBytes(ReadFileBytes(path));
}

QString NameOf(TXmlNode element) {
    return FromBytes(element.name());
}

bool HasAttribute(TXmlNode element, const char* name) {
    return !element.attribute(name).empty();
}

// Gives the same for a missing attribute as for an empty one; HasAttribute tells them apart.
QString AttributeOf(TXmlNode element, const char* name) {
    return FromBytes(element.attribute(name).value());
}

// Joins text at every depth in document order: `<a>x<b>y</b>z</a>` gives "xyz".
QString TextOf(TXmlNode element) {
    QString text;
    for (const TXmlNode child : element.children())
        text += child.type() == pugi::node_element ? TextOf(child) : FromBytes(child.value());
    return text;
}

} // namespace Ox

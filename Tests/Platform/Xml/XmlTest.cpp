/*
 * Checks the reading of XML: attributes and nested text, the choice of the encoding, and the
 * errors for bad input. Documents come from a file or straight from bytes, and are then read
 * through small functions on their nodes.
 */
#include "Platform/Xml/Xml.h"

#include "Support/FolderTest.h"

namespace Ox {
namespace {

using Xml = TFolderTest;

TEST_F(Xml, ReadsAttributesAndText) {
    // The text of b comes in three parts, plain, CDATA and a nested element, which TextOf joins in
    // document order.
    Write("a.xml", R"(<a xmlns="urn:x" v="1 &lt; 2" empty=""><b>one <![CDATA[<two>]]><c>!</c></b></a>)");
    const TXmlDocument document = TXmlDocument::FromFile("a.xml");
    const TXmlNode root = document.Root();

    EXPECT_EQ(NameOf(root), "a");
    EXPECT_EQ(AttributeOf(root, "v"), "1 < 2");
    EXPECT_TRUE(HasAttribute(root, "empty"));
    // A child that is not there is an empty node, which can be asked like any other.
    EXPECT_FALSE(HasAttribute(root.child("missing"), "v"));
    EXPECT_EQ(TextOf(root.child("b")), "one <two>!");
}

TEST_F(Xml, FindsTheEncoding) {
    const QString element = "<a>é€</a>";
    const auto declared = [&](const QString& name) {
        return "<?xml version='1.0' encoding='" + name + "'?>" + element;
    };
    // A byte order mark outranks the declaration, as in the second document. The third claims
    // UTF-16 although its declaration is readable as single bytes, so the claim is passed over.
    // Big-endian UTF-16 is recognised with neither mark nor declaration.
    const QByteArray documents[] = {
        element.toUtf8(),
        "\xEF\xBB\xBF" + declared("windows-1252").toUtf8(),
        declared("utf-16").toUtf8(),
        TEncoding::UTF16().Encode(QString("\uFEFF" + element)),
        TEncoding::UTF16BigEndian().Encode(element),
        TEncoding{1252}.Encode(declared("Windows-1252")),
        TEncoding{28605}.Encode(declared("ISO-8859-15")),
    };
    for (const QByteArray& bytes : documents)
        EXPECT_EQ(TextOf(TXmlDocument::FromBytes(bytes).Root()), "é€") << bytes.toHex().toStdString();
}

TEST_F(Xml, RefusesBadInputWithTheReasonAndTheLine) {
    // The explicit length keeps the zero byte and what follows it, where a plain literal would
    // end. The 200,000 nested elements have to give an error and not exhaust the stack, and the
    // entity is refused for being declared at all.
    const std::pair<QByteArray, std::string> cases[] = {
        {"", "No document element found (line 1)"},
        {"<a>\n<b>\n</a>", "mismatch (line 3)"},
        {"<a/>\n<b/>", "Only one top level element is allowed (line 2)"},
        {QByteArray("<a/>\0<", 6), "An invalid character was found"},
        {"<!DOCTYPE a [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><a>&x;</a>", "Entity declarations are not allowed"},
        {QByteArray("<a>").repeated(200'000) + QByteArray("</a>").repeated(200'000), "nested too deeply"},
        {"<?xml version='1.0' encoding='klingon'?><a/>", "Encoding klingon is not supported (line 1)"},
    };
    for (const auto& [bytes, message] : cases)
        EXPECT_THAT([&] { TXmlDocument::FromBytes(bytes); }, ThrowsText(message));
}

} // namespace
} // namespace Ox

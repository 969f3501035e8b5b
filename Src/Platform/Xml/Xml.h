#pragma once

#include "Platform/System/Errors.h"
#include "Platform/System/TextFile.h"

#include <pugixml.hpp>

// Reading XML that came from outside. Nothing but the given text is ever opened, and names are compared as they are
// written: a default namespace changes nothing.

namespace Ox {

/// An element, with `child`, `children` and `first_element_by_path` to go further. A missing one is false, and has
/// no children, attributes or text. It is valid as long as its document lives.
using TXmlNode = pugi::xml_node;

/// XML that cannot be read. Its message is "<reason> (line <number>)".
class EXmlError : public EOxError {
public:
    EXmlError(const QString& reason, int line);

    const QString& Reason() const { return FReason; }
    int Line() const { return FLine; }

private:
    QString FReason;
    int FLine;
};

/// The text of an XML file, in the encoding that its byte-order mark or its declaration names, or else `undeclared`.
/// Throws EXmlError for an encoding that is not known.
TTextFile DecodeXml(QByteArrayView bytes, TEncoding undeclared = TEncoding::UTF8());

class TXmlDocument {
public:
    /// Deeper documents are refused, so that their readers may recurse.
    static constexpr int MaxDepth = 256;

    /// Throws EXmlError for a text that is malformed, declares entities or is nested too deeply.
    static TXmlDocument FromText(QStringView text);
    static TXmlDocument FromBytes(QByteArrayView bytes);
    /// Also throws EOSError.
    static TXmlDocument FromFile(const QString& path);

    TXmlNode Root() const { return FDocument.document_element(); }

private:
    TXmlDocument() = default;

    pugi::xml_document FDocument;
};

QString NameOf(TXmlNode element);
bool HasAttribute(TXmlNode element, const char* name);
/// Empty when the element has no such attribute.
QString AttributeOf(TXmlNode element, const char* name);
/// The text and CDATA sections inside the element and its descendants.
QString TextOf(TXmlNode element);

} // namespace Ox

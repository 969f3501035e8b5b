#include "XmlEditor.h"

#include "Platform/System/Strings.h"

// The parser has accepted the source, so every quote, tag and comment in it is known to be closed.

namespace Ox {
namespace {

QByteArray Escaped(const QString& text) {
    return ToBytes(text.toHtmlEscaped().replace('\'', "&apos;"));
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

/// The offset of the ">" of the tag in which `position` lies.
qsizetype TagEnd(const QByteArray& source, qsizetype position) {
    for (; source[position] != '>'; ++position)
        if (IsQuote(source[position]))
            position = source.indexOf(source[position], position + 1);
    return position;
}

/// The offset of the end tag that closes the content which begins at `position`.
qsizetype ContentEnd(const QByteArray& source, qsizetype position) {
    for (int depth = 0;; ++position) {
        position = source.indexOf('<', position);
        const QByteArrayView markup = QByteArrayView(source).sliced(position);
        if (markup.startsWith("<!--")) {
            position = source.indexOf("-->", position + qstrlen("<!--"));
        } else if (markup.startsWith("<![CDATA[")) {
            position = source.indexOf("]]>", position);
        } else if (markup.startsWith("<?")) {
            position = source.indexOf("?>", position);
        } else if (markup.startsWith("</")) {
            if (depth-- == 0)
                return position;
        } else {
            position = TagEnd(source, position);
            depth += source[position - 1] != '/';
        }
    }
}

} // namespace

TXmlEditor::TXmlEditor(const QString& path)
    : FPath(path), FFile(DecodeXml(ReadFileBytes(path))), FSource(ToBytes(FFile.Text)),
      FDocument(TXmlDocument::FromText(FFile.Text)) {}

void TXmlEditor::SetAttribute(TXmlNode element, const char* name, const QString& value) {
    // The quoted texts in the start tag are the attributes' values, in their order.
    qsizetype position = element.offset_debug() + qstrlen(element.name());
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const qsizetype open = std::find_if(FSource.cbegin() + position, FSource.cend(), IsQuote) - FSource.cbegin();
        const qsizetype close = FSource.indexOf(FSource.at(open), open + 1);
        if (qstrcmp(attribute.name(), name) == 0) {
            FEdits.emplace(open + 1, TEdit{close, Escaped(value)});
            return;
        }
        position = close + 1;
    }
    FEdits.emplace(position, TEdit{position, ' ' + QByteArray(name) + "=\"" + Escaped(value) + '"'});
}

void TXmlEditor::SetText(TXmlNode element, const QString& text) {
    const qsizetype end = TagEnd(FSource, element.offset_debug());
    if (FSource.at(end - 1) == '/')
        FEdits.emplace(end - 1, TEdit{end, '>' + Escaped(text) + "</" + element.name()});
    else
        FEdits.emplace(end + 1, TEdit{ContentEnd(FSource, end + 1), Escaped(text)});
}

void TXmlEditor::Save() const {
    QByteArray edited;
    qsizetype done = 0;
    for (const auto& [start, edit] : FEdits) {
        edited += FSource.sliced(done, start - done) + edit.Text;
        done = edit.End;
    }
    TTextFile{FromBytes(edited + FSource.sliced(done)), FFile.Encoding, FFile.HasBOM}.Save(FPath);
}

} // namespace Ox

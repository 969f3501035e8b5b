#pragma once

#include "Xml.h"

#include <map>

namespace Ox {

/// Changes values in an XML file and leaves every other byte of it as it was. The elements go on showing what was
/// loaded. Each value can be set once, and nothing inside an element whose text is set.
class TXmlEditor {
public:
    /// Throws like TXmlDocument::FromFile.
    explicit TXmlEditor(const QString& path);

    TXmlNode Root() const { return FDocument.Root(); }
    /// Adds the attribute when the element lacks it.
    void SetAttribute(TXmlNode element, const char* name, const QString& value);
    /// Replaces all that the element holds.
    void SetText(TXmlNode element, const QString& text);
    void Save() const;

private:
    struct TEdit {
        qsizetype End;
        QByteArray Text;
    };

    QString FPath;
    TTextFile FFile;
    /// The text in UTF-8, in which the parser counts its offsets.
    QByteArray FSource;
    TXmlDocument FDocument;
    /// By the offset at which they start.
    std::multimap<qsizetype, TEdit> FEdits;
};

} // namespace Ox

#include "ProjectDocument.h"

#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

#include <QRegularExpression>

namespace Ox {

bool IsBorlandProjectFile(const QString& fileName) {
    return SameText(ExtractFileExt(fileName), u".bdsproj");
}

TXmlDocument ReadProjectDocument(const QString& fileName) {
    if (IsBorlandProjectFile(fileName))
        return TXmlDocument::FromFile(fileName);

    // Visual Studio writes these in the ANSI code page, and does not always escape an ampersand.
    static const QRegularExpression bareAmpersand("&(?!(?:amp|lt|gt|quot|apos|#[0-9]+|#x[0-9a-fA-F]+);)");
    QString text = DecodeXml(ReadFileBytes(fileName), TEncoding::Ansi()).Text;
    return TXmlDocument::FromText(text.replace(bareAmpersand, "&amp;"));
}

TXmlNode SelectVisualStudioSettings(TXmlNode root, const QString& language) {
    return root.child(qUtf8Printable(language)).first_element_by_path("Build/Settings");
}

TXmlNode SelectBorlandOptions(TXmlNode root) {
    return root.first_element_by_path("CSharp.Personality/Options");
}

QStringList LoadConfigListFromProject(const QString& fileName, const QString& language) {
    try {
        const TXmlDocument document = ReadProjectDocument(fileName);
        const auto configs = IsBorlandProjectFile(fileName)
                                 ? SelectBorlandOptions(document.Root()).children("OptionsSet")
                                 : SelectVisualStudioSettings(document.Root(), language).children("Config");
        QStringList names;
        for (const TXmlNode config : configs)
            names << AttributeOf(config, "Name");
        return names;
    } catch (const EOxError&) {
        return {};
    }
}

bool GetAttributeValueBoolean(TXmlNode element, const char* name) {
    const QString value = AttributeOf(element, name);
    return SameText(value, u"true") || SameText(value, u"on");
}

QString GetOptionValueString(TXmlNode optionsSet, const char* name) {
    for (const TXmlNode group : optionsSet.children("Options"))
        if (const TXmlNode option = group.find_child_by_attribute("Options", "Name", name))
            return TextOf(option).trimmed();
    return {};
}

bool GetOptionValueBoolean(TXmlNode optionsSet, const char* name) {
    return SameText(GetOptionValueString(optionsSet, name), u"true");
}

} // namespace Ox

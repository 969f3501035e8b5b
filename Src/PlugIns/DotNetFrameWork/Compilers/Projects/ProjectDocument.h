#pragma once

#include "Platform/Xml/Xml.h"

// The XML of Visual Studio .NET 2002/2003 projects and of C#Builder projects.

namespace Ox {

bool IsBorlandProjectFile(const QString& fileName);

/// Throws EOSError and EXmlError.
TXmlDocument ReadProjectDocument(const QString& fileName);

/// The element whose children are the configurations. `language` names the top element of a Visual Studio project.
TXmlNode SelectVisualStudioSettings(TXmlNode root, const QString& language);
TXmlNode SelectBorlandOptions(TXmlNode root);

/// The names of a project's configurations; none when the file cannot be read.
QStringList LoadConfigListFromProject(const QString& fileName, const QString& language);

bool GetAttributeValueBoolean(TXmlNode element, const char* name);
QString GetOptionValueString(TXmlNode optionsSet, const char* name);
bool GetOptionValueBoolean(TXmlNode optionsSet, const char* name);

} // namespace Ox

#pragma once

#include "Project.h"

namespace Ox {

/// A fault in a project file. Its message names the file, the line and the step.
class EProjectError : public EOxError {
    using EOxError::EOxError;
};

/// Throws EProjectError, or EOSError when the file cannot be read.
std::unique_ptr<TProject> LoadProject(const QString& fileName);
/// Reads a text as though it were the file `fileName`, which may be empty.
std::unique_ptr<TProject> ParseProject(QByteArrayView text, const QString& fileName);

/// The text of the project's file. It leaves out what is default.
QByteArray FormatProject(const TProject& project);
void SaveProject(TProject& project, const QString& fileName);

} // namespace Ox

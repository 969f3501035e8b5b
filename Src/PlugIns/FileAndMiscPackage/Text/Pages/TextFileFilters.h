/*
 * Holds the file type filters that the text file pages give to their file edits.
 */
#pragma once

#include <QString>

namespace Ox {

inline const QString TextFilesToRead = "Text files (*.txt)|*.txt|All Files|*.*";
inline const QString TextFilesToWrite = "Text Files (*.txt)|*.txt|All Files|*.*";

} // namespace Ox

#pragma once

#include "Platform/System/SystemFolder.h"
#include "Support/PageTest.h"

namespace Ox {

class TCopyToolsTest : public TPageTest {
protected:
    /// Runs one of the two programs with arguments that hold no blanks.
    static TProgramResult RunTool(const QString& name, const QString& arguments) {
        return RunProgram(JoinPath(SystemFolder(), name + ".exe"), arguments.split(' ', Qt::SkipEmptyParts));
    }

    /// Writes a file that was last written on the first day of the year.
    static void WriteIn(int year, const QString& path, const QByteArray& content) {
        Write(path, content);
        SetLastWriteTime(path, ToFileTime(QDate(year, 1, 1).startOfDay()));
    }
};

} // namespace Ox

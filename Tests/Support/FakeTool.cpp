/*
 * Writes a shell script that stands in for a program and shares a folder of record files with this
 * object. The script appends its arguments to one file, overwrites another with its working
 * folder, and prints a third. The readers parse those files afresh each time, so they see calls
 * made since.
 */
#include "FakeTool.h"

#include "Platform/System/FileIO.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"
#include "Platform/System/Strings.h"

#include <QFile>
#include <QUuid>

namespace Ox {

TFakeTool::TFakeTool(const QString& path)
    : FPath(ExpandFileName(path)), FRecords(JoinPath(SettingsFolder(), QUuid::createUuid().toString(QUuid::Id128))) {
    ForceDirectories(ExtractFileDir(FPath));
    ForceDirectories(FRecords);
    WriteFileBytes(FRecords + "/calls", {});
    Play({});
}

void TFakeTool::Play(const QByteArray& output, int exitCode, const QByteArray& alsoRun) const {
    WriteFileBytes(FRecords + "/output", output);
    // The explicit exit comes after `alsoRun`, so that command's own status does not matter. Calls
    // recorded earlier stay, as only the script and its output are replaced.
    WriteFileBytes(FPath, "#!/bin/sh\nrecords='" + ToBytes(FRecords) + "'\n" + R"(
        printf '%s\0' $# "$@" >>"$records/calls"
        printf '%s' "$PWD" >"$records/folder"
        cat "$records/output"
        )" + alsoRun + "\nexit " +
                              QByteArray::number(exitCode) + '\n');
    QFile::setPermissions(FPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QList<QStringList> TFakeTool::Calls() const {
    // Each call is the number of its arguments and then those, every field ended by a NUL.
    const QStringList fields = FromBytes(ReadFileBytes(FRecords + "/calls")).split(QChar::Null);
    QList<QStringList> calls;
    // The bytes "2\0run\0a\0" split into "2", "run", "a" and a last empty field, which `i + 1`
    // keeps from being read as a count.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 1 + fields[i].toInt())
        calls << fields.mid(i + 1, fields[i].toInt());
    return calls;
}

QStringList TFakeTool::Arguments() const {
    const QList<QStringList> calls = Calls();
    return calls.isEmpty() ? QStringList("<not called>") : calls.back();
}

QString TFakeTool::StartFolder() const {
    return FromBytes(ReadFileBytes(FRecords + "/folder"));
}

} // namespace Ox

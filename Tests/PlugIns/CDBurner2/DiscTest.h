#pragma once

#include "Support/PageTest.h"

namespace Ox {

inline const QString CreateIso = "action.iso.create";
inline const QString BurnFiles = "action.burner.burn";
inline const QString BurnIso = "action.burner.burniso";
inline const QString CheckReady = "action.burner.checkready";
inline const QString EraseDisc = "action.cd-dvd.erase";

/// Reads images back with programs that have nothing to do with their making.
class TDiscTest : public TPageTest {
protected:
    using TContents = std::map<QString, QByteArray>;

    static QString File(const QString& path, const QString& destination = "\\");
    static QString Folder(const QString& path, const QString& destination = "\\", const QString& mask = {});
    static QString Matches(const QString& path, const QString& expression, const QString& destination = "\\");
    /// The property that holds these selection lines, and a comma.
    static QString Selecting(const QStringList& lines);

    /// Every file and empty folder below a folder.
    static TContents ContentsOf(const QString& folder);
    /// With 7-Zip, as "iso" (through Joliet, if it is there) or as "udf".
    static TContents Unpack(const QString& image, const QString& format = "iso");
    /// With xorriso, through Rock Ridge. It leaves them in the folder "extracted".
    static TContents Extract(const QString& image);
    static QStringList NamesIn(const QString& image);

    /// Bytes that do not repeat, so that a misplaced block shows.
    static QByteArray Noise(qsizetype size);
    static void MakeSparse(const QString& path, qint64 size, const QByteArray& ending = {});
};

} // namespace Ox

#include "Locale.h"

#include <QByteArray>

#include <clocale>
#include <langinfo.h>

namespace Ox {
namespace {

bool IsUtf8(QByteArrayView codeset) {
    return codeset.compare("UTF-8", Qt::CaseInsensitive) == 0 || codeset.compare("utf8", Qt::CaseInsensitive) == 0;
}

/// "de_DE.UTF-8" for "de_DE.ISO-8859-1" or "de_DE@euro".
QByteArray Utf8Variant(QByteArray name) {
    if (const qsizetype dot = name.indexOf('.'); dot != -1)
        name.truncate(dot);
    if (const qsizetype at = name.indexOf('@'); at != -1)
        name.truncate(at);
    return name + ".UTF-8";
}

} // namespace

void TakeLocaleFromEnvironment() {
    for (const int category : {LC_CTYPE, LC_MESSAGES, LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY})
        std::setlocale(category, "");
    if (IsUtf8(nl_langinfo(CODESET)))
        return;
    // Qt reads and writes file names and text as UTF-8, and the C library is to agree with it.
    const QByteArray utf8 = Utf8Variant(std::setlocale(LC_CTYPE, nullptr));
    for (const char* name : {utf8.constData(), "C.UTF-8", "C.utf8"})
        if (std::setlocale(LC_CTYPE, name))
            return;
}

} // namespace Ox

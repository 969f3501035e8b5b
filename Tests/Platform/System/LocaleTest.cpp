#include "Platform/System/Locale.h"
#include "Support/FolderTest.h"

#include <QScopeGuard>

#include <clocale>
#include <langinfo.h>

namespace Ox {
namespace {

TEST(Locale, ComesFromTheEnvironmentWithUtf8AsItsCharacterSet) {
    const QByteArray locale = std::setlocale(LC_ALL, nullptr);
    const QByteArray environment = qgetenv("LC_ALL");
    const auto restore = qScopeGuard([&] {
        qputenv("LC_ALL", environment);
        std::setlocale(LC_ALL, locale.constData());
    });
    // The C locale's character set is ASCII; the C library is to read and write UTF-8 as Qt does.
    for (const char* name : {"C", "C.UTF-8"}) {
        qputenv("LC_ALL", name);
        TakeLocaleFromEnvironment();
        EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), name);
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), name);
        EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8") << name;
    }
}

} // namespace
} // namespace Ox

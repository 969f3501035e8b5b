/*
 * Checks date patterns field by field against fixed texts, under a locale that the test sets
 * itself because names and short forms depend on it.
 */
#include "Platform/System/DateFormat.h"

#include "Support/FolderTest.h"

namespace Ox {
namespace {

TEST(DateFormat, WritesEachField) {
    // The default locale belongs to the whole process, so it is put back even when the test ends
    // early.
    const auto restore = qScopeGuard([outer = QLocale()] { QLocale::setDefault(outer); });
    QLocale::setDefault(QLocale("en_GB"));
    const QDateTime moment({2024, 2, 9}, {15, 4, 5, 60});
    // "mm" is the minute right after an hour and otherwise the month, so "hh:mm mm" gives 15:04
    // 02. An AM/PM mark changes only the hour nearest before it.
    const std::pair<QString, const char*> cases[] = {
        {"d dd ddd dddd", "9 09 Fri Friday"},
        {"M mM mmm MMMM yy YYYY", "2 02 Feb February 24 2024"},
        {"h:n:s.z HH:NN:SS.ZZZ", "15:4:5.60 15:04:05.060"},
        {"hh:mm mm, h'h'm, h mmm", "15:04 02, 15h4, 15 Feb"},
        {"hh h AM/PM, hh a/p, h", "15 3 PM, 03 p, 15"},
        {"ddddd|dddddd|t|tt|c", "09/02/2024|Friday, 9 February 2024|15:04|15:04:05|09/02/2024 15:04:05"},
        {R"("it's"_'"d"'""-é 'day)", R"(it's_"d"-é day)"},
    };
    for (const auto& [pattern, text] : cases)
        EXPECT_EQ(FormatDateTime(pattern, moment), text);
    // Midnight is 12 am, and "c" leaves out a time of zero.
    EXPECT_EQ(FormatDateTime(u"c h am/pm", QDateTime({2024, 2, 9}, {0, 0})), "09/02/2024 12 am");
}

} // namespace
} // namespace Ox

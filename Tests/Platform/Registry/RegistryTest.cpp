/*
 * Checks a registry that is kept in a file in the settings folder. Most calls open a new TRegistry
 * on a root, so what one writes the next must find in the store. The tests cover names that ignore
 * case, deletion of a branch, the 32-bit and 64-bit views and writers in parallel.
 */
#include "Platform/Registry/Registry.h"
#include "Platform/System/Settings.h"
#include "Support/FolderTest.h"

namespace Ox {
namespace {

using Registry = TFolderTest;
using enum TRegistryRoot;

TEST_F(Registry, KeepsTypedValuesUnderNamesThatIgnoreCase) {
    EXPECT_FALSE(TRegistry(CurrentUser).KeyExists("Software"));
    // Looking for a key must not create the store.
    EXPECT_FALSE(Exists(SettingsFolder() + "/registry.db"));

    const TRegistryValue number{TRegistryValue::TType::DWord, "7"};
    // Backslashes at either end do not count, and an empty name is the default value of the key.
    TRegistry(CurrentUser).WriteString("\\Software\\Ärger\\", "", "default");
    TRegistry(CurrentUser).WriteString("Software\\Ärger", "it's", "text");
    // Replaces the text written just before, as both names differ only in case; the listing below
    // still shows the first spelling.
    TRegistry(CurrentUser).WriteValue("SOFTWARE\\ärger", "IT'S", number);

    const TRegistry registry(CurrentUser);
    EXPECT_EQ(registry.ReadString("software\\ÄRGER"), "default");
    EXPECT_EQ(registry.ReadValue("Software\\Ärger", "it's"), number);
    EXPECT_THAT(registry.GetKeyNames("software"), ElementsAre("Ärger"));
    EXPECT_FALSE(TRegistry(Users).KeyExists("Software"));
}

TEST_F(Registry, DeletesAKeyWithWhatIsBelowItAndNoMore) {
    TRegistry registry(ClassesRoot);
    // A percent sign is an ordinary character here: used as a wildcard, "a%" would take "ab" and
    // "a%b" along.
    for (const char* key : {"a%", "a%\\sub", "ab", "a%b"})
        registry.WriteString(key, "v", "1");
    EXPECT_TRUE(registry.DeleteKey("A%"));
    EXPECT_THAT(registry.GetKeyNames(""), ElementsAre("a%b", "ab"));
    EXPECT_FALSE(registry.ReadValue("a%\\sub", "v"));
    EXPECT_THAT([&] { registry.DeleteKey("\\"); }, ThrowsText("root"));
}

TEST_F(Registry, OnlyTheMachinesSoftwareHasTwoViews) {
    // Without a view given, a write goes to the 32-bit side, which the 64-bit view shows below
    // Wow6432Node.
    TRegistry(LocalMachine).WriteString("Software\\X", "v", "32");
    TRegistry(LocalMachine).WriteString("System\\X", "v", "both");
    const TRegistry wide(LocalMachine, TRegistryView::Bits64);
    EXPECT_FALSE(wide.KeyExists("Software\\X"));
    EXPECT_EQ(wide.ReadString("Software\\Wow6432Node\\X", "v"), "32");
    EXPECT_EQ(wide.ReadString("System\\X", "v"), "both");
}

TEST_F(Registry, WritersOnSeveralConnectionsLoseNothing) {
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < 4; ++writer)
        writers.emplace_back([writer] {
            for (int i = 0; i < 5; ++i)
                TRegistry(CurrentUser).CreateKey(QString("Keys\\%1.%2").arg(writer).arg(i));
        });
    // Destroying the threads joins them, so all 4 * 5 keys are written before the count.
    writers.clear();
    EXPECT_EQ(TRegistry(CurrentUser).GetKeyNames("Keys").size(), 20);
}

} // namespace
} // namespace Ox

/*
 * Checks the lookups of type libraries, assembly folders and assembly files against registry keys
 * and folders that each test creates step by step, so later expectations build on earlier writes.
 */
#include "Base/OxDotNetUtils.h"
#include "DotNetTest.h"

namespace Ox {
namespace {

using DotNetUtils = TFolderTest;

TEST_F(DotNetUtils, TypeLibraryVersionIsTriedInHexadecimalAndThenInDecimal) {
    TRegistry classes(TRegistryRoot::ClassesRoot);
    EXPECT_EQ(FindTypLib("{1}", 10, 0, 1033), "");
    classes.WriteString(R"(TypeLib\{1}\10.0\409\win32)", {}, "decimal.tlb");
    EXPECT_EQ(FindTypLib("{1}", 10, 0, 1033), "decimal.tlb");
    // Version 10 is A in hexadecimal and language 1033 is 409. With both keys present, the
    // hexadecimal one wins.
    classes.WriteString(R"(TypeLib\{1}\A.0\409\win32)", {}, "hex.tlb");
    EXPECT_EQ(FindTypLib("{1}", 10, 0, 1033), "hex.tlb");
}

TEST_F(DotNetUtils, FindFoldersAndPaths) {
    TRegistry machine(TRegistryRoot::LocalMachine);
    EXPECT_EQ(GetGACFolder(), "");
    Make({"Windows/assembly/GAC/"});
    EXPECT_EQ(GetGACFolder(), R"(C:\Windows\assembly\GAC\)");
    // The registry value takes precedence over the folder found just before.
    machine.WriteString(R"(Software\Microsoft\Fusion)", "CacheLocation", "/moved");
    EXPECT_EQ(GetGACFolder(), "/moved");

    machine.WriteString(R"(SOFTWARE\Microsoft\.NETFramework\AssemblyFolders\Widgets)", {}, "/widgets");
    EXPECT_EQ(FindAssemblyKeyFolder(R"(hklm\dn\widgets)"), "/widgets");
    EXPECT_EQ(FindAssemblyKeyFolder("widgets"), "");

    // Key names hold "|" for a backslash. The search ignores case, returns the first match, b
    // before c, and keeps the key's spelling.
    for (const char* name : {"C:|a|other.exe", "C:|b|TOOL.exe", "C:|c|tool.exe"})
        machine.CreateKey(QString(R"(Software\Assemblies\)") + name);
    EXPECT_EQ(FindAssemblyPath("Tool.exe", TRegistryRoot::LocalMachine, R"(\Software\Assemblies)"), R"(C:\b\TOOL.exe)");
    EXPECT_EQ(FindAssemblyPath("Tool.exe", TRegistryRoot::LocalMachine, "Missing"), "");
}

} // namespace
} // namespace Ox

/*
 * Turns two arguments into QStrings for WritePackageIndex and maps the outcome to an exit code: 0
 * done, 1 an exception, 2 a wrong argument count.
 */
#include "Host/Packages.h"
#include "Platform/System/Console.h"
#include "Platform/System/Strings.h"

// package-index PACKAGE INDEX
int main(int argc, char* argv[]) {
    using namespace Ox;
    if (argc != 3) {
        WriteStdErr("usage: package-index PACKAGE INDEX\n");
        return 2;
    }
    try {
        WritePackageIndex(FromBytes(argv[1]), FromBytes(argv[2]));
        return 0;
    } catch (const std::exception& error) {
        WriteStdErr("package-index: " + MessageOf(error) + '\n');
        return 1;
    }
}

// native-path PATH: prints the path in the system's form, so that the launchers need not read the settings.

#include "Platform/System/Errors.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

#include <iostream>

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        std::cerr << "usage: native-path PATH\n";
        return 2;
    }
    try {
        std::cout << Ox::ToNativePath(Ox::FromBytes(arguments[1])).constData() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

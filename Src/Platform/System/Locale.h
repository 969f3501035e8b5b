#pragma once

namespace Ox {

/// Sets the C library's locale from the environment (LC_ALL, LC_<category>, LANG), with UTF-8 as its character set,
/// as Qt's application object would; a program that runs without one calls it first. It leaves out the categories
/// that only programs which print or address things read: paper, name, address, telephone, measurement and
/// identification. Each category costs a short run some system calls, and nothing here reads those.
void TakeLocaleFromEnvironment();

} // namespace Ox

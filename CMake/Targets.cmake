# How every library, package and program of the project is built. The build tree is laid out like an
# installed one, and everything finds its neighbours by relative paths, so either can be moved.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

set(OX_LIBRARY_DIR lib/corbello)
set(OX_PACKAGE_DIR ${OX_LIBRARY_DIR}/packages)

# Every target gets the same flags, or the compiler would refuse the shared precompiled header.
add_compile_options(-fPIC -fno-semantic-interposition -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
add_link_options(LINKER:--as-needed LINKER:-Bsymbolic-functions)
include_directories(${PROJECT_SOURCE_DIR}/Src)
link_libraries(Qt6::Widgets)

set(OX_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(OX_SANITIZERS)
    # Unoptimised, which builds several times faster, and with the assertions of Qt and the standard library.
    set(CMAKE_CXX_FLAGS_RELEASE "-O0 -g1 -D_GLIBCXX_ASSERTIONS -DQT_FORCE_ASSERTS")
    add_compile_options(-fsanitize=${OX_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${OX_SANITIZERS})
endif()

set(OX_PRECOMPILED_HEADERS
    <QtCore> <QBoxLayout> <QCheckBox> <QComboBox> <QGroupBox> <QLabel> <QLineEdit> <QListWidget> <QPlainTextEdit>
    <QPushButton> <QRadioButton> <QSpinBox> <QTableWidget>
    <algorithm> <atomic> <chrono> <functional> <map> <memory> <mutex> <optional> <vector>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(OxPrecompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(OxPrecompiled PRIVATE ${OX_PRECOMPILED_HEADERS})

# Under AddressSanitizer the product reports its branches and comparisons, so the fuzzer needs no build of its own.
# Only the fuzzer listens: in other programs the reports end in empty functions, of which GCC's runtime lacks these.
add_library(OxCoverage INTERFACE)
if(OX_SANITIZERS MATCHES address)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/NoCoverage.cpp CONTENT [[
        extern "C" void __sanitizer_cov_trace_pc() {}
        extern "C" void __sanitizer_cov_trace_cmpf(float, float) {}
        extern "C" void __sanitizer_cov_trace_cmpd(double, double) {}]])
    add_library(OxNoCoverage SHARED ${PROJECT_BINARY_DIR}/NoCoverage.cpp)
    target_compile_options(OxNoCoverage PRIVATE -O2)
    set_target_properties(OxNoCoverage PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${OX_LIBRARY_DIR})
    target_compile_options(OxCoverage INTERFACE -fsanitize-coverage=trace-pc,trace-cmp)
    target_link_libraries(OxCoverage INTERFACE OxNoCoverage)
endif()

# Gives a target the sources and the Icons/*.png below the current folder, and its place in the tree.
function(ox_set_up_target name destination)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    target_sources(${name} PRIVATE ${sources})
    target_precompile_headers(${name} REUSE_FROM OxPrecompiled)
    target_link_libraries(${name} PRIVATE OxCoverage)

    file(GLOB icons CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} Icons/*.png)
    if(icons)
        string(MAKE_C_IDENTIFIER ${name}Icons resource)
        qt_add_resources(${name} ${resource} PREFIX / FILES ${icons})
    endif()

    file(RELATIVE_PATH libraries /${destination} /${OX_LIBRARY_DIR})
    set_target_properties(${name} PROPERTIES
        AUTOMOC ON
        DEFINE_SYMBOL ""
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${destination}
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${destination}
        INSTALL_RPATH "$ORIGIN/${libraries}"
        BUILD_WITH_INSTALL_RPATH ON)
    install(TARGETS ${name} DESTINATION ${destination})
endfunction()

# ox_add_library(<name> [DESTINATION <folder>] [PUBLIC <library>...] [PRIVATE <library>...])
function(ox_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" DESTINATION "PUBLIC;PRIVATE")
    if(NOT arg_DESTINATION)
        set(arg_DESTINATION ${OX_LIBRARY_DIR})
    endif()
    add_library(${name} SHARED)
    ox_set_up_target(${name} ${arg_DESTINATION})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
endfunction()

# ox_add_package(<name> [<library>...]): an action package, which the host loads at run time.
function(ox_add_package name)
    ox_add_library(${name} DESTINATION ${OX_PACKAGE_DIR} PUBLIC Tolvik.Core ${ARGN})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# ox_add_program(<name> <folder> [<library>...])
function(ox_add_program name destination)
    add_executable(${name})
    ox_set_up_target(${name} ${destination})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# Adds every folder directly below the current one that has a CMakeLists.txt.
function(ox_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

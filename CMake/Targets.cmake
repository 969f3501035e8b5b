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
# What runs needs Qt Core alone; a library of the design time (DESIGN) links Qt Widgets itself.
link_libraries(Qt6::Core)

set(OX_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(OX_SANITIZERS)
    # Unoptimised, which builds several times faster, and with the assertions of Qt and the standard library.
    set(CMAKE_CXX_FLAGS_RELEASE "-O0 -g1 -D_GLIBCXX_ASSERTIONS -DQT_FORCE_ASSERTS")
    add_compile_options(-fsanitize=${OX_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${OX_SANITIZERS})
    # For the programs that the build itself runs: the sanitizers of GCC 12 need a fixed address space, and a
    # leak at their exit is no fault of the build.
    set(OX_BUILD_TOOL_LAUNCHER ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 setarch --addr-no-randomize)
endif()

# The precompiled headers only save time: every source includes what it uses, which CI checks with them off.
option(OX_PRECOMPILE_HEADERS "Compile the common headers once for all sources" ON)
if(NOT OX_PRECOMPILE_HEADERS)
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()
set(OX_PRECOMPILED_HEADERS
    <QtCore> <algorithm> <atomic> <chrono> <functional> <map> <memory> <mutex> <optional> <vector>)
set(OX_DESIGN_PRECOMPILED_HEADERS ${OX_PRECOMPILED_HEADERS}
    <QBoxLayout> <QCheckBox> <QComboBox> <QGroupBox> <QLabel> <QLineEdit> <QListWidget> <QPlainTextEdit>
    <QPushButton> <QRadioButton> <QSpinBox> <QTableWidget>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(OxPrecompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(OxPrecompiled PRIVATE ${OX_PRECOMPILED_HEADERS})
add_library(OxDesignPrecompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(OxDesignPrecompiled PRIVATE ${OX_DESIGN_PRECOMPILED_HEADERS})
target_link_libraries(OxDesignPrecompiled PRIVATE Qt6::Widgets)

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

# The sources below the current folder. Those below a folder named in `only`, or in the list `without` (Pages, Ui),
# are taken alone or left out, which is how a folder keeps the design-time part of its family apart.
function(ox_glob_sources variable only without)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    if(only)
        list(FILTER sources INCLUDE REGEX "(^|/)${only}/")
    endif()
    if(without)
        list(JOIN without "|" folders)
        list(FILTER sources EXCLUDE REGEX "(^|/)(${folders})/")
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Gives a target its sources and its place in the tree; with `design` also Qt Widgets and the Icons/*.png of the
# current folder, which only the designer shows.
function(ox_set_up_target name destination design)
    target_sources(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE OxCoverage)
    if(design)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM OxDesignPrecompiled)
        file(GLOB icons CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} Icons/*.png)
        if(icons)
            string(MAKE_C_IDENTIFIER ${name}Icons resource)
            qt_add_resources(${name} ${resource} PREFIX / FILES ${icons})
        endif()
    else()
        target_precompile_headers(${name} REUSE_FROM OxPrecompiled)
    endif()

    file(RELATIVE_PATH libraries /${destination} /${OX_LIBRARY_DIR})
    set_target_properties(${name} PROPERTIES
        AUTOMOC ON
        DEFINE_SYMBOL ""
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${destination}
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${destination}
        INSTALL_RPATH "$ORIGIN/${libraries}"
        BUILD_WITH_INSTALL_RPATH ON)
    get_target_property(type ${name} TYPE)
    if(NOT type STREQUAL OBJECT_LIBRARY)
        install(TARGETS ${name} DESTINATION ${destination})
    endif()
endfunction()

# ox_define_file_name(<target> <macro> <library file>): defines <macro> as the name by which the system loads the
# library, for a target that loads it when it is first needed rather than linking it.
function(ox_define_file_name target macro library)
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    if(NOT headers MATCHES "SONAME +([^\n]+)")
        message(FATAL_ERROR "${library} has no SONAME")
    endif()
    target_compile_definitions(${target} PRIVATE ${macro}="${CMAKE_MATCH_1}")
endfunction()

# ox_add_library(<name> [DESIGN] [PART] [DESTINATION <folder>] [ONLY <folder name>] [WITHOUT <folder name>...]
#                [PUBLIC <library>...] [PRIVATE <library>...])
# A DESIGN library is loaded only by the designer, and may show windows. A PART is no file of its own: its code becomes
# part of each library or program that links it directly, as a run that loads one shared library more pays for
# mapping, relocating and binding it, which for a short run costs more than its work. It holds no state that the
# copies would need to share.
function(ox_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DESIGN;PART" "DESTINATION;ONLY" "WITHOUT;PUBLIC;PRIVATE")
    if(NOT arg_DESTINATION)
        set(arg_DESTINATION ${OX_LIBRARY_DIR})
    endif()
    ox_glob_sources(sources "${arg_ONLY}" "${arg_WITHOUT}")
    if(arg_PART)
        add_library(${name} OBJECT)
    else()
        add_library(${name} SHARED)
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
    ox_set_up_target(${name} ${arg_DESTINATION} "${arg_DESIGN}" ${sources})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# ox_add_package(<name> [<library>...] [DESIGN <library>...]): an action package, which the host loads at run time
# when a project names one of its types. Its Pages/ folders go into <name>.Design beside it, which only the designer
# loads, and the build writes the index of the package's type names beside both.
function(ox_add_package name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" DESIGN)
    ox_add_library(${name} DESTINATION ${OX_PACKAGE_DIR} WITHOUT Pages PUBLIC Tolvik.Core ${arg_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    # The package's references to its own vtables, type information and meta-objects are bound as it is linked, not
    # looked up through every library of the process as a run loads it. Only its constants and the parts of templates
    # are also defined elsewhere, and none of them is state that needs to be one.
    target_link_options(${name} PRIVATE LINKER:-Bsymbolic)

    ox_add_library(${name}.Design DESIGN DESTINATION ${OX_PACKAGE_DIR} ONLY Pages
        PUBLIC ${name} Tolvik.Ui ${arg_DESIGN})
    # It finds its package beside itself.
    set_property(TARGET ${name}.Design APPEND PROPERTY INSTALL_RPATH "$ORIGIN")

    set(index ${PROJECT_BINARY_DIR}/${OX_PACKAGE_DIR}/lib${name}.types)
    add_dependencies(${name} package-index)
    add_custom_command(TARGET ${name} POST_BUILD VERBATIM BYPRODUCTS ${index}
        COMMAND ${OX_BUILD_TOOL_LAUNCHER} $<TARGET_FILE:package-index> $<TARGET_FILE:${name}> ${index})
    install(FILES ${index} DESTINATION ${OX_PACKAGE_DIR})
endfunction()

# ox_add_program(<name> <folder> [DESIGN] [<library>...])
function(ox_add_program name destination)
    cmake_parse_arguments(PARSE_ARGV 2 arg DESIGN "" "")
    add_executable(${name})
    ox_glob_sources(sources "" "")
    ox_set_up_target(${name} ${destination} "${arg_DESIGN}" ${sources})
    target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS})
endfunction()

# Adds every folder directly below the current one that has a CMakeLists.txt.
function(ox_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

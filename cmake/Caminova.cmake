# Compiler settings and the few helper functions every folder's CMakeLists.txt uses.

option(CAMINOVA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# The static libraries end up inside the loadable module.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -fno-semantic-interposition)
# Coordinates are stored in files and decide ties in the triangulation, so they must not depend on whether
# the compiler fuses a multiplication with an addition.
add_compile_options(-ffp-contract=off)

if(CAMINOVA_SANITIZE)
    add_compile_options(-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined,float-cast-overflow
                        -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# Headers are always included by their path from the repository root.
include_directories(${PROJECT_SOURCE_DIR})

# caminova_library(<name> [SHARED] SOURCES <files> [LINK <libraries>] [LINK_PRIVATE <libraries>])
function(caminova_library name)
    cmake_parse_arguments(ARG "SHARED" "" "SOURCES;LINK;LINK_PRIVATE" ${ARGN})
    if(ARG_SHARED)
        add_library(${name} SHARED ${ARG_SOURCES})
    else()
        add_library(${name} STATIC ${ARG_SOURCES})
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_LINK} PRIVATE ${ARG_LINK_PRIVATE})
endfunction()

# caminova_test(<name> [GUI] SOURCES <files> LINK <libraries>)
# A GoogleTest program whose cases ctest runs one by one. GUI gives it an offscreen QApplication and QtTest.
function(caminova_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    target_link_libraries(${name} PRIVATE ${ARG_LINK} $<IF:$<BOOL:${ARG_GUI}>,test_main_gui,test_main>)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 120)
endfunction()

# caminova_benchmark(<name> SOURCES <files> LINK <libraries>)
function(caminova_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench-bin)
    target_link_libraries(${name} PRIVATE ${ARG_LINK} bench_support benchmark::benchmark_main)
endfunction()

# caminova_module(<name> SOURCES <files> [LINK <libraries>])
# A module for the host, lib/lib<name>.so; the sources define acrxEntryPoint (see platform/arx/Module.h).
# It exports nothing else: the system never unloads a library that exports an inline or template variable.
function(caminova_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    set(sdk ${PROJECT_SOURCE_DIR}/platform/arx)
    add_library(${name} MODULE ${ARG_SOURCES} ${sdk}/ModuleVersion.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINK} cadhost_sdk)
    target_link_options(${name} PRIVATE LINKER:--version-script=${sdk}/Module.map LINKER:--no-undefined)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${sdk}/Module.map)
endfunction()

# caminova_embed(<target> <symbol> <file>)
# Builds the bytes of <file> into <target>; its code declares them as
#   extern const unsigned char <symbol>[]; extern const std::size_t <symbol>_size;
function(caminova_embed target symbol file)
    get_filename_component(input ${file} ABSOLUTE)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol}
                -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
        DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()

# Build options, and the compiler settings that every target shares.

option(OLTSWITCH_TESTS "Build the tests" OFF)
option(OLTSWITCH_BENCHMARKS "Offer the benchmarks" OFF)
option(OLTSWITCH_FUZZERS "Build the fuzzers; the compiler must be clang" OFF)
set(OLTSWITCH_SANITIZERS "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")

set(CMAKE_C_STANDARD 11)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

if(OLTSWITCH_SANITIZERS)
    add_compile_options(-fsanitize=${OLTSWITCH_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${OLTSWITCH_SANITIZERS})
endif()

add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-psabi>)

# Records are filled with designated initialisers that leave the other fields zero on purpose.
add_library(warnings INTERFACE)
target_compile_options(warnings INTERFACE
    -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion -Wformat-security -Wno-missing-field-initializers)

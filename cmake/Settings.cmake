# Language, warnings and output folders, the same for every target.

option(VANTREL_TESTS "Build the simulators, tests and benchmarks" ON)
option(VANTREL_FUZZ "Build the libFuzzer target (needs Clang)" OFF)
set(VANTREL_SANITIZERS "" CACHE STRING "The value for -fsanitize=, or empty")

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror)

if(VANTREL_SANITIZERS)
    add_compile_options(-fsanitize=${VANTREL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VANTREL_SANITIZERS})
endif()

if(WIN32)
    # Windows 7 and nothing else: wide calls, and the runtime linked in.
    add_compile_definitions(UNICODE _UNICODE WINVER=0x0601 _WIN32_WINNT=0x0601 NOMINMAX=1)
    add_link_options(-static)
endif()

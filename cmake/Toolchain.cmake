# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Game code is glue and builds at -O1, which compiles much faster. Targets that do per-vertex or
# per-sample work ask for FAST (see Layers.cmake). Fused multiply-adds stay off so that a chart
# or a seeded run comes out the same on every processor.
add_compile_options(-O1 -g1 -pthread -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-pthread)

if(FIVELANE_SANITIZE)
    add_compile_options(-fsanitize=${FIVELANE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${FIVELANE_SANITIZE})
    # Instrumented standard-library code trips this warning falsely.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    # Clang 14 cannot emit the function-type check of a coroutine.
    add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
    add_library(fivelane_sanitizer_hooks OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerHooks.cpp)
    link_libraries(fivelane_sanitizer_hooks)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(FIVELANE_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

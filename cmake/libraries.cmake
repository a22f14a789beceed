# How a source folder becomes a library.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

set(CRITTERWORKS_COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/core.h>)

# One precompiled header serves every library, so all of them must be compiled with the same definitions.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/common.cpp)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common PUBLIC fmt::fmt Threads::Threads)
target_precompile_headers(common PRIVATE ${CRITTERWORKS_COMMON_HEADERS})

# critterworks_library(<name> [FOLDERS <folder>...] [USES <our library>...] [WRAPS <outside library>...])
#
# Builds every source below FOLDERS (default: the current folder). What a library WRAPS stays private to it.
function(critterworks_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;WRAPS" ${ARGN})
    if(NOT ARG_FOLDERS)
        set(ARG_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${ARG_USES} PRIVATE ${ARG_WRAPS})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()

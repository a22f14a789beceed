# Fails when a source includes across the layers. Run by the build: cmake -DSOURCE_DIR=<src> -P check_layers.cmake
#
# The platform includes nothing of the game, and the game includes only itself, the platform and the standard library
# (with {fmt}, which stands in for <format>).

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include")
    if(source MATCHES "^platform/")
        list(FILTER includes EXCLUDE REGEX "^#include (<|\"platform/|\"[a-z_]+[.]h\")")
        set(rule "the platform must not include the game")
    else()
        list(FILTER includes EXCLUDE REGEX "^#include (\"[a-z]+/|<[a-z_]+>|<fmt/)")
        if(source MATCHES "^app/")
            list(FILTER includes EXCLUDE REGEX "^#include <CLI/")
        endif()
        set(rule "the game reaches outside libraries only through the platform")
    endif()
    foreach(include IN LISTS includes)
        message(SEND_ERROR "error: src/${source}: ${include}: ${rule}")
    endforeach()
endforeach()

# Fails when one of SOURCES includes a header from a folder that is not among VISIBLE.
cmake_minimum_required(VERSION 3.25)

foreach(source IN LISTS SOURCES)
    file(STRINGS ${source} includes REGEX "^#include \".*/")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^#include \"(.*)/.*" "\\1" folder "${include}")
        if(NOT folder IN_LIST VISIBLE)
            message(SEND_ERROR "${source} must not use src/${folder}")
        endif()
    endforeach()
endforeach()

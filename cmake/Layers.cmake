# One folder of src/ is one static library, and may include only what it is declared to use.

# A precompiled header that several targets share: quendo_precompiled(<name> HEADERS ... LIBRARIES ...)
function(quendo_precompiled name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${name} PRIVATE
        <algorithm> <chrono> <functional> <map> <optional> <span> <variant> <vector>
        <QDate> <QDir> <QHash> <QObject> <QStringList> ${arg_HEADERS})
endfunction()

# quendo_layer(<folder> [USES <folder>...] [LIBRARIES <public>...] [PRIVATE_LIBRARIES <private>...])
# The target is named after the folder: timing/ui is quendo_timing_ui.
function(quendo_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES;PRIVATE_LIBRARIES")
    string(REPLACE "/" "_" target quendo_${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${target} STATIC ${sources})
    # moc watches only the files that it has seen, and would overlook a header that an update adds.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_LIBRARIES} PRIVATE ${arg_PRIVATE_LIBRARIES})

    set(visible ${folder})
    foreach(used IN LISTS arg_USES)
        string(REPLACE "/" "_" used_target quendo_${used})
        get_target_property(visible_through ${used_target} QUENDO_VISIBLE_FOLDERS)
        list(APPEND visible ${visible_through})
        target_link_libraries(${target} PUBLIC ${used_target})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${target} PROPERTIES QUENDO_VISIBLE_FOLDERS "${visible}")

    if(NOT "platform/ui" IN_LIST visible)
        target_precompile_headers(${target} REUSE_FROM precompiled_core)
    elseif(folder MATCHES "(/ui|^lists|^frame)$")
        target_precompile_headers(${target} REUSE_FROM precompiled_widgets)
    else()
        message(FATAL_ERROR "src/${folder} holds rules and must not use widgets")
    endif()

    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckIncludes.cmake)
    add_custom_command(OUTPUT ${target}.checked
        COMMAND ${CMAKE_COMMAND} "-DSOURCES=${sources}" "-DVISIBLE=${visible}" -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${target}.checked
        DEPENDS ${sources} ${script}
        COMMENT "Checking the includes of src/${folder}"
        VERBATIM)
    target_sources(${target} PRIVATE ${target}.checked)
endfunction()

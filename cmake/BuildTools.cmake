# The tools the build runs (the food-table maker, the icon export) must run on the build
# machine. A native build builds them; a cross build imports them from a native build of the
# same tree, given as REPALO_HOST_TOOLS_DIR, at the same place in its build tree.
set(REPALO_HOST_TOOLS_DIR "" CACHE PATH "Native build tree whose build-time tools a cross build runs")
if(CMAKE_CROSSCOMPILING AND NOT REPALO_HOST_TOOLS_DIR)
    message(FATAL_ERROR "A cross build runs the build-time tools of a native build of this tree: "
        "set REPALO_HOST_TOOLS_DIR to its build folder")
endif()

# repalo_build_tool(NAME SOURCES file... LIBRARIES target...): the tool NAME, kept in the
# current binary folder, not installed.
function(repalo_build_tool name)
    cmake_parse_arguments(PARSE_ARGV 1 tool "" "" "SOURCES;LIBRARIES")
    file(RELATIVE_PATH folder "${CMAKE_BINARY_DIR}" "${CMAKE_CURRENT_BINARY_DIR}")
    if(CMAKE_CROSSCOMPILING)
        add_executable(${name} IMPORTED GLOBAL)
        set_target_properties(${name} PROPERTIES
            IMPORTED_LOCATION "${REPALO_HOST_TOOLS_DIR}/${folder}/${name}")
    else()
        add_executable(${name} ${tool_SOURCES})
        target_link_libraries(${name} PRIVATE ${tool_LIBRARIES} repalo::warnings)
        set_target_properties(${name} PROPERTIES
            RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    endif()
endfunction()

# Two interface targets over FindwxWidgets: the base library alone (for the core library and
# its tests, which need no display) and the GUI libraries.
function(repalo_wx_target name)
    find_package(wxWidgets 3.2 REQUIRED COMPONENTS ${ARGN})
    add_library(repalo_${name} INTERFACE)
    add_library(repalo::${name} ALIAS repalo_${name})
    target_include_directories(repalo_${name} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
    target_compile_definitions(repalo_${name} INTERFACE ${wxWidgets_DEFINITIONS}
        $<$<CONFIG:Debug>:${wxWidgets_DEFINITIONS_DEBUG}>)
    separate_arguments(cxx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
    target_compile_options(repalo_${name} INTERFACE ${cxx_flags})
    target_link_libraries(repalo_${name} INTERFACE ${wxWidgets_LIBRARIES})
endfunction()

repalo_wx_target(wx_base base)
repalo_wx_target(wx_gui html adv core base)

# Warnings for the project's own code; the toolkit's headers are included as system headers.
add_library(repalo_warnings INTERFACE)
add_library(repalo::warnings ALIAS repalo_warnings)
if(MSVC)
    target_compile_options(repalo_warnings INTERFACE /W4 /utf-8)
else()
    target_compile_options(repalo_warnings INTERFACE -Wall -Wextra -Wpedantic)
endif()

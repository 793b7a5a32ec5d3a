# Warnings for the project's own code; the toolkit's headers are included as system headers.
# With REPALO_SANITIZE every target is built and linked with ASan and UBSan, aborting on the
# first report.
add_library(repalo_warnings INTERFACE)
add_library(repalo::warnings ALIAS repalo_warnings)
if(MSVC)
    target_compile_options(repalo_warnings INTERFACE /W4 /utf-8)
else()
    target_compile_options(repalo_warnings INTERFACE -Wall -Wextra -Wpedantic)
endif()

if(REPALO_SANITIZE)
    if(MSVC)
        message(FATAL_ERROR "REPALO_SANITIZE needs GCC or clang")
    endif()
    set(repalo_sanitizers -fsanitize=address,undefined -fsanitize=float-cast-overflow)
    add_compile_options(${repalo_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(${repalo_sanitizers})
endif()

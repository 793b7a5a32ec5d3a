# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (POSIX threads). The libraries
# built for Windows (the toolkit, libpng) are installed under REPALO_WINDOWS_PREFIX; the
# toolkit is found through its wx-config there.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(REPALO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${REPALO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${REPALO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${REPALO_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${REPALO_MINGW_TRIPLE} ${REPALO_WINDOWS_PREFIX})
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES REPALO_WINDOWS_PREFIX)
if(REPALO_WINDOWS_PREFIX)
    set(wxWidgets_CONFIG_EXECUTABLE "${REPALO_WINDOWS_PREFIX}/bin/wx-config" CACHE FILEPATH
        "The toolkit's wx-config for Windows")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A program that runs without the compiler's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 and runs the results under Wine.
# Programs are linked statically, so Wine needs none of the compiler's DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CC_MINGW_TRIPLE x86_64-w64-mingw32)
# The POSIX thread model gives the full C++ thread library.
find_program(CMAKE_C_COMPILER NAMES ${CC_MINGW_TRIPLE}-gcc-posix ${CC_MINGW_TRIPLE}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${CC_MINGW_TRIPLE}-g++-posix ${CC_MINGW_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${CC_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CC_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests (and their discovery) run through Wine: quiet, without the Mono and Gecko installers'
# questions, in a Wine folder of the build's own, started again when Wine itself fails to start
# them (scripts/run-under-wine.sh).
find_program(CC_WINE NAMES wine wine64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=" WINEPREFIX=${CMAKE_BINARY_DIR}/wine
    ${CMAKE_CURRENT_LIST_DIR}/../scripts/run-under-wine.sh ${CC_WINE})

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread model, which C++'s
# std::thread and Qt need). Qt for Windows itself is built with this file (scripts/windows/build-qt.sh),
# and the program's "windows" preset chains to it through that Qt's own toolchain file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LECTERNLAMP_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LECTERNLAMP_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LECTERNLAMP_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${LECTERNLAMP_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${LECTERNLAMP_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Packages are Qt's own, found through the paths Qt's toolchain file adds.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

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
# Packages are Qt's own, found through the paths Qt's toolchain file adds, and those of the
# libraries scripts/windows/build-libs.sh cross-builds (civetweb, libqrencode) into the prefix
# LECTERNLAMP_WINDOWS_LIBS names; that prefix is a root like MinGW's own, so their headers and
# libraries are found there too. The environment's value reaches CMake's own test projects.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
if(NOT LECTERNLAMP_WINDOWS_LIBS AND DEFINED ENV{LECTERNLAMP_WINDOWS_LIBS})
  set(LECTERNLAMP_WINDOWS_LIBS "$ENV{LECTERNLAMP_WINDOWS_LIBS}")
endif()
if(LECTERNLAMP_WINDOWS_LIBS)
  list(APPEND CMAKE_FIND_ROOT_PATH "${LECTERNLAMP_WINDOWS_LIBS}")
  list(APPEND CMAKE_PREFIX_PATH "${LECTERNLAMP_WINDOWS_LIBS}")
endif()

# Cross build for 64-bit Windows with Debian's mingw-w64 (posix thread model,
# so std::thread and std::mutex work). Everything is linked statically: the
# result is one .exe per target that runs on Windows or Wine without DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUORVIK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORVIK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORVIK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORVIK_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUORVIK_MINGW_TRIPLE})
# A Qt for Windows (scripts/qt-windows.sh) given as QUORVIK_QT_WINDOWS_DIR is
# searched too: the package search below is limited to the root paths.
if(QUORVIK_QT_WINDOWS_DIR)
  list(APPEND CMAKE_FIND_ROOT_PATH ${QUORVIK_QT_WINDOWS_DIR})
  list(APPEND CMAKE_PREFIX_PATH ${QUORVIK_QT_WINDOWS_DIR})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test and bench programs run under Wine. The wrapper uses the WINEPREFIX and
# the wineserver that scripts/stages/30-win32.sh prepares.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/win32/wine_run.sh)

# Third-party libraries, all from the system (Debian packages on Linux).
if(CMAKE_CROSSCOMPILING AND WIN32)
  # Windows cross build (cmake/toolchain-mingw-w64.cmake). The Debian packages'
  # own CMake targets add /usr/include, which would put the Linux C library's
  # headers in front of mingw's; so their headers are copied into the build
  # tree and served by targets of the same names. spdlog and fmt are used
  # header-only there, since Debian's compiled libraries are Linux objects.
  set(QUORVIK_CROSS_INCLUDE ${CMAKE_BINARY_DIR}/cross-include)
  foreach(dir nlohmann spdlog fmt)
    file(COPY /usr/include/${dir} DESTINATION ${QUORVIK_CROSS_INCLUDE})
  endforeach()
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${QUORVIK_CROSS_INCLUDE})
  add_library(spdlog::spdlog INTERFACE IMPORTED GLOBAL)
  set_target_properties(spdlog::spdlog PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${QUORVIK_CROSS_INCLUDE}
    INTERFACE_COMPILE_DEFINITIONS "SPDLOG_HEADER_ONLY;SPDLOG_FMT_EXTERNAL;FMT_HEADER_ONLY")
  if(QUORVIK_BUILD_TESTS)
    # GoogleTest from Debian's sources (package googletest), built for Windows.
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
else()
  find_package(nlohmann_json 3.10 REQUIRED)
  find_package(spdlog REQUIRED)
  if(QUORVIK_BUILD_TESTS)
    find_package(GTest REQUIRED)
  endif()
endif()

# Third-party libraries, all from the system (Debian packages on Linux).
find_package(nlohmann_json 3.10 REQUIRED)
find_package(spdlog REQUIRED)
if(QUORVIK_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()

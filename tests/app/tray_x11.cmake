# The tray icon against a real tray host (trayer under a private Xvfb), label
# x11. Kept apart from the offscreen suites: it needs an X server and reuses
# the X11 suite's Xvfb session.
if(UNIX AND NOT APPLE AND EXISTS ${PROJECT_SOURCE_DIR}/tests/x11/xvfb_session.h)
  add_executable(tray_host_x11_test ${CMAKE_CURRENT_LIST_DIR}/tray_host_x11.cpp)
  set_target_properties(tray_host_x11_test PROPERTIES AUTOMOC ON)
  target_include_directories(tray_host_x11_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/x11)
  target_link_libraries(tray_host_x11_test PRIVATE quorvik_app quorvik_x11_test_support Qt6::Test)
  add_test(NAME tray_host_x11_test COMMAND tray_host_x11_test)
  set_tests_properties(tray_host_x11_test PROPERTIES LABELS x11 TIMEOUT 120)
endif()

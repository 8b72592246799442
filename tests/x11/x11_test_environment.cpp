// The X server of the x11 tests: one Xvfb with a window manager per test
// process, started before the first test and ended after the last.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "tests/x11/xvfb_session.h"

namespace {

class X11Environment : public ::testing::Environment {
 public:
  void SetUp() override {
    _session = std::make_unique<quorvik::testing::XvfbSession>(true);
    setenv("DISPLAY", _session->display_name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
  }
  void TearDown() override { _session.reset(); }

 private:
  std::unique_ptr<quorvik::testing::XvfbSession> _session;
};

[[maybe_unused]] auto* const ENVIRONMENT = ::testing::AddGlobalTestEnvironment(new X11Environment);

}  // namespace

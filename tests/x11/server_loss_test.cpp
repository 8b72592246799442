// When the X server goes away (the session ends, Xvfb dies), every backend
// fails its calls and the program goes on: Xlib's default handlers would end
// the process, and closing a broken connection can block.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

#include "quorvik/platform/x11/x11_backends.h"
#include "quorvik/platform/x11/x11_input_hook.h"
#include "tests/x11/x11_test_support.h"
#include "tests/x11/xvfb_session.h"

namespace quorvik::platform {
namespace {

using quorvik::testing::wait_until;

TEST(ServerLossTest, BackendsFailTheirCallsAndStopWithoutHanging) {
  auto session = std::make_unique<quorvik::testing::XvfbSession>(false);
  auto backends = make_x11_backends(session->display_name());
  auto* hook = static_cast<X11InputHook*>(backends.hook.get());
  hook->start({});
  ASSERT_TRUE(backends.synthesizer->press(KeyIdentity::character(U'a')));
  ASSERT_TRUE(backends.synthesizer->release(KeyIdentity::character(U'a')));
  ASSERT_NE(backends.probe->foreground_window().status, ForegroundWindow::Status::failed);

  session.reset();  // the server is gone

  EXPECT_TRUE(wait_until([&] { return !backends.synthesizer->press(KeyIdentity::special("f6")); }));
  EXPECT_FALSE(backends.synthesizer->click(MouseButton::left()));
  EXPECT_EQ(backends.probe->foreground_window().status, ForegroundWindow::Status::failed);
  EXPECT_EQ(backends.probe->foreground_window().status, ForegroundWindow::Status::failed);

  // Stopping and destroying must not block on the broken connections.
  auto done = std::async(std::launch::async, [&] {
    backends.hook->stop();
    backends.hook.reset();
    backends.synthesizer.reset();
    backends.probe.reset();
  });
  EXPECT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  if (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    std::quick_exit(1);  // a hung backend: do not let the test run block forever
  }
}

}  // namespace
}  // namespace quorvik::platform

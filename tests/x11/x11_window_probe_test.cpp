// The window probe on a real X server, with and without a window manager.

#include "quorvik/platform/x11/x11_window_probe.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "tests/x11/x11_test_support.h"
#include "tests/x11/xvfb_session.h"

namespace quorvik::platform {
namespace {

using quorvik::testing::TestWindow;
using quorvik::testing::wait_until;

constexpr const char* UNICODE_TITLE =
    "Diablo IV \xE2\x80\x94 \xC3\x9Cn\xC3\xAF \xE9\xAD\x94\xE7\x95\x8C";

bool has_title(X11WindowProbe& probe, const std::string& title) {
  const auto w = probe.foreground_window();
  return w.status == ForegroundStatus::title && w.title == title;
}

TEST(X11WindowProbeTest, ReadsTheActiveWindowsUtf8TitleAfresh) {
  TestWindow window(UNICODE_TITLE);
  ASSERT_TRUE(window.wait_until_focused());
  X11WindowProbe probe;
  EXPECT_TRUE(has_title(probe, UNICODE_TITLE));
  window.set_utf8_title("Path of Exile");
  EXPECT_TRUE(wait_until([&] { return has_title(probe, "Path of Exile"); }));
}

// The probe keeps the active window's title between queries; every kind of
// change of it (the UTF-8 title, the legacy one, the UTF-8 one removed) must
// still reach the next queries.
TEST(X11WindowProbeTest, KeptTitleFollowsEveryChangeOfTheActiveWindowsNames) {
  TestWindow window("Diablo IV");
  ASSERT_TRUE(window.wait_until_focused());
  X11WindowProbe probe;
  ASSERT_TRUE(wait_until([&] { return has_title(probe, "Diablo IV"); }));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(has_title(probe, "Diablo IV"));

  Display* display = window.display();
  XStoreName(display, window.id(), "Legacy name");
  XDeleteProperty(display, window.id(), XInternAtom(display, "_NET_WM_NAME", False));
  XSync(display, False);
  EXPECT_TRUE(wait_until([&] { return has_title(probe, "Legacy name"); }))
      << probe.foreground_window().title;

  XStoreName(display, window.id(), "Legacy renamed");
  XSync(display, False);
  EXPECT_TRUE(wait_until([&] { return has_title(probe, "Legacy renamed"); }));

  window.set_utf8_title("Path of Exile");
  EXPECT_TRUE(wait_until([&] { return has_title(probe, "Path of Exile"); }));
}

TEST(X11WindowProbeTest, FollowsTheActiveWindowFromWindowToWindow) {
  X11WindowProbe probe;
  TestWindow first("First window");
  ASSERT_TRUE(first.wait_until_focused());
  EXPECT_TRUE(has_title(probe, "First window"));
  {
    TestWindow second("Second window");
    ASSERT_TRUE(second.wait_until_focused());
    EXPECT_TRUE(wait_until([&] { return has_title(probe, "Second window"); }));
    // The window is named; the quick look before a press names the same.
    EXPECT_EQ(probe.foreground_window().id, second.id());
    EXPECT_EQ(probe.foreground_id(), std::optional<std::uintptr_t>(second.id()));
  }
  // The second one closed: the window manager activates the first again.
  EXPECT_TRUE(wait_until([&] { return has_title(probe, "First window"); }))
      << probe.foreground_window().title;
  EXPECT_EQ(probe.foreground_id(), std::optional<std::uintptr_t>(first.id()));
}

TEST(X11WindowProbeTest, FallsBackToTheLegacyTitle) {
  TestWindow window("placeholder");
  ASSERT_TRUE(window.wait_until_focused());
  Display* display = window.display();
  XDeleteProperty(display, window.id(), XInternAtom(display, "_NET_WM_NAME", False));
  XStoreName(display, window.id(), "Caf\xE9");  // WM_NAME is Latin-1
  XSync(display, False);
  X11WindowProbe probe;
  EXPECT_TRUE(wait_until([&] { return has_title(probe, "Caf\xC3\xA9"); }))
      << probe.foreground_window().title;
}

TEST(X11WindowProbeTest, FailsWithoutAServer) {
  X11WindowProbe unreachable(":4999");
  const auto w = unreachable.foreground_window();
  EXPECT_EQ(w.status, ForegroundStatus::failed);
  EXPECT_FALSE(w.error.empty());
}

// Without a window manager nobody publishes the active window: the probe
// follows the input focus.
class X11WindowProbeWithoutWindowManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _session = std::make_unique<quorvik::testing::XvfbSession>(false);
    _display = XOpenDisplay(_session->display_name().c_str());
    ASSERT_NE(_display, nullptr);
    _probe = std::make_unique<X11WindowProbe>(_session->display_name());
  }
  void TearDown() override {
    _probe.reset();
    if (_display != nullptr) XCloseDisplay(_display);
    _session.reset();
  }

  Window _make_window(Window parent, const char* name) {
    const Window w = XCreateSimpleWindow(_display, parent, 0, 0, 100, 100, 0, 0, 0);
    if (name != nullptr) XStoreName(_display, w, name);
    XMapWindow(_display, w);
    XSync(_display, False);
    return w;
  }

  std::unique_ptr<quorvik::testing::XvfbSession> _session;
  Display* _display = nullptr;
  std::unique_ptr<X11WindowProbe> _probe;
};

TEST_F(X11WindowProbeWithoutWindowManagerTest, FocusOnTheRootIsNoWindow) {
  for (Window focus : {static_cast<Window>(PointerRoot), static_cast<Window>(None)}) {
    XSetInputFocus(_display, focus, RevertToNone, CurrentTime);
    XSync(_display, False);
    EXPECT_EQ(_probe->foreground_window().status, ForegroundStatus::no_window);
  }
}

TEST_F(X11WindowProbeWithoutWindowManagerTest, FocusInAChildWindowCountsForItsTopLevel) {
  const Window top = _make_window(DefaultRootWindow(_display), "Game");
  const Window child = _make_window(top, nullptr);
  XSetInputFocus(_display, child, RevertToParent, CurrentTime);
  XSync(_display, False);
  EXPECT_TRUE(has_title(*_probe, "Game"));
  EXPECT_EQ(_probe->foreground_id(), std::optional<std::uintptr_t>(top));
}

TEST_F(X11WindowProbeWithoutWindowManagerTest, AWindowWithoutTitleHasAnEmptyTitle) {
  const Window untitled = _make_window(DefaultRootWindow(_display), nullptr);
  XSetInputFocus(_display, untitled, RevertToParent, CurrentTime);
  XSync(_display, False);
  EXPECT_TRUE(has_title(*_probe, ""));
}

TEST_F(X11WindowProbeWithoutWindowManagerTest, AnXErrorIsAFailedQueryNotACrash) {
  // An active window that does not exist (a window manager's stale entry).
  const Atom active = XInternAtom(_display, "_NET_ACTIVE_WINDOW", False);
  const unsigned long bogus = 0x3fffff0;
  XChangeProperty(_display, DefaultRootWindow(_display), active, XA_WINDOW, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&bogus), 1);
  XSync(_display, False);
  const auto failed = _probe->foreground_window();
  EXPECT_EQ(failed.status, ForegroundStatus::failed);
  EXPECT_FALSE(failed.error.empty());

  // The probe keeps working once the entry is right again.
  const Window top = _make_window(DefaultRootWindow(_display), "Back");
  XChangeProperty(_display, DefaultRootWindow(_display), active, XA_WINDOW, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&top), 1);
  XSync(_display, False);
  EXPECT_TRUE(has_title(*_probe, "Back"));
}

}  // namespace
}  // namespace quorvik::platform

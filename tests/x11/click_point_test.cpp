// Click points on a real X server with a decorated window (openbox: frame and
// title bar): the engine's clicks land on the slot's fraction of the client
// area within 1 px, also after the window was moved and resized; a pick
// takes the point under a click that the window never gets; Escape cancels;
// the pointer tracker counts another program's moves and not ours.

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "quorvik/config.h"
#include "quorvik/platform/x11/x11_input_synthesizer.h"
#include "quorvik/platform/x11/x11_point_picker.h"
#include "quorvik/platform/x11/x11_pointer.h"
#include "quorvik/pointer_tracker.h"
#include "quorvik/spam_engine.h"
#include "tests/x11/x11_test_support.h"
#include "tests/x11/xvfb_session.h"

// Last: Xlib's macros (Status, None) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace quorvik::platform {
namespace {

using quorvik::testing::wait_until;
using quorvik::testing::XvfbSession;

// A top-level window on an openbox display that records where clicks land.
class ClickWindow {
 public:
  explicit ClickWindow(const std::string& display_name) {
    _display = XOpenDisplay(display_name.c_str());
    if (_display == nullptr) throw std::runtime_error("cannot open " + display_name);
    const int screen = DefaultScreen(_display);
    _window = XCreateSimpleWindow(_display, RootWindow(_display, screen), 30, 40, 400, 300, 0,
                                  BlackPixel(_display, screen), WhitePixel(_display, screen));
    XSelectInput(_display, _window, ButtonPressMask | StructureNotifyMask);
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(_display, _window, &hints);
    XStoreName(_display, _window, "Game");
    XMapRaised(_display, _window);
    XSync(_display, False);
  }
  ~ClickWindow() {
    XDestroyWindow(_display, _window);
    XCloseDisplay(_display);
  }
  Window id() const { return _window; }
  // The window manager's frame around the window, on the root window.
  std::optional<ScreenRect> frame() {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(_display, _window, &root, &parent, &children, &count)) return std::nullopt;
    if (children != nullptr) XFree(children);
    if (parent == root) return std::nullopt;  // not reparented: no frame
    return x11_client_area(_display, parent);
  }
  // Asks the window manager to activate the window (as a pager does) until
  // it has the focus: a window mapped while openbox still starts up is not
  // focused by itself.
  bool wait_until_focused() {
    const Atom active = XInternAtom(_display, "_NET_ACTIVE_WINDOW", False);
    return wait_until([&] {
      Window focus = None;
      int revert = 0;
      XGetInputFocus(_display, &focus, &revert);
      if (focus == _window) return true;
      XEvent request{};
      request.xclient.type = ClientMessage;
      request.xclient.window = _window;
      request.xclient.message_type = active;
      request.xclient.format = 32;
      request.xclient.data.l[0] = 2;  // from a pager
      request.xclient.data.l[1] = CurrentTime;
      XSendEvent(_display, DefaultRootWindow(_display), False,
                 SubstructureRedirectMask | SubstructureNotifyMask, &request);
      XSync(_display, False);
      return false;
    });
  }
  // Asks the window manager for a new place and size, as a player does.
  void move_resize(int x, int y, int width, int height) {
    XMoveResizeWindow(_display, _window, x, y, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
    XSync(_display, False);
  }
  // The button presses so far, at their places in the window.
  std::vector<ScreenPoint> clicks() {
    while (XPending(_display) > 0) {
      XEvent event;
      XNextEvent(_display, &event);
      if (event.type == ButtonPress) _clicks.push_back({event.xbutton.x, event.xbutton.y});
    }
    return _clicks;
  }
  void forget_clicks() {
    clicks();
    _clicks.clear();
  }

 private:
  Display* _display = nullptr;
  Window _window = None;
  std::vector<ScreenPoint> _clicks;
};

// One X server with a window manager for every test of the suite.
std::unique_ptr<XvfbSession>& shared_session() {
  static std::unique_ptr<XvfbSession> session;
  return session;
}

class ClickPointX11Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    shared_session() = std::make_unique<XvfbSession>(XvfbSession::WindowManager::openbox);
  }
  static void TearDownTestSuite() { shared_session().reset(); }

  const std::string& _display() const { return shared_session()->display_name(); }

  // Clicks of one run of a MOUSE_LEFT slot at `at` until the window has one.
  std::vector<ScreenPoint> _run_clicks(ClickWindow& window, SlotPoint at) {
    window.forget_clicks();
    auto synth =
        std::make_shared<X11InputSynthesizer>(std::make_shared<SentInputLedger>(), _display());
    SpamEngineOptions options;
    options.pointer = std::make_shared<PointerTracker>(std::make_shared<X11Pointer>(_display()));
    SpamEngine engine(synth, nullptr, std::move(options));
    const SpamConfig config{.key_slots = {KeySlot{.key = "MOUSE_LEFT", .delay_ms = 30, .at = at}},
                            .spam_spacebar = false,
                            .spam_left_click = false,
                            .spam_right_click = false,
                            .humanize_timing = false};
    EXPECT_TRUE(engine.start(RunMode::cycle, config));
    EXPECT_TRUE(wait_until([&] { return window.clicks().size() >= 2; }));
    EXPECT_TRUE(engine.stop());
    return window.clicks();
  }
};

void expect_near(const ScreenPoint& got, int x, int y) {
  EXPECT_LE(std::abs(got.x - x), 1) << got.x << " vs " << x;
  EXPECT_LE(std::abs(got.y - y), 1) << got.y << " vs " << y;
}

TEST_F(ClickPointX11Test, ClicksLandOnTheFractionOfTheClientAreaAfterMovesAndResizes) {
  ClickWindow window(_display());
  ASSERT_TRUE(window.wait_until_focused());
  X11Pointer pointer(_display());

  // The client area is the window itself, inside openbox's frame.
  std::optional<ScreenRect> area;
  ASSERT_TRUE(wait_until([&] {
    area = pointer.focused_client_area();
    return area && area->width == 400 && area->height == 300;
  }));
  // Decorated: the frame has a title bar above the client area.
  const auto frame = window.frame();
  ASSERT_TRUE(frame);
  EXPECT_LT(frame->y, area->y);
  EXPECT_GT(frame->height, area->height);
  for (const ScreenPoint& click : _run_clicks(window, {0.25, 0.75})) expect_near(click, 100, 225);

  window.move_resize(260, 170, 640, 480);
  ASSERT_TRUE(wait_until([&] {
    const auto now = pointer.focused_client_area();
    return now && now->width == 640 && now->height == 480 && now->x != area->x;
  }));
  for (const ScreenPoint& click : _run_clicks(window, {0.25, 0.75})) expect_near(click, 160, 360);
  for (const ScreenPoint& click : _run_clicks(window, {1.0, 0.0})) expect_near(click, 639, 0);
}

TEST_F(ClickPointX11Test, APickTakesThePointAndTheWindowNeverGetsTheClick) {
  ClickWindow window(_display());
  ASSERT_TRUE(window.wait_until_focused());
  X11Pointer pointer(_display());
  std::optional<ScreenRect> area;
  ASSERT_TRUE(wait_until([&] { return (area = pointer.focused_client_area()).has_value(); }));
  window.forget_clicks();

  Display* outside = XOpenDisplay(_display().c_str());
  ASSERT_NE(outside, nullptr);
  X11PointPicker picker(_display());
  std::promise<std::optional<PickedPoint>> picked;
  picker.start([&](std::optional<PickedPoint> point) { picked.set_value(point); });
  // Another program (the player's mouse, here XTest) clicks at 3/4, 1/3.
  XTestFakeMotionEvent(outside, -1, area->x + 300, area->y + 100, CurrentTime);
  XTestFakeButtonEvent(outside, 1, True, CurrentTime);
  XTestFakeButtonEvent(outside, 1, False, CurrentTime);
  XSync(outside, False);
  auto result = picked.get_future();
  ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  const auto point = result.get();
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->x, 0.75, 1.0 / 400);
  EXPECT_NEAR(point->y, 1.0 / 3, 1.0 / 300);
  XSync(outside, False);
  EXPECT_TRUE(window.clicks().empty());

  // Escape cancels; the grab is gone afterwards (the window gets clicks).
  std::promise<std::optional<PickedPoint>> cancelled;
  picker.start([&](std::optional<PickedPoint> p) { cancelled.set_value(p); });
  const KeyCode escape = XKeysymToKeycode(outside, XK_Escape);
  XTestFakeKeyEvent(outside, escape, True, CurrentTime);
  XTestFakeKeyEvent(outside, escape, False, CurrentTime);
  XSync(outside, False);
  auto none = cancelled.get_future();
  ASSERT_EQ(none.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_FALSE(none.get());
  XTestFakeButtonEvent(outside, 1, True, CurrentTime);
  XTestFakeButtonEvent(outside, 1, False, CurrentTime);
  XSync(outside, False);
  EXPECT_TRUE(wait_until([&] { return window.clicks().size() == 1; }));
  XCloseDisplay(outside);
}

TEST_F(ClickPointX11Test, TheTrackerCountsAnotherProgramsMovesAndNotOurs) {
  auto pointer = std::make_shared<X11Pointer>(_display());
  PointerTracker tracker(pointer);
  Display* outside = XOpenDisplay(_display().c_str());
  ASSERT_NE(outside, nullptr);
  XTestFakeMotionEvent(outside, -1, 300, 300, CurrentTime);
  XSync(outside, False);
  tracker.begin_run(50);
  ASSERT_TRUE(tracker.move_to({600, 500}));
  EXPECT_EQ(pointer->position(), (ScreenPoint{600, 500}));
  EXPECT_FALSE(tracker.player_took_mouse());
  XTestFakeMotionEvent(outside, -1, 600, 560, CurrentTime);
  XSync(outside, False);
  EXPECT_TRUE(tracker.player_took_mouse());
  XCloseDisplay(outside);
}

}  // namespace
}  // namespace quorvik::platform

// What the doctor, the status card and the log say of a session, from the
// routes the platform took; and on Linux, which routes each session gets.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "quorvik/session_report.h"
#ifndef _WIN32
#include "quorvik/platform/linux/session_routes.h"
#endif

namespace quorvik {
namespace {

SessionFacts facts(SessionKind kind, InputRoute input, WindowRoute window, HotkeyRoute hotkeys,
                   std::string compositor = {}) {
  return {kind, std::move(compositor), input, window, hotkeys};
}

const SessionTopic& topic(const SessionReport& report, const std::string& key) {
  for (const SessionTopic& t : report.topics) {
    if (t.key == key) return t;
  }
  throw std::runtime_error("no topic " + key);
}

TEST(SessionReportTest, EachSessionSaysWhatFallsShortAndWhatToDo) {
  struct Case {
    const char* what;
    SessionFacts facts;
    bool all_work;
    std::vector<std::string> gaps;  // topic keys with a gap
    const char* remedy_part;        // in every gap's remedy; nullptr: no gap
  };
  const Case cases[] = {
      {"X11",
       facts(SessionKind::x11, InputRoute::xtest, WindowRoute::ewmh, HotkeyRoute::xinput2),
       true,
       {},
       nullptr},
      {"Windows",
       facts(SessionKind::windows, InputRoute::send_input, WindowRoute::foreground_window,
             HotkeyRoute::low_level_hook),
       true,
       {},
       nullptr},
      {"XWayland",
       facts(SessionKind::wayland_xwayland, InputRoute::xwayland_xtest, WindowRoute::xwayland_ewmh,
             HotkeyRoute::xwayland_xinput2, "sway"),
       false,
       {"keys_and_clicks", "window_in_front", "hotkeys"},
       nullptr},
      {"Wayland without XWayland",
       facts(SessionKind::wayland_only, InputRoute::none, WindowRoute::none, HotkeyRoute::none),
       false,
       {"keys_and_clicks", "window_in_front", "hotkeys"},
       nullptr},
      {"wlroots devices, hotkeys through the desktop",
       facts(SessionKind::wayland_xwayland, InputRoute::wlr_virtual_devices,
             WindowRoute::wlr_foreign_toplevel, HotkeyRoute::xwayland_xinput2, "sway"),
       false,
       {"hotkeys"},
       "`quorvik --toggle`"},
      {"no session",
       facts(SessionKind::none, InputRoute::none, WindowRoute::none, HotkeyRoute::none),
       false,
       {"keys_and_clicks", "window_in_front", "hotkeys"},
       "DISPLAY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SessionReport report = diagnose(c.facts);
    EXPECT_EQ(report.all_work(), c.all_work);
    EXPECT_EQ(report.summary().empty(), c.all_work);
    ASSERT_EQ(report.topics.size(), 3U);
    for (const SessionTopic& t : report.topics) {
      const bool expect_gap = std::find(c.gaps.begin(), c.gaps.end(), t.key) != c.gaps.end();
      EXPECT_EQ(t.gap, expect_gap) << t.key;
      // A gap always comes with the one thing to do; a working route with none.
      EXPECT_EQ(t.remedy.empty(), !t.gap) << t.key;
      EXPECT_EQ(t.gap_short.empty(), !t.gap) << t.key;
      if (t.gap && c.remedy_part) {
        EXPECT_NE(t.remedy.find(c.remedy_part), std::string::npos);
      }
      // The summary names every gap.
      if (t.gap) {
        EXPECT_NE(report.summary().find(t.gap_short), std::string::npos) << t.key;
      }
    }
  }
}

TEST(SessionReportTest, HotkeysOutsideX11WindowsPointToTheDesktopsBinding) {
  const SessionReport report =
      diagnose(facts(SessionKind::wayland_xwayland, InputRoute::xwayland_xtest,
                     WindowRoute::xwayland_ewmh, HotkeyRoute::xwayland_xinput2, "sway"));
  EXPECT_NE(topic(report, "hotkeys").remedy.find("`quorvik --toggle`"), std::string::npos);
  EXPECT_EQ(report.session_text, "Wayland with XWayland");
  EXPECT_EQ(report.compositor_text, "sway");
  const std::string text = doctor_text(report);
  EXPECT_NE(text.find("Session: Wayland with XWayland\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Compositor: sway\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  What to do: bind a key of your desktop to `quorvik --toggle`"),
            std::string::npos)
      << text;
  // Without XWayland the thing to do about keys and windows is to turn it on.
  const SessionReport bare = diagnose(
      facts(SessionKind::wayland_only, InputRoute::none, WindowRoute::none, HotkeyRoute::none));
  EXPECT_NE(topic(bare, "keys_and_clicks").remedy.find("XWayland"), std::string::npos);
  EXPECT_EQ(bare.compositor_text, "cannot be told");
}

TEST(SessionReportTest, JsonHasOneMemberPerFact) {
  const SessionReport report =
      diagnose(facts(SessionKind::wayland_xwayland, InputRoute::xwayland_xtest,
                     WindowRoute::xwayland_ewmh, HotkeyRoute::xwayland_xinput2, "sway"));
  const auto json = doctor_json(report);
  EXPECT_EQ(json["session"], "wayland_xwayland");
  EXPECT_EQ(json["compositor"], "sway");
  EXPECT_EQ(json["keys_and_clicks"]["route"], "xwayland_xtest");
  EXPECT_EQ(json["keys_and_clicks"]["works"], false);
  EXPECT_EQ(json["window_in_front"]["route"], "xwayland_ewmh");
  EXPECT_EQ(json["hotkeys"]["route"], "xwayland_xinput2");
  EXPECT_EQ(json["all_work"], false);
  EXPECT_EQ(json["summary"], report.summary());

  const auto fine = doctor_json(diagnose(
      facts(SessionKind::x11, InputRoute::xtest, WindowRoute::ewmh, HotkeyRoute::xinput2)));
  EXPECT_TRUE(fine["compositor"].is_null());
  EXPECT_TRUE(fine["summary"].is_null());
  EXPECT_TRUE(fine["hotkeys"]["remedy"].is_null());
  EXPECT_EQ(fine["all_work"], true);
}

#ifndef _WIN32
TEST(LinuxSessionRoutesTest, TheSessionDecidesTheRoutes) {
  using platform::LinuxSessionProbe;
  struct Case {
    const char* what;
    LinuxSessionProbe probe;
    SessionFacts expect;
  };
  const auto probe = [](std::string wayland, std::string x, bool answers, std::string desktop = {},
                        bool sway = false, bool hyprland = false, bool wlr = false,
                        bool x11_asked = false) {
    LinuxSessionProbe p;
    p.wayland_display = std::move(wayland);
    p.x_display = std::move(x);
    p.x_display_answers = answers;
    p.current_desktop = std::move(desktop);
    p.sway_socket = sway;
    p.hyprland = hyprland;
    p.wlr_globals = wlr;
    p.x11_asked = x11_asked;
    return p;
  };
  const Case cases[] = {
      {"X11", probe("", ":0", true, "XFCE"),
       facts(SessionKind::x11, InputRoute::xtest, WindowRoute::ewmh, HotkeyRoute::xinput2, "XFCE")},
      {"X11 that does not answer", probe("", ":9", false),
       facts(SessionKind::x11, InputRoute::none, WindowRoute::none, HotkeyRoute::none)},
      {"sway with XWayland", probe("wayland-1", ":1", true, "", true),
       facts(SessionKind::wayland_xwayland, InputRoute::xwayland_xtest, WindowRoute::xwayland_ewmh,
             HotkeyRoute::xwayland_xinput2, "sway")},
      {"Hyprland with XWayland", probe("wayland-1", ":1", true, "Hyprland", false, true),
       facts(SessionKind::wayland_xwayland, InputRoute::xwayland_xtest, WindowRoute::xwayland_ewmh,
             HotkeyRoute::xwayland_xinput2, "Hyprland")},
      {"sway offering the wlroots devices", probe("wayland-1", ":1", true, "", true, false, true),
       facts(SessionKind::wayland_xwayland, InputRoute::wlr_virtual_devices,
             WindowRoute::wlr_foreign_toplevel, HotkeyRoute::xwayland_xinput2, "sway")},
      {"sway, the X11 routes asked for",
       probe("wayland-1", ":1", true, "", true, false, true, true),
       facts(SessionKind::wayland_xwayland, InputRoute::xwayland_xtest, WindowRoute::xwayland_ewmh,
             HotkeyRoute::xwayland_xinput2, "sway")},
      {"river without XWayland", probe("wayland-1", "", false, "river", false, false, true),
       facts(SessionKind::wayland_only, InputRoute::wlr_virtual_devices,
             WindowRoute::wlr_foreign_toplevel, HotkeyRoute::none, "river")},
      {"wlroots devices on X11 mean nothing", probe("", ":0", true, "", false, false, true),
       facts(SessionKind::x11, InputRoute::xtest, WindowRoute::ewmh, HotkeyRoute::xinput2)},
      {"GNOME without XWayland", probe("wayland-0", "", false, "GNOME"),
       facts(SessionKind::wayland_only, InputRoute::none, WindowRoute::none, HotkeyRoute::none,
             "GNOME")},
      {"nothing", probe("", "", false, "GNOME"),
       facts(SessionKind::none, InputRoute::none, WindowRoute::none, HotkeyRoute::none)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SessionFacts got = platform::linux_session_routes(c.probe);
    EXPECT_EQ(got.kind, c.expect.kind);
    EXPECT_EQ(got.compositor, c.expect.compositor);
    EXPECT_EQ(got.input, c.expect.input);
    EXPECT_EQ(got.window, c.expect.window);
    EXPECT_EQ(got.hotkeys, c.expect.hotkeys);
  }
}
#endif

}  // namespace
}  // namespace quorvik

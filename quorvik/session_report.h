#pragma once
// What works in the desktop session the program runs in, and why: the
// routes the platform factory chose (facts), and what the player is told
// about them (the doctor's report, the status card's line, the start-up log).
// Every route's texts live in one table in session_report.cpp.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace quorvik {

enum class SessionKind {
  x11,               // an X11 session
  wayland_xwayland,  // Wayland, with XWayland for X11 clients
  wayland_only,      // Wayland without XWayland
  windows,
  none,  // neither WAYLAND_DISPLAY nor DISPLAY: no desktop session
};

// How keys and clicks are sent.
enum class InputRoute {
  xtest,                // XTest on an X server of its own
  xwayland_xtest,       // XTest through XWayland: X11 windows only
  wlr_virtual_devices,  // the wlroots compositor's virtual keyboard and pointer
  send_input,           // Windows SendInput
  none,
};

// How the window in front is known.
enum class WindowRoute {
  ewmh,                  // the X11 window manager's _NET_ACTIVE_WINDOW
  xwayland_ewmh,         // the same through XWayland: X11 windows only
  wlr_foreign_toplevel,  // the wlroots compositor's list of toplevel windows
  foreground_window,     // Windows GetForegroundWindow
  none,
};

// Where the global hotkeys are heard.
enum class HotkeyRoute {
  xinput2,           // XInput2 raw events: everywhere
  xwayland_xinput2,  // XInput2 through XWayland: while an X11 window has the focus
  low_level_hook,    // Windows low-level hooks: everywhere
  none,
};

struct SessionFacts {
  SessionKind kind = SessionKind::none;
  std::string compositor;  // empty: it cannot be told
  InputRoute input = InputRoute::none;
  WindowRoute window = WindowRoute::none;
  HotkeyRoute hotkeys = HotkeyRoute::none;

  bool operator==(const SessionFacts&) const = default;
};

// One topic of the report: what the route is, whether it falls short of
// what the program needs, and the one thing the player can do about it.
struct SessionTopic {
  std::string key;    // "keys_and_clicks", "window_in_front", "hotkeys"
  std::string label;  // "Keys and clicks"
  std::string route;  // the route's name in JSON
  std::string text;   // what it does, one line
  bool gap = false;
  std::string gap_short;  // a few words for the summary line; empty without a gap
  std::string remedy;     // empty without a gap
};

struct SessionReport {
  SessionFacts facts;
  std::string session_text;     // "Wayland with XWayland"
  std::string compositor_text;  // the compositor, or that it cannot be told
  std::vector<SessionTopic> topics;
  // True when everything the program needs works here.
  bool all_work() const;
  // One line for the status card and the log; empty when nothing falls short.
  std::string summary() const;
};

SessionReport diagnose(const SessionFacts& facts);

// The doctor's text: one line per fact, a "What to do" line under each gap.
std::string doctor_text(const SessionReport& report);
nlohmann::ordered_json doctor_json(const SessionReport& report);

}  // namespace quorvik

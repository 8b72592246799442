#include "quorvik/session_report.h"

#include <algorithm>
#include <array>

namespace quorvik {
namespace {

constexpr const char* DESKTOP_BINDING_REMEDY =
    "bind a key of your desktop to `quorvik --toggle` (and `quorvik --start`/`--stop`)";
constexpr const char* XWAYLAND_GAME_REMEDY =
    "run the game as an X11 client under XWayland (Wine and Proton games are; "
    "SDL games: SDL_VIDEODRIVER=x11)";
constexpr const char* NO_SESSION_REMEDY =
    "start Quorvik in the desktop session, where DISPLAY (or WAYLAND_DISPLAY with XWayland) "
    "names a display that answers";
constexpr const char* ENABLE_XWAYLAND_REMEDY =
    "enable XWayland in your compositor (sway: `xwayland enable`) and run the game under it";

// One row per route: what it is called in JSON, what it does, and for a
// route that falls short, the gap in a few words and what to do about it.
struct RouteRow {
  const char* name;
  const char* text;
  const char* gap_short;  // nullptr: no gap
  const char* remedy;
};

template <typename Route>
struct RouteEntry {
  Route route;
  RouteRow row;
};

constexpr std::array<RouteEntry<InputRoute>, 5> INPUT_ROUTES{{
    {InputRoute::xtest, {"xtest", "XTest on the X server", nullptr, nullptr}},
    {InputRoute::xwayland_xtest,
     {"xwayland_xtest",
      "XTest through XWayland: X11 windows get them (Wine, Proton, most games), "
      "native Wayland windows get nothing",
      "native Wayland windows get no keys", XWAYLAND_GAME_REMEDY}},
    {InputRoute::wlr_virtual_devices,
     {"wlr_virtual_devices",
      "the compositor's virtual keyboard (with the session's keymap) and pointer: native "
      "Wayland and X11 windows get them",
      nullptr, nullptr}},
    {InputRoute::send_input, {"send_input", "SendInput", nullptr, nullptr}},
    {InputRoute::none,
     {"none", "no route: no X server answers", "no keys or clicks can be sent", NO_SESSION_REMEDY}},
}};

constexpr std::array<RouteEntry<WindowRoute>, 5> WINDOW_ROUTES{{
    {WindowRoute::ewmh, {"ewmh", "the window manager's active window", nullptr, nullptr}},
    {WindowRoute::xwayland_ewmh,
     {"xwayland_ewmh",
      "the active X11 window through XWayland; a native Wayland window in front counts as "
      "no window",
      "native Wayland windows are not seen", XWAYLAND_GAME_REMEDY}},
    {WindowRoute::wlr_foreign_toplevel,
     {"wlr_foreign_toplevel", "the compositor's activated toplevel window, native Wayland or X11",
      nullptr, nullptr}},
    {WindowRoute::foreground_window,
     {"foreground_window", "the foreground window", nullptr, nullptr}},
    {WindowRoute::none,
     {"none", "no route: the window in front cannot be known", "the window in front is unknown",
      NO_SESSION_REMEDY}},
}};

constexpr std::array<RouteEntry<HotkeyRoute>, 4> HOTKEY_ROUTES{{
    {HotkeyRoute::xinput2, {"xinput2", "everywhere (XInput2)", nullptr, nullptr}},
    {HotkeyRoute::xwayland_xinput2,
     {"xwayland_xinput2", "only while an X11 window has the focus (XInput2 through XWayland)",
      "hotkeys work only while an X11 window has the focus", DESKTOP_BINDING_REMEDY}},
    {HotkeyRoute::low_level_hook,
     {"low_level_hook", "everywhere (low-level keyboard and mouse hooks)", nullptr, nullptr}},
    {HotkeyRoute::none, {"none", "nowhere", "no hotkeys", DESKTOP_BINDING_REMEDY}},
}};

struct SessionRow {
  SessionKind kind;
  const char* name;
  const char* text;
};

constexpr std::array<SessionRow, 5> SESSIONS{{
    {SessionKind::x11, "x11", "X11"},
    {SessionKind::wayland_xwayland, "wayland_xwayland", "Wayland with XWayland"},
    {SessionKind::wayland_only, "wayland", "Wayland without XWayland"},
    {SessionKind::windows, "windows", "Windows"},
    {SessionKind::none, "none", "no desktop session (neither WAYLAND_DISPLAY nor DISPLAY is set)"},
}};

template <typename Route, std::size_t N>
const RouteRow& row_of(const std::array<RouteEntry<Route>, N>& table, Route route) {
  const auto* entry = std::find_if(
      table.begin(), table.end(), [route](const RouteEntry<Route>& e) { return e.route == route; });
  return entry != table.end() ? entry->row : table.back().row;
}

const SessionRow& session_row(SessionKind kind) {
  const auto* entry = std::find_if(SESSIONS.begin(), SESSIONS.end(),
                                   [kind](const SessionRow& row) { return row.kind == kind; });
  return entry != SESSIONS.end() ? *entry : SESSIONS.back();
}

SessionTopic topic(const char* key, const char* label, const RouteRow& row) {
  SessionTopic t;
  t.key = key;
  t.label = label;
  t.route = row.name;
  t.text = row.text;
  t.gap = row.gap_short != nullptr;
  if (t.gap) {
    t.gap_short = row.gap_short;
    t.remedy = row.remedy;
  }
  return t;
}

}  // namespace

SessionReport diagnose(const SessionFacts& facts) {
  SessionReport report;
  report.facts = facts;
  report.session_text = session_row(facts.kind).text;
  report.compositor_text = facts.compositor.empty() ? "cannot be told" : facts.compositor;
  report.topics.push_back(
      topic("keys_and_clicks", "Keys and clicks", row_of(INPUT_ROUTES, facts.input)));
  report.topics.push_back(
      topic("window_in_front", "Window in front", row_of(WINDOW_ROUTES, facts.window)));
  report.topics.push_back(topic("hotkeys", "Hotkeys", row_of(HOTKEY_ROUTES, facts.hotkeys)));
  for (SessionTopic& t : report.topics) {
    if (!t.gap) continue;
    if (facts.kind == SessionKind::wayland_only && t.key != "hotkeys") {
      // Without XWayland there is nothing the X11 routes could reach.
      t.remedy = ENABLE_XWAYLAND_REMEDY;
    } else if (facts.kind == SessionKind::none || facts.kind == SessionKind::x11) {
      // No X server answers: nothing works until one does.
      t.remedy = NO_SESSION_REMEDY;
    }
  }
  return report;
}

bool SessionReport::all_work() const {
  return std::none_of(topics.begin(), topics.end(), [](const SessionTopic& t) { return t.gap; });
}

std::string SessionReport::summary() const {
  std::string gaps;
  for (const SessionTopic& t : topics) {
    if (!t.gap) continue;
    gaps += gaps.empty() ? t.gap_short : "; " + t.gap_short;
  }
  if (gaps.empty()) return {};
  return session_text + ": " + gaps + " (quorvik --doctor says what to do)";
}

std::string doctor_text(const SessionReport& report) {
  std::string text = "Session: " + report.session_text + "\n";
  text += "Compositor: " + report.compositor_text + "\n";
  for (const SessionTopic& t : report.topics) {
    text += t.label + ": " + t.text + "\n";
    if (t.gap) text += "  What to do: " + t.remedy + "\n";
  }
  text += report.all_work() ? "Everything Quorvik needs works here.\n"
                            : "Not everything Quorvik needs works here.\n";
  return text;
}

nlohmann::ordered_json doctor_json(const SessionReport& report) {
  nlohmann::ordered_json json;
  json["session"] = session_row(report.facts.kind).name;
  json["compositor"] = report.facts.compositor.empty()
                           ? nlohmann::ordered_json(nullptr)
                           : nlohmann::ordered_json(report.facts.compositor);
  for (const SessionTopic& t : report.topics) {
    nlohmann::ordered_json entry;
    entry["route"] = t.route;
    entry["text"] = t.text;
    entry["works"] = !t.gap;
    entry["remedy"] = t.gap ? nlohmann::ordered_json(t.remedy) : nlohmann::ordered_json(nullptr);
    json[t.key] = std::move(entry);
  }
  json["all_work"] = report.all_work();
  const std::string summary = report.summary();
  json["summary"] =
      summary.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(summary);
  return json;
}

}  // namespace quorvik

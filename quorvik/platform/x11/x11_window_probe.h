#pragma once
// The foreground window of an X display: the window manager's
// _NET_ACTIVE_WINDOW and its UTF-8 title (_NET_WM_NAME, else WM_NAME). Without
// a window manager, the window holding the input focus, walked up to its
// top-level window.
//
// The engine asks before every key press, so with a window manager the
// answer is kept and the X server tells when it goes stale: property notices
// of the root window (the active window changed) and of the active window
// (its title changed). A query then costs one look at the connection for
// notices instead of two round trips, and queries less than
// NOTICE_LOOK_INTERVAL apart share one look. Without a window manager the
// focus is read afresh every time.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "quorvik/seams.h"

struct _XDisplay;

namespace quorvik::platform {

// Xlib defines Status as a macro; files that include Xlib name the probe's
// answer by this alias.
using ForegroundStatus = ForegroundWindow::Status;

class X11WindowProbe : public WindowProbe {
 public:
  // `display_name`: empty means $DISPLAY. The connection opens on first use.
  explicit X11WindowProbe(std::string display_name = {});
  ~X11WindowProbe() override;

  ForegroundWindow foreground_window() override;
  // The active window (or the focus's top-level window) after a fresh look
  // for notices: one system call while nothing changed.
  std::optional<std::uintptr_t> foreground_id() override;

  // Queries closer together than this share one look for notices.
  static constexpr std::chrono::milliseconds NOTICE_LOOK_INTERVAL{1};

 private:
  bool _connect(std::string& error);  // under _mutex
  // The active window: nullopt when the window manager publishes none.
  // Windows and atoms are Xlib's XIDs (unsigned long).
  std::optional<unsigned long> _active_window(bool& failed);
  // Drops the remembered active window when the root window says it changed.
  void _read_root_notices();
  unsigned long _focus_top_level(bool& failed);
  std::optional<std::string> _title_of(unsigned long window, bool& failed);

  std::string _display_name;
  std::mutex _mutex;
  _XDisplay* _display = nullptr;
  unsigned long _root = 0;
  unsigned long _net_active_window = 0;
  unsigned long _net_wm_name = 0;
  unsigned long _utf8_string = 0;
  // A request with a reply went out since the last look: Xlib may hold
  // notices that came with it.
  bool _asked_server = false;
  // When the connection was last read for notices; empty: look next time.
  std::optional<std::chrono::steady_clock::time_point> _notices_read_at;
  // The window manager's active window, remembered between queries until a
  // PropertyNotify of the root window says it changed.
  bool _active_known = false;
  std::optional<unsigned long> _active;
  // The window whose property notices we receive, and its title, remembered
  // until a notice of one of its name properties says it changed.
  unsigned long _watched = 0;
  bool _title_known = false;
  std::optional<std::string> _title;
};

}  // namespace quorvik::platform

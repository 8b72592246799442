#pragma once
// A private X server for tests and benchmarks: Xvfb on a display number it
// picks itself (-displayfd), optionally with a window manager
// (matchbox-window-manager, small; or openbox, whose windows have frames and
// title bars and may be moved and resized), both ended when the session is
// destroyed.

#include <sys/types.h>

#include <string>

namespace quorvik::testing {

class XvfbSession {
 public:
  // Starts the server (and the window manager), waiting for each to be
  // ready. Throws std::runtime_error when either cannot be started.
  explicit XvfbSession(bool with_window_manager);
  enum class WindowManager { none, matchbox, openbox };
  explicit XvfbSession(WindowManager window_manager);
  ~XvfbSession();
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  const std::string& display_name() const { return _display; }

 private:
  void _start_window_manager(WindowManager window_manager);
  void _stop();

  std::string _display;
  pid_t _server = -1;
  pid_t _window_manager = -1;
};

}  // namespace quorvik::testing

#pragma once
// The window in front on a wlroots compositor: the activated toplevel of
// zwlr_foreign_toplevel_manager_v1, native Wayland and XWayland windows alike.
// Its title is the window's title; a window without one answers with its
// app_id (an X11 window's is its WM_CLASS).

#include <memory>

#include "quorvik/seams.h"

namespace quorvik::platform {

class WlrSession;

class WlrWindowProbe : public WindowProbe {
 public:
  explicit WlrWindowProbe(std::shared_ptr<WlrSession> session);
  ForegroundWindow foreground_window() override;
  // The activated toplevel as the reader thread last heard of it: no round
  // trip, so it is as fresh as the compositor's events that have arrived.
  std::optional<std::uintptr_t> foreground_id() override;

 private:
  std::shared_ptr<WlrSession> _session;
};

}  // namespace quorvik::platform

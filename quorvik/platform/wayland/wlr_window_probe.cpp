#include "quorvik/platform/wayland/wlr_window_probe.h"

#include "quorvik/platform/wayland/wlr_session.h"

namespace quorvik::platform {

WlrWindowProbe::WlrWindowProbe(std::shared_ptr<WlrSession> session)
    : _session(std::move(session)) {}

ForegroundWindow WlrWindowProbe::foreground_window() {
  ForegroundWindow window;
  if (!_session->connected()) {
    window.status = ForegroundWindow::Status::failed;
    window.error = "the connection to the Wayland compositor broke";
    return window;
  }
  const std::optional<WlrToplevel> front = _session->activated_toplevel();
  if (!front) return window;  // no_window
  window.status = ForegroundWindow::Status::title;
  window.title = front->title.empty() ? front->app_id : front->title;
  window.id = front->id;
  return window;
}

std::optional<std::uintptr_t> WlrWindowProbe::foreground_id() {
  if (!_session->connected()) return std::nullopt;
  const std::optional<WlrToplevel> front = _session->activated_toplevel();
  return front ? front->id : 0;
}

}  // namespace quorvik::platform

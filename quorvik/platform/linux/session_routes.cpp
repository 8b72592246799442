#include "quorvik/platform/linux/session_routes.h"

namespace quorvik::platform {
namespace {

std::string compositor_of(const LinuxSessionProbe& probe) {
  if (probe.sway_socket) return "sway";
  if (probe.hyprland) return "Hyprland";
  // "GNOME", "KDE", "ubuntu:GNOME", ...: the desktop's own word.
  return probe.current_desktop;
}

}  // namespace

SessionFacts linux_session_routes(const LinuxSessionProbe& probe) {
  SessionFacts facts;
  const bool wayland = !probe.wayland_display.empty();
  const bool x11 = !probe.x_display.empty();
  if (wayland) {
    facts.kind = x11 ? SessionKind::wayland_xwayland : SessionKind::wayland_only;
  } else {
    facts.kind = x11 ? SessionKind::x11 : SessionKind::none;
  }
  if (facts.kind != SessionKind::none) facts.compositor = compositor_of(probe);
  // The X11 backends are the only ones here: through XWayland they reach
  // X11 windows only, and hear keys only while one has the focus.
  if (x11 && probe.x_display_answers) {
    facts.input = wayland ? InputRoute::xwayland_xtest : InputRoute::xtest;
    facts.window = wayland ? WindowRoute::xwayland_ewmh : WindowRoute::ewmh;
    facts.hotkeys = wayland ? HotkeyRoute::xwayland_xinput2 : HotkeyRoute::xinput2;
  }
  return facts;
}

}  // namespace quorvik::platform

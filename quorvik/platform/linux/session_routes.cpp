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
  const bool x11_answers = x11 && probe.x_display_answers;
  // The hotkeys are XInput2's in any case: through XWayland they hear keys
  // only while an X11 window has the focus.
  if (x11_answers) {
    facts.hotkeys = wayland ? HotkeyRoute::xwayland_xinput2 : HotkeyRoute::xinput2;
  }
  if (wayland && probe.wlr_globals && !probe.x11_asked) {
    // A wlroots compositor reaches every window, native and X11 alike.
    facts.input = InputRoute::wlr_virtual_devices;
    facts.window = WindowRoute::wlr_foreign_toplevel;
  } else if (x11_answers) {
    // Through XWayland: X11 windows only.
    facts.input = wayland ? InputRoute::xwayland_xtest : InputRoute::xtest;
    facts.window = wayland ? WindowRoute::xwayland_ewmh : WindowRoute::ewmh;
  }
  return facts;
}

}  // namespace quorvik::platform

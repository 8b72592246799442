#pragma once
// Which routes the Linux platform takes in the desktop session it finds:
// the one decision that both the platform factory (which backends it makes)
// and the doctor (what it reports) read. Plain logic over what was probed,
// so that every kind of session can be tested without one.

#include <string>

#include "quorvik/session_report.h"

namespace quorvik::platform {

// What the probe found of the session.
struct LinuxSessionProbe {
  std::string wayland_display;  // $WAYLAND_DISPLAY
  std::string x_display;        // $DISPLAY
  bool x_display_answers = false;
  std::string current_desktop;  // $XDG_CURRENT_DESKTOP
  bool sway_socket = false;     // $SWAYSOCK is set
  bool hyprland = false;        // $HYPRLAND_INSTANCE_SIGNATURE is set
  // The compositor offers zwp_virtual_keyboard_v1, zwlr_virtual_pointer_v1
  // and zwlr_foreign_toplevel_manager_v1 (wlroots: sway, Hyprland, river...).
  bool wlr_globals = false;
  // $QUORVIK_BACKEND=x11: the X11 routes (through XWayland) even where the
  // compositor offers its own.
  bool x11_asked = false;
};

SessionFacts linux_session_routes(const LinuxSessionProbe& probe);

}  // namespace quorvik::platform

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
};

SessionFacts linux_session_routes(const LinuxSessionProbe& probe);

}  // namespace quorvik::platform

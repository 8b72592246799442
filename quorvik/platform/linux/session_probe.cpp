#include "quorvik/platform/linux/session_probe.h"

#include <X11/Xlib.h>

#include <cstdlib>

#include "quorvik/logging.h"

namespace quorvik::platform {
namespace {

std::string env_of(const char* name) {
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read at start-up
  return value != nullptr ? value : "";
}

bool x_display_answers(const std::string& name) {
  if (name.empty()) return false;
  Display* display = XOpenDisplay(name.c_str());
  if (display == nullptr) {
    quorvik::logging::get("quorvik.platform")->warn("The X server {} does not answer", name);
    return false;
  }
  XCloseDisplay(display);
  return true;
}

}  // namespace

LinuxSessionProbe probe_linux_session() {
  LinuxSessionProbe probe;
  probe.wayland_display = env_of("WAYLAND_DISPLAY");
  probe.x_display = env_of("DISPLAY");
  probe.x_display_answers = x_display_answers(probe.x_display);
  probe.current_desktop = env_of("XDG_CURRENT_DESKTOP");
  probe.sway_socket = !env_of("SWAYSOCK").empty();
  probe.hyprland = !env_of("HYPRLAND_INSTANCE_SIGNATURE").empty();
  return probe;
}

}  // namespace quorvik::platform

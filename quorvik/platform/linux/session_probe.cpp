#include "quorvik/platform/linux/session_probe.h"

#include <X11/Xlib.h>
#include <wayland-client.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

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

void on_global(void* data, wl_registry* /*registry*/, std::uint32_t /*name*/, const char* interface,
               std::uint32_t /*version*/) {
  static_cast<std::set<std::string>*>(data)->insert(interface);
}
void on_global_remove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}
constexpr wl_registry_listener GLOBALS{on_global, on_global_remove};

// Whether the compositor of $WAYLAND_DISPLAY offers every global of the
// wlroots backends. One round trip.
bool wlr_globals_offered() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    quorvik::logging::get("quorvik.platform")->warn("The Wayland compositor does not answer");
    return false;
  }
  std::set<std::string> globals;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &GLOBALS, &globals);
  wl_display_roundtrip(display);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return globals.count("zwp_virtual_keyboard_manager_v1") > 0 &&
         globals.count("zwlr_virtual_pointer_manager_v1") > 0 &&
         globals.count("zwlr_foreign_toplevel_manager_v1") > 0;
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
  probe.x11_asked = env_of("QUORVIK_BACKEND") == "x11";
  probe.wlr_globals = !probe.wayland_display.empty() && !probe.x11_asked && wlr_globals_offered();
  return probe;
}

}  // namespace quorvik::platform

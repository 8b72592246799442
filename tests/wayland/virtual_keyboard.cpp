// A long-lived virtual keyboard of the compositor (zwp_virtual_keyboard_v1)
// for the end-to-end tests: the compositor's own way of typing, as a user's
// keyboard does. It loads the session's default keymap (xkbcommon's defaults,
// XKB_DEFAULT_* honoured), so that a key's code means what it means on the
// session's keyboard, and keeps one device for its whole life (a device made
// per key loses presses).
//
// Reads one command a line from stdin: "tap NAME", "press NAME" or
// "release NAME", NAME an xkb keysym name (F6, k, A, exclam). Answers each with
// "ok" once the compositor has taken it (a round trip), or "error: ...".

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "virtual-keyboard-unstable-v1-client-protocol.h"

namespace {

constexpr std::uint32_t EVDEV_OFFSET = 8;  // xkb keycode = evdev code + 8

struct Globals {
  wl_seat* seat = nullptr;
  zwp_virtual_keyboard_manager_v1* manager = nullptr;
};

void on_global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
               std::uint32_t /*version*/) {
  auto* globals = static_cast<Globals*>(data);
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
    globals->manager = static_cast<zwp_virtual_keyboard_manager_v1*>(
        wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
  }
}

void on_global_remove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener REGISTRY_LISTENER{on_global, on_global_remove};

struct KeyPosition {
  xkb_keycode_t keycode;
  bool shift;
};

// The key and level (plain or with Shift) of the first layout that gives `sym`.
std::optional<KeyPosition> find_key(xkb_keymap* keymap, xkb_keysym_t sym) {
  for (xkb_level_index_t level = 0; level < 2; ++level) {
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap);
         code <= xkb_keymap_max_keycode(keymap); ++code) {
      const xkb_keysym_t* syms = nullptr;
      const int count = xkb_keymap_key_get_syms_by_level(keymap, code, 0, level, &syms);
      for (int i = 0; i < count; ++i) {
        if (syms[i] == sym) return KeyPosition{code, level == 1};
      }
    }
  }
  return std::nullopt;
}

class Keyboard {
 public:
  Keyboard(zwp_virtual_keyboard_v1* device, xkb_keymap* keymap)
      : _device(device),
        _keymap(keymap),
        _shift_mask(1U << xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT)) {
    _shift_key = find_key(keymap, XKB_KEY_Shift_L)->keycode;
  }

  void key(xkb_keycode_t code, bool down) {
    zwp_virtual_keyboard_v1_key(
        _device, _now_ms(), code - EVDEV_OFFSET,
        down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
  }

  void shift(bool down) {
    key(_shift_key, down);
    zwp_virtual_keyboard_v1_modifiers(_device, down ? _shift_mask : 0, 0, 0, 0);
  }

  std::string run(const std::string& verb, const std::string& name) {
    const xkb_keysym_t sym = xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS);
    if (sym == XKB_KEY_NoSymbol) return "error: no keysym " + name;
    const std::optional<KeyPosition> at = find_key(_keymap, sym);
    if (!at) return "error: no key gives " + name + " on this keymap";
    const bool press = verb == "tap" || verb == "press";
    const bool release = verb == "tap" || verb == "release";
    if (!press && !release) return "error: unknown command " + verb;
    if (press) {
      if (at->shift) shift(true);
      key(at->keycode, true);
    }
    if (release) {
      key(at->keycode, false);
      if (at->shift) shift(false);
    }
    return "ok";
  }

 private:
  static std::uint32_t _now_ms() {
    static const auto START = std::chrono::steady_clock::now();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - START)
                                          .count());
  }

  zwp_virtual_keyboard_v1* _device;
  xkb_keymap* _keymap;
  std::uint32_t _shift_mask;
  xkb_keycode_t _shift_key = 0;
};

int fail(const char* what) {
  std::fprintf(stderr, "virtual keyboard: %s\n", what);
  return 1;
}

}  // namespace

int main() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return fail("cannot connect to the Wayland display");
  Globals globals;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &REGISTRY_LISTENER, &globals);
  wl_display_roundtrip(display);
  if (globals.seat == nullptr) return fail("the compositor offers no seat");
  if (globals.manager == nullptr) return fail("the compositor offers no zwp_virtual_keyboard_v1");

  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  xkb_keymap* keymap = xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (keymap == nullptr) return fail("cannot compile the default keymap");
  char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
  const std::size_t size = std::strlen(text) + 1;
  const int fd = memfd_create("quorvik-test-keymap", MFD_CLOEXEC);
  if (fd < 0 || write(fd, text, size) != static_cast<ssize_t>(size)) {
    return fail("cannot write the keymap");
  }
  std::free(text);  // NOLINT(cppcoreguidelines-no-malloc): xkbcommon's allocation

  zwp_virtual_keyboard_v1* device =
      zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.manager, globals.seat);
  zwp_virtual_keyboard_v1_keymap(device, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                 static_cast<std::uint32_t>(size));
  close(fd);
  if (wl_display_roundtrip(display) < 0) return fail("the compositor refused the keyboard");
  Keyboard keyboard(device, keymap);
  std::cout << "ready" << std::endl;

  std::string line;
  while (std::getline(std::cin, line)) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) {
      std::cout << "error: expected VERB NAME" << std::endl;
      continue;
    }
    std::string answer = keyboard.run(line.substr(0, space), line.substr(space + 1));
    if (wl_display_roundtrip(display) < 0) answer = "error: the compositor went away";
    std::cout << answer << std::endl;
    if (answer.starts_with("error: the compositor")) return 1;
  }
  zwp_virtual_keyboard_v1_destroy(device);
  wl_display_roundtrip(display);
  xkb_keymap_unref(keymap);
  xkb_context_unref(context);
  wl_display_disconnect(display);
  return 0;
}

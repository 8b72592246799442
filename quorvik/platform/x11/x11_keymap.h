#pragma once
// The keyboard mapping of an X display, read through the core protocol, in the
// two directions the backends need: keycode -> KeyIdentity for the hook (by
// the key's unshifted keysym) and KeyIdentity -> keycode (+ Shift) for the
// synthesiser. Only the first group (layout) is read.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quorvik/key_identity.h"

struct _XDisplay;
union _XEvent;

namespace quorvik::platform {

// Xlib's KeySym, without pulling Xlib's macros (Status, None, True...) into
// every file that includes this one.
using KeySym = unsigned long;

// The key identity of a keysym: the special names of the key-name table and
// lower-case keysym names for other special keys, the character otherwise.
// `keycode` names a key that has no keysym at all ("keycode_93").
KeyIdentity identity_for_keysym(KeySym sym, int keycode);

// The keysyms of a special key name: the one to press first, then those that
// also count as that key ("shift": Shift_L, Shift_R). Empty when the name is
// not one of the program's own (generic names are found through the keymap).
std::vector<KeySym> keysyms_for_special(std::string_view name);

// How to produce a key: its keycode, and whether Shift must be held.
struct KeyStroke {
  int keycode = 0;
  bool shift = false;
  // A letter key (its two levels are one letter's cases): Caps Lock
  // turns its Shift around.
  bool alphabetic = false;
};

class X11Keymap {
 public:
  X11Keymap() = default;
  // One round trip. An empty map when the request fails.
  static X11Keymap load(_XDisplay* display);
  // The same from a table of keysyms: `per_keycode` of them for each of
  // `count` keycodes from `min_keycode` on (as the core protocol sends it;
  // the Wayland backend fills it from the session's XKB keymap).
  static X11Keymap from_keysyms(int min_keycode, int count, int per_keycode, const KeySym* syms);

  bool empty() const { return _levels.empty(); }
  // The hook's identity of a keycode; nullopt outside the display's range.
  std::optional<KeyIdentity> identity(int keycode) const;
  // Keycode (and Shift) that produces a keyboard identity; nullopt when no key
  // of the first group produces it, and for mouse identities.
  std::optional<KeyStroke> stroke(const KeyIdentity& key) const;
  // Keycodes with no keysym at all, for characters no key makes; the
  // highest first (physical keyboards use the low ones).
  std::vector<int> spare_keycodes() const;
  // The first keycode whose first or second level is this keysym.
  std::optional<KeyStroke> stroke_for_keysym(KeySym sym) const;

 private:
  int _min_keycode = 0;
  // Levels 1 and 2 (unshifted, shifted) of the first group, per keycode.
  std::vector<std::array<KeySym, 2>> _levels;
  std::vector<bool> _unmapped;  // no keysym in any group
  std::map<char32_t, KeyStroke> _by_character;
  std::map<std::string, KeyStroke, std::less<>> _by_special;
};

// Tells which events announce a new keyboard mapping. Xlib turns on XKB for
// every connection, and the server then sends XKB notices instead of the core
// MappingNotify; this asks for those notices and recognises both kinds.
class X11KeymapChanges {
 public:
  void watch(_XDisplay* display);
  // Whether the event announces a changed mapping; keeps Xlib's own copy of
  // the mapping up to date as a side effect.
  bool is_change(_XEvent& event) const;
  // The same for an event as the server sent it (32 bytes of wire format),
  // for connections whose events are read through XCB. It keeps no copy of
  // Xlib's up to date: such a connection asks the mapping by request.
  bool is_change_on_wire(const unsigned char* wire) const;
  // The XKB event type, 0 when the server has no XKB.
  int xkb_event_type() const { return _xkb_event_type; }

 private:
  int _xkb_event_type = 0;
};

}  // namespace quorvik::platform

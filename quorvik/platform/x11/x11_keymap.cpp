#include "quorvik/platform/x11/x11_keymap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <cctype>
#include <type_traits>

namespace quorvik::platform {

namespace {

struct SpecialKeysyms {
  const char* name;
  std::vector<KeySym> syms;
};

// Keys whose program name differs from their keysym's name, or that several
// keysyms share (both Shift keys are "shift"). The first keysym is pressed.
// A keypad key is the same key whatever Num Lock says: its first keysym is
// the one without Num Lock (the key's first level), so that pressing it
// needs no Shift, and its digit names it too.
const std::vector<SpecialKeysyms>& special_table() {
  static const std::vector<SpecialKeysyms> TABLE = {
      {"space", {XK_space}},
      {"tab", {XK_Tab, XK_ISO_Left_Tab}},
      {"enter", {XK_Return}},
      {"shift", {XK_Shift_L, XK_Shift_R}},
      {"ctrl", {XK_Control_L, XK_Control_R}},
      {"alt", {XK_Alt_L, XK_Alt_R, XK_Meta_L, XK_Meta_R}},
      {"alt_gr", {XK_ISO_Level3_Shift, XK_Mode_switch}},
      {"super", {XK_Super_L, XK_Super_R}},
      {"esc", {XK_Escape}},
      {"backspace", {XK_BackSpace}},
      {"delete", {XK_Delete}},
      {"page_up", {XK_Prior}},
      {"page_down", {XK_Next}},
      {"print_screen", {XK_Print}},
      {"numpad_0", {XK_KP_Insert, XK_KP_0}},
      {"numpad_1", {XK_KP_End, XK_KP_1}},
      {"numpad_2", {XK_KP_Down, XK_KP_2}},
      {"numpad_3", {XK_KP_Next, XK_KP_3}},
      {"numpad_4", {XK_KP_Left, XK_KP_4}},
      {"numpad_5", {XK_KP_Begin, XK_KP_5}},
      {"numpad_6", {XK_KP_Right, XK_KP_6}},
      {"numpad_7", {XK_KP_Home, XK_KP_7}},
      {"numpad_8", {XK_KP_Up, XK_KP_8}},
      {"numpad_9", {XK_KP_Prior, XK_KP_9}},
      {"numpad_decimal", {XK_KP_Delete, XK_KP_Decimal, XK_KP_Separator}},
      {"numpad_divide", {XK_KP_Divide}},
      {"numpad_multiply", {XK_KP_Multiply}},
      {"numpad_subtract", {XK_KP_Subtract}},
      {"numpad_add", {XK_KP_Add}},
      {"numpad_enter", {XK_KP_Enter}},
  };
  return TABLE;
}

bool is_printable(char32_t ch) { return ch >= 0x20 && ch != 0x7f && !(ch >= 0x80 && ch < 0xa0); }

std::string ascii_lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

KeyIdentity identity_for_keysym(KeySym sym, int keycode) {
  if (sym == NoSymbol) return KeyIdentity::special("keycode_" + std::to_string(keycode));
  for (const auto& entry : special_table()) {
    for (KeySym s : entry.syms) {
      if (s == sym) return KeyIdentity::special(entry.name);
    }
  }
  const char32_t ch = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(sym));
  if (is_printable(ch)) return KeyIdentity::character(ch);
  char name[64] = {};
  if (xkb_keysym_get_name(static_cast<xkb_keysym_t>(sym), name, sizeof name) > 0) {
    return KeyIdentity::special(ascii_lower(name));
  }
  return KeyIdentity::special("keycode_" + std::to_string(keycode));
}

std::vector<KeySym> keysyms_for_special(std::string_view name) {
  for (const auto& entry : special_table()) {
    if (name == entry.name) return entry.syms;
  }
  return {};
}

static_assert(std::is_same_v<KeySym, ::KeySym>);

X11Keymap X11Keymap::load(Display* display) {
  int min_keycode = 0;
  int max_keycode = 0;
  XDisplayKeycodes(display, &min_keycode, &max_keycode);
  if (max_keycode < min_keycode) return {};
  const int count = max_keycode - min_keycode + 1;
  int per_keycode = 0;
  KeySym* syms =
      XGetKeyboardMapping(display, static_cast<KeyCode>(min_keycode), count, &per_keycode);
  if (syms == nullptr) return {};
  X11Keymap map = from_keysyms(min_keycode, count, per_keycode, syms);
  XFree(syms);
  return map;
}

X11Keymap X11Keymap::from_keysyms(int min_keycode, int count, int per_keycode, const KeySym* syms) {
  X11Keymap map;
  map._min_keycode = min_keycode;
  map._levels.resize(static_cast<std::size_t>(count));
  map._unmapped.assign(static_cast<std::size_t>(count), true);
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < per_keycode; ++k) {
      if (syms[i * per_keycode + k] != NoSymbol) map._unmapped[static_cast<std::size_t>(i)] = false;
    }
    KeySym lower = per_keycode > 0 ? syms[i * per_keycode] : NoSymbol;
    KeySym upper = per_keycode > 1 ? syms[i * per_keycode + 1] : NoSymbol;
    // A group of one alphabetic keysym stands for its lower- and upper-case
    // forms (core protocol rule).
    if (upper == NoSymbol && lower != NoSymbol) {
      KeySym l = NoSymbol;
      KeySym u = NoSymbol;
      XConvertCase(lower, &l, &u);
      lower = l;
      upper = u;
    }
    map._levels[static_cast<std::size_t>(i)] = {lower, upper};
  }

  // Prefer a key's first level over any key's second, then the lowest keycode.
  for (int level = 0; level < 2; ++level) {
    for (int i = 0; i < count; ++i) {
      const KeySym sym = map._levels[static_cast<std::size_t>(i)][level];
      if (sym == NoSymbol) continue;
      const auto& key_levels = map._levels[static_cast<std::size_t>(i)];
      KeySym lower = NoSymbol;
      KeySym upper = NoSymbol;
      XConvertCase(key_levels[0], &lower, &upper);
      const bool alphabetic = lower != upper && key_levels[1] == upper;
      const KeyStroke stroke{min_keycode + i, level == 1, alphabetic};
      const KeyIdentity id = identity_for_keysym(sym, stroke.keycode);
      if (id.kind() == KeyIdentity::Kind::character) {
        map._by_character.emplace(id.character(), stroke);
      } else {
        map._by_special.emplace(id.special_name(), stroke);
        // A keypad key also types its character ("+", "*"), as it did before
        // the keypad had names of its own: a slot's "+" keeps its key.
        if (sym >= XK_KP_Space && sym <= XK_KP_Equal) {
          const char32_t ch = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(sym));
          if (is_printable(ch)) map._by_character.emplace(ch, stroke);
        }
      }
    }
  }
  // Keys named by their own keysym ("shift" is Shift_L) come before their
  // companions, whatever their keycodes.
  for (const auto& entry : special_table()) {
    if (auto s = map.stroke_for_keysym(entry.syms.front())) map._by_special[entry.name] = *s;
  }
  return map;
}

std::optional<KeyIdentity> X11Keymap::identity(int keycode) const {
  const int index = keycode - _min_keycode;
  if (index < 0 || index >= static_cast<int>(_levels.size())) return std::nullopt;
  return identity_for_keysym(_levels[static_cast<std::size_t>(index)][0], keycode);
}

std::optional<KeyStroke> X11Keymap::stroke(const KeyIdentity& key) const {
  switch (key.kind()) {
    case KeyIdentity::Kind::character: {
      const auto it = _by_character.find(key.character());
      if (it != _by_character.end()) return it->second;
      // Characters whose key has a name of its own (space).
      const xkb_keysym_t sym = xkb_utf32_to_keysym(static_cast<uint32_t>(key.character()));
      if (sym != XKB_KEY_NoSymbol) return stroke_for_keysym(sym);
      return std::nullopt;
    }
    case KeyIdentity::Kind::special: {
      const auto it = _by_special.find(key.special_name());
      if (it != _by_special.end()) return it->second;
      // A key without keysym, named by its keycode.
      constexpr std::string_view prefix = "keycode_";
      const std::string& name = key.special_name();
      if (name.rfind(prefix, 0) == 0) {
        try {
          const int keycode = std::stoi(name.substr(prefix.size()));
          if (identity(keycode)) return KeyStroke{keycode, false};
        } catch (const std::exception&) {
        }
      }
      return std::nullopt;
    }
    case KeyIdentity::Kind::mouse:
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<KeyStroke> X11Keymap::stroke_for_keysym(KeySym sym) const {
  for (int level = 0; level < 2; ++level) {
    for (std::size_t i = 0; i < _levels.size(); ++i) {
      if (_levels[i][level] != sym) continue;
      KeySym lower = NoSymbol;
      KeySym upper = NoSymbol;
      XConvertCase(_levels[i][0], &lower, &upper);
      return KeyStroke{_min_keycode + static_cast<int>(i), level == 1,
                       lower != upper && _levels[i][1] == upper};
    }
  }
  return std::nullopt;
}

std::vector<int> X11Keymap::spare_keycodes() const {
  std::vector<int> spare;
  for (std::size_t i = _levels.size(); i-- > 0;) {
    if (_unmapped[i]) spare.push_back(_min_keycode + static_cast<int>(i));
  }
  return spare;
}

void X11KeymapChanges::watch(Display* display) {
  int opcode = 0;
  int event_base = 0;
  int error_base = 0;
  int major = XkbMajorVersion;
  int minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &opcode, &event_base, &error_base, &major, &minor)) return;
  _xkb_event_type = event_base;
  const unsigned int mask = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
  XkbSelectEvents(display, XkbUseCoreKbd, mask, mask);
}

bool X11KeymapChanges::is_change(XEvent& event) const {
  if (event.type == MappingNotify) {
    if (event.xmapping.request != MappingKeyboard) return false;
    XRefreshKeyboardMapping(&event.xmapping);
    return true;
  }
  if (_xkb_event_type == 0 || event.type != _xkb_event_type) return false;
  auto& xkb = reinterpret_cast<XkbEvent&>(event);
  if (xkb.any.xkb_type == XkbMapNotify) {
    XkbRefreshKeyboardMapping(&xkb.map);
    return true;
  }
  return xkb.any.xkb_type == XkbNewKeyboardNotify;
}

bool X11KeymapChanges::is_change_on_wire(const unsigned char* wire) const {
  // Byte 0: the event type (the top bit marks events sent by a client);
  // MappingNotify names what changed in byte 4, an XKB event its kind in byte 1.
  const int type = wire[0] & 0x7f;
  if (type == MappingNotify) return wire[4] == MappingKeyboard;
  if (_xkb_event_type == 0 || type != _xkb_event_type) return false;
  return wire[1] == XkbMapNotify || wire[1] == XkbNewKeyboardNotify;
}

}  // namespace quorvik::platform

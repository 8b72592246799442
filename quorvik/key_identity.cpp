#include "quorvik/key_identity.h"

#include <algorithm>

#include "quorvik/unicode.h"

namespace quorvik {

const std::vector<std::pair<std::string, MouseButton>> MOUSE_BUTTON_MAP = {
    {"MOUSE_LEFT", MouseButton::left()},     {"MOUSE_RIGHT", MouseButton::right()},
    {"MOUSE_MIDDLE", MouseButton::middle()}, {"MOUSE_4", MouseButton::x1()},
    {"MOUSE_5", MouseButton::x2()},
};

const std::vector<std::pair<std::string, std::string>> SPECIAL_KEY_NAMES = {
    {"F1", "f1"},
    {"F2", "f2"},
    {"F3", "f3"},
    {"F4", "f4"},
    {"F5", "f5"},
    {"F6", "f6"},
    {"F7", "f7"},
    {"F8", "f8"},
    {"F9", "f9"},
    {"F10", "f10"},
    {"F11", "f11"},
    {"F12", "f12"},
    {"F13", "f13"},
    {"F14", "f14"},
    {"F15", "f15"},
    {"F16", "f16"},
    {"F17", "f17"},
    {"F18", "f18"},
    {"F19", "f19"},
    {"F20", "f20"},
    {"F21", "f21"},
    {"F22", "f22"},
    {"F23", "f23"},
    {"F24", "f24"},
    {"SPACE", "space"},
    {"TAB", "tab"},
    {"ENTER", "enter"},
    {"SHIFT", "shift"},
    {"CTRL", "ctrl"},
    {"ALT", "alt"},
    {"BACKSPACE", "backspace"},
    {"DELETE", "delete"},
    {"INSERT", "insert"},
    {"HOME", "home"},
    {"END", "end"},
    {"PAGE_UP", "page_up"},
    {"PAGE_DOWN", "page_down"},
    {"UP", "up"},
    {"DOWN", "down"},
    {"LEFT", "left"},
    {"RIGHT", "right"},
    {"CAPS_LOCK", "caps_lock"},
    {"NUM_LOCK", "num_lock"},
    {"SCROLL_LOCK", "scroll_lock"},
    {"PAUSE", "pause"},
    {"PRINT_SCREEN", "print_screen"},
    {"NUMPAD_0", "numpad_0"},
    {"NUMPAD_1", "numpad_1"},
    {"NUMPAD_2", "numpad_2"},
    {"NUMPAD_3", "numpad_3"},
    {"NUMPAD_4", "numpad_4"},
    {"NUMPAD_5", "numpad_5"},
    {"NUMPAD_6", "numpad_6"},
    {"NUMPAD_7", "numpad_7"},
    {"NUMPAD_8", "numpad_8"},
    {"NUMPAD_9", "numpad_9"},
    {"NUMPAD_DECIMAL", "numpad_decimal"},
    {"NUMPAD_DIVIDE", "numpad_divide"},
    {"NUMPAD_MULTIPLY", "numpad_multiply"},
    {"NUMPAD_SUBTRACT", "numpad_subtract"},
    {"NUMPAD_ADD", "numpad_add"},
    {"NUMPAD_ENTER", "numpad_enter"},
    {"ESC", "esc"},
    {"ESCAPE", "esc"},
};

const std::vector<std::pair<std::string, std::string>> CHORD_MODIFIERS = {
    {"CTRL", "ctrl"},
    {"SHIFT", "shift"},
    {"ALT", "alt"},
};

std::string MouseButton::hook_name() const {
  switch (id) {
    case Id::left:
      return "left";
    case Id::right:
      return "right";
    case Id::middle:
      return "middle";
    case Id::x1:
      return "x1";
    case Id::x2:
      return "x2";
    case Id::other:
      break;
  }
  return "button" + std::to_string(code);
}

KeyIdentity KeyIdentity::special(std::string name) {
  KeyIdentity k;
  k._kind = Kind::special;
  k._name = std::move(name);
  return k;
}

KeyIdentity KeyIdentity::character(char32_t ch) {
  KeyIdentity k;
  k._kind = Kind::character;
  k._ch = ch;
  return k;
}

KeyIdentity KeyIdentity::mouse(MouseButton button) {
  KeyIdentity k;
  k._kind = Kind::mouse;
  k._button = button;
  return k;
}

std::optional<KeyIdentity> KeyIdentity::from_text(std::string_view utf8) {
  const auto cp = unicode::single_code_point(utf8);
  if (!cp) return std::nullopt;
  return character(*cp);
}

std::string KeyIdentity::text() const {
  switch (_kind) {
    case Kind::special:
      return _name;
    case Kind::character:
      return unicode::encode(_ch);
    case Kind::mouse:
      return _button.hook_name();
  }
  return {};
}

bool KeyIdentity::operator==(const KeyIdentity& o) const {
  if (_kind != o._kind) return false;
  switch (_kind) {
    case Kind::special:
      return _name == o._name;
    case Kind::character:
      return _ch == o._ch;
    case Kind::mouse:
      return _button == o._button;
  }
  return false;
}

std::optional<std::string> button_to_name(const MouseButton& button) {
  for (const auto& [name, b] : MOUSE_BUTTON_MAP) {
    if (b == button) return name;
  }
  return std::nullopt;
}

CapturedKey CapturedKey::from_keyboard_key(const KeyIdentity& key) {
  CapturedKey c;
  c.key = key;
  // A character key is named by its character upper-cased; anything else by
  // the hook's name for it, upper-cased.
  c.name = unicode::to_upper(key.text());
  return c;
}

CapturedKey CapturedKey::from_mouse_button(const MouseButton& button) {
  CapturedKey c;
  c.key = KeyIdentity::mouse(button);
  if (auto name = button_to_name(button)) {
    c.name = *name;
  } else {
    c.name = "MOUSE_" + unicode::to_upper(button.hook_name());
  }
  return c;
}

std::optional<CapturedKey> CapturedKey::from_name(std::string_view name) {
  const std::string upper = unicode::to_upper(name);
  for (const auto& [stored, button] : MOUSE_BUTTON_MAP) {
    if (stored == upper) return CapturedKey{KeyIdentity::mouse(button), upper};
  }
  for (const auto& [stored, special] : SPECIAL_KEY_NAMES) {
    if (stored == upper) return CapturedKey{KeyIdentity::special(special), upper};
  }
  if (const auto cp = unicode::single_code_point(name)) {
    const std::string lower = unicode::to_lower(name);
    const auto lower_cp = unicode::single_code_point(lower);
    // A character whose lower-case form is several characters keeps its own.
    return CapturedKey{KeyIdentity::character(lower_cp ? *lower_cp : *cp), upper};
  }
  return std::nullopt;
}

namespace {

// The key of a slot text without its modifiers: a name of the hotkey
// vocabulary (two characters or more: "F5", "enter", "MOUSE_LEFT"), else
// nothing. One character is the caller's: alone it stays as typed, after a
// modifier it names the physical key.
std::optional<KeyIdentity> named_key(std::string_view text) {
  if (unicode::single_code_point(text)) return std::nullopt;
  const auto named = CapturedKey::from_name(text);
  if (!named) return std::nullopt;
  return named->key;
}

}  // namespace

std::optional<KeyChord> parse_key_chord(std::string_view text) {
  KeyChord chord;
  if (const auto key = named_key(text)) {
    chord.key = *key;
    return chord;
  }
  std::string_view rest = text;
  // Each "word+" in front names a modifier; a "+" at the front of what is
  // left is the key itself ("+", "ctrl++").
  for (auto plus = rest.find('+'); plus != std::string_view::npos && plus != 0;
       plus = rest.find('+')) {
    const std::string word = unicode::to_upper(rest.substr(0, plus));
    const auto known = std::find_if(CHORD_MODIFIERS.begin(), CHORD_MODIFIERS.end(),
                                    [&](const auto& entry) { return entry.first == word; });
    if (known == CHORD_MODIFIERS.end()) return std::nullopt;
    const KeyIdentity modifier = KeyIdentity::special(known->second);
    if (std::find(chord.modifiers.begin(), chord.modifiers.end(), modifier) !=
        chord.modifiers.end()) {
      return std::nullopt;
    }
    chord.modifiers.push_back(modifier);
    rest = rest.substr(plus + 1);
  }
  if (chord.modifiers.empty()) {
    const auto key = KeyIdentity::from_text(text);
    if (!key) return std::nullopt;
    chord.key = *key;
    return chord;
  }
  if (const auto key = named_key(rest)) {
    // "ctrl+ctrl" names the modifier twice.
    if (std::find(chord.modifiers.begin(), chord.modifiers.end(), *key) != chord.modifiers.end()) {
      return std::nullopt;
    }
    chord.key = *key;
    return chord;
  }
  // With modifiers the character names the physical key, as a stored name
  // does: "shift+E" is Shift with the key of e.
  const auto cp = unicode::single_code_point(rest);
  if (!cp) return std::nullopt;
  const auto lower_cp = unicode::single_code_point(unicode::to_lower(rest));
  chord.key = KeyIdentity::character(lower_cp ? *lower_cp : *cp);
  return chord;
}

std::string slot_key_text(const CapturedKey& key) {
  if (key.key.kind() == KeyIdentity::Kind::character) return key.key.text();
  return key.name;
}

std::optional<CapturedKey> key_from_setting(const std::optional<std::string>& name) {
  if (!name || name->empty()) return std::nullopt;
  return CapturedKey::from_name(*name);
}

}  // namespace quorvik

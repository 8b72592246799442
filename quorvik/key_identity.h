#pragma once
// Key and mouse-button identities and their names.

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvik {

// A mouse button as the hook reports it and the synthesiser clicks it.
struct MouseButton {
  enum class Id { left, right, middle, x1, x2, other };
  Id id = Id::left;
  int code = 0;  // the platform's button number, only meaningful for Id::other

  static MouseButton left() { return {Id::left, 0}; }
  static MouseButton right() { return {Id::right, 0}; }
  static MouseButton middle() { return {Id::middle, 0}; }
  static MouseButton x1() { return {Id::x1, 0}; }
  static MouseButton x2() { return {Id::x2, 0}; }
  static MouseButton other(int code) { return {Id::other, code}; }

  // "left", "right", "middle", "x1", "x2", or "button<code>".
  std::string hook_name() const;

  bool operator==(const MouseButton& o) const {
    return id == o.id && (id != Id::other || code == o.code);
  }
};

// A keyboard key (special key by its lower-case symbolic name, or a character
// key by its unshifted character) or a mouse button.
class KeyIdentity {
 public:
  enum class Kind { special, character, mouse };

  KeyIdentity() = default;                       // the special key with an empty name; avoid
  static KeyIdentity special(std::string name);  // "f6", "page_up", ...
  static KeyIdentity character(char32_t ch);
  static KeyIdentity mouse(MouseButton button);
  // A character key from a UTF-8 text of exactly one code point, else nullopt.
  static std::optional<KeyIdentity> from_text(std::string_view utf8);

  Kind kind() const { return _kind; }
  bool is_mouse() const { return _kind == Kind::mouse; }
  const std::string& special_name() const { return _name; }  // Kind::special
  char32_t character() const { return _ch; }                 // Kind::character
  const MouseButton& button() const { return _button; }      // Kind::mouse

  // Symbolic name, the character as UTF-8, or the button's hook name.
  std::string text() const;

  bool operator==(const KeyIdentity& o) const;

 private:
  Kind _kind = Kind::special;
  std::string _name;
  char32_t _ch = 0;
  MouseButton _button{};
};

// The toggle binding's key when the settings name none that resolves.
inline constexpr const char* DEFAULT_TOGGLE_KEY_NAME = "F6";
// The chat key's when none is set: most games open their chat with Enter.
inline constexpr const char* DEFAULT_CHAT_KEY_NAME = "ENTER";

// A key or button with its display and storage name (upper case).
struct CapturedKey {
  KeyIdentity key;
  std::string name;

  static CapturedKey from_keyboard_key(const KeyIdentity& key);
  static CapturedKey from_mouse_button(const MouseButton& button);
  static std::optional<CapturedKey> from_name(std::string_view name);

  bool operator==(const CapturedKey&) const = default;
};

// What a key slot presses: a key, with the modifiers that go down before it
// and up after it ("ctrl+1": ctrl, then 1).
struct KeyChord {
  std::vector<KeyIdentity> modifiers;  // in the order they go down
  KeyIdentity key;

  bool operator==(const KeyChord&) const = default;
};

// The modifier words of a chord, each with its special key; a word matches
// in any case.
extern const std::vector<std::pair<std::string, std::string>> CHORD_MODIFIERS;

// A slot's key text: one character as typed ("a", "+", "E"); a key name of
// the hotkey vocabulary in any case ("F5", "enter", "PAGE_UP", "MOUSE_LEFT",
// "MOUSE_4"); or modifier words joined with "+" to one character or one such
// name ("ctrl+1", "Shift+e", "ctrl+shift+s", "ctrl++", "ctrl+F5",
// "shift+MOUSE_LEFT"), where a character is the key's own (lower case).
// Nullopt for any other text: an unknown or repeated modifier word, no key,
// or several characters that name no key.
std::optional<KeyChord> parse_key_chord(std::string_view text);

// How a captured key goes into a key slot: a character key as its own
// character ("a", "1": a slot's one character presses that very character,
// so the upper-case name would press Shift), anything else by its name
// ("F5", "MOUSE_LEFT", "PAGE_UP").
std::string slot_key_text(const CapturedKey& key);

// A key name from the settings: nullopt for an absent, empty or unknown name.
std::optional<CapturedKey> key_from_setting(const std::optional<std::string>& name);

// Stored name to button, in the order "MOUSE_LEFT", "MOUSE_RIGHT",
// "MOUSE_MIDDLE", "MOUSE_4", "MOUSE_5".
extern const std::vector<std::pair<std::string, MouseButton>> MOUSE_BUTTON_MAP;
// Button to stored name; the reverse of MOUSE_BUTTON_MAP.
std::optional<std::string> button_to_name(const MouseButton& button);
// The names that from_name knows for special keys, with their keys.
extern const std::vector<std::pair<std::string, std::string>> SPECIAL_KEY_NAMES;

}  // namespace quorvik

#pragma once
// Virtual-key codes and the program's key identities.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "quorvik/key_identity.h"

struct HKL__;

namespace quorvik::platform {

// The tag our own synthetic events carry in dwExtraInfo, so that our hook can
// tell them from the user's (and from other programs' synthetic input).
inline constexpr std::uintptr_t QUORVIK_INPUT_TAG = 0x51564B31;  // "QVK1"

// The virtual key of a special key's symbolic name ("f6", "page_up",
// "shift_r"), or nullopt for a name without one.
std::optional<std::uint16_t> vk_for_special(std::string_view name);

// The symbolic name of a virtual key that has one, or nullopt.
std::optional<std::string> special_for_vk(std::uint16_t vk);

// What the hook knows of a key besides its virtual key.
struct KeyFlags {
  bool extended = false;  // its scan code carries the E0 prefix
  bool scanned = false;   // it came with a scan code (a real key, or sent as one)
};

// The key identity of a virtual key as the hook reports it: a special key by
// its symbolic name; otherwise the character the key types without modifiers
// on the given layout, lower-cased; otherwise the special key "vk<code>".
// The flags tell the keypad from the keys it shares virtual keys with: Enter
// with the E0 prefix is keypad Enter, and a navigation key without it (a
// keypad digit with Num Lock off) the keypad key.
KeyIdentity key_for_vk(std::uint16_t vk, HKL__* layout, KeyFlags flags = {});

// Whether a special key's name goes out with KEYEVENTF_EXTENDEDKEY: the keys
// of is_extended_vk, and keypad Enter.
bool is_extended_special(std::string_view name);

// Keys whose scan code carries the E0 prefix (arrows, the navigation block,
// right Ctrl and Alt, ...): they must be sent with KEYEVENTF_EXTENDEDKEY.
bool is_extended_vk(std::uint16_t vk);

// The keyboard layout of the foreground window's thread (the layout the user
// types with), or the calling thread's when there is no foreground window.
HKL__* foreground_layout();

}  // namespace quorvik::platform

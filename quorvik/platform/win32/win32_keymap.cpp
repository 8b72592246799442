#include "quorvik/platform/win32/win32_keymap.h"

#include <windows.h>

#include <array>
#include <utility>

#include "quorvik/unicode.h"

namespace quorvik::platform {
namespace {

struct NamedVk {
  const char* name;
  std::uint16_t vk;
};

// One entry per name; the first entry of a virtual key gives its name.
// Left-hand modifiers keep the plain names ("shift") so that a binding made on
// either platform reads the same; right-hand ones are named by side.
constexpr std::array NAMED_VKS = {
    NamedVk{"space", VK_SPACE},
    NamedVk{"tab", VK_TAB},
    NamedVk{"enter", VK_RETURN},
    NamedVk{"shift", VK_LSHIFT},
    NamedVk{"shift_r", VK_RSHIFT},
    NamedVk{"ctrl", VK_LCONTROL},
    NamedVk{"ctrl_r", VK_RCONTROL},
    NamedVk{"alt", VK_LMENU},
    NamedVk{"alt_r", VK_RMENU},
    NamedVk{"cmd", VK_LWIN},
    NamedVk{"cmd_r", VK_RWIN},
    NamedVk{"menu", VK_APPS},
    NamedVk{"backspace", VK_BACK},
    NamedVk{"delete", VK_DELETE},
    NamedVk{"insert", VK_INSERT},
    NamedVk{"home", VK_HOME},
    NamedVk{"end", VK_END},
    NamedVk{"page_up", VK_PRIOR},
    NamedVk{"page_down", VK_NEXT},
    NamedVk{"up", VK_UP},
    NamedVk{"down", VK_DOWN},
    NamedVk{"left", VK_LEFT},
    NamedVk{"right", VK_RIGHT},
    NamedVk{"caps_lock", VK_CAPITAL},
    NamedVk{"num_lock", VK_NUMLOCK},
    NamedVk{"scroll_lock", VK_SCROLL},
    NamedVk{"pause", VK_PAUSE},
    NamedVk{"print_screen", VK_SNAPSHOT},
    NamedVk{"esc", VK_ESCAPE},
    NamedVk{"numpad_0", VK_NUMPAD0},
    NamedVk{"numpad_1", VK_NUMPAD1},
    NamedVk{"numpad_2", VK_NUMPAD2},
    NamedVk{"numpad_3", VK_NUMPAD3},
    NamedVk{"numpad_4", VK_NUMPAD4},
    NamedVk{"numpad_5", VK_NUMPAD5},
    NamedVk{"numpad_6", VK_NUMPAD6},
    NamedVk{"numpad_7", VK_NUMPAD7},
    NamedVk{"numpad_8", VK_NUMPAD8},
    NamedVk{"numpad_9", VK_NUMPAD9},
    NamedVk{"numpad_decimal", VK_DECIMAL},
    NamedVk{"numpad_divide", VK_DIVIDE},
    NamedVk{"numpad_multiply", VK_MULTIPLY},
    NamedVk{"numpad_subtract", VK_SUBTRACT},
    NamedVk{"numpad_add", VK_ADD},
    NamedVk{"media_play_pause", VK_MEDIA_PLAY_PAUSE},
    NamedVk{"media_next", VK_MEDIA_NEXT_TRACK},
    NamedVk{"media_previous", VK_MEDIA_PREV_TRACK},
    NamedVk{"media_stop", VK_MEDIA_STOP},
    NamedVk{"media_volume_up", VK_VOLUME_UP},
    NamedVk{"media_volume_down", VK_VOLUME_DOWN},
    NamedVk{"media_volume_mute", VK_VOLUME_MUTE},
};

// Keypad Enter is Enter with the E0 prefix; it has no virtual key of its own.
constexpr const char* NUMPAD_ENTER = "numpad_enter";

// With Num Lock off (or Shift held) the keypad's digit keys and its decimal
// key report the virtual keys of the navigation block, without the E0 prefix
// those keys carry.
constexpr std::array KEYPAD_NAVIGATION_VKS = {
    NamedVk{"numpad_0", VK_INSERT},       NamedVk{"numpad_1", VK_END},
    NamedVk{"numpad_2", VK_DOWN},         NamedVk{"numpad_3", VK_NEXT},
    NamedVk{"numpad_4", VK_LEFT},         NamedVk{"numpad_5", VK_CLEAR},
    NamedVk{"numpad_6", VK_RIGHT},        NamedVk{"numpad_7", VK_HOME},
    NamedVk{"numpad_8", VK_UP},           NamedVk{"numpad_9", VK_PRIOR},
    NamedVk{"numpad_decimal", VK_DELETE},
};

std::optional<std::string> keypad_name(std::uint16_t vk, KeyFlags flags) {
  if (vk == VK_RETURN) {
    if (flags.extended) return std::string(NUMPAD_ENTER);
    return std::nullopt;
  }
  // A virtual key sent without a scan code says nothing about which of the
  // two keys it was: it keeps its plain name.
  if (flags.extended || !flags.scanned) return std::nullopt;
  for (const auto& entry : KEYPAD_NAVIGATION_VKS) {
    if (vk == entry.vk) return std::string(entry.name);
  }
  return std::nullopt;
}

// The generic modifier codes, which some sources report instead of the
// sided ones.
std::uint16_t sided(std::uint16_t vk) {
  switch (vk) {
    case VK_SHIFT:
      return VK_LSHIFT;
    case VK_CONTROL:
      return VK_LCONTROL;
    case VK_MENU:
      return VK_LMENU;
    default:
      return vk;
  }
}

}  // namespace

std::optional<std::uint16_t> vk_for_special(std::string_view name) {
  if (name == NUMPAD_ENTER) return static_cast<std::uint16_t>(VK_RETURN);
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int number = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      number = number * 10 + (c - '0');
    }
    if (number >= 1 && number <= 24) return static_cast<std::uint16_t>(VK_F1 + number - 1);
    return std::nullopt;
  }
  for (const auto& entry : NAMED_VKS) {
    if (name == entry.name) return entry.vk;
  }
  return std::nullopt;
}

std::optional<std::string> special_for_vk(std::uint16_t vk) {
  vk = sided(vk);
  if (vk >= VK_F1 && vk <= VK_F24) return "f" + std::to_string(vk - VK_F1 + 1);
  for (const auto& entry : NAMED_VKS) {
    if (vk == entry.vk) return std::string(entry.name);
  }
  return std::nullopt;
}

bool is_extended_special(std::string_view name) {
  if (name == NUMPAD_ENTER) return true;
  const auto vk = vk_for_special(name);
  return vk && is_extended_vk(*vk);
}

KeyIdentity key_for_vk(std::uint16_t vk, HKL__* layout, KeyFlags flags) {
  if (auto name = keypad_name(vk, flags)) return KeyIdentity::special(std::move(*name));
  if (auto name = special_for_vk(vk)) return KeyIdentity::special(std::move(*name));
  // Bit 31 marks a dead key; the low word is still the character it types.
  const UINT mapped = MapVirtualKeyExW(vk, MAPVK_VK_TO_CHAR, layout) & 0xFFFFu;
  const bool surrogate = mapped >= 0xD800 && mapped <= 0xDFFF;
  if (mapped >= 0x20 && mapped != 0x7F && !surrogate) {
    const std::string lower = unicode::to_lower(unicode::encode(static_cast<char32_t>(mapped)));
    const auto ch = unicode::single_code_point(lower);
    return KeyIdentity::character(ch ? *ch : static_cast<char32_t>(mapped));
  }
  return KeyIdentity::special("vk" + std::to_string(vk));
}

bool is_extended_vk(std::uint16_t vk) {
  switch (vk) {
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_APPS:
    case VK_DIVIDE:
    case VK_NUMLOCK:
    case VK_SNAPSHOT:
    case VK_CANCEL:
    case VK_MEDIA_PLAY_PAUSE:
    case VK_MEDIA_NEXT_TRACK:
    case VK_MEDIA_PREV_TRACK:
    case VK_MEDIA_STOP:
    case VK_VOLUME_UP:
    case VK_VOLUME_DOWN:
    case VK_VOLUME_MUTE:
      return true;
    default:
      return false;
  }
}

HKL__* foreground_layout() {
  DWORD thread = 0;
  if (HWND foreground = GetForegroundWindow()) {
    thread = GetWindowThreadProcessId(foreground, nullptr);
  }
  return GetKeyboardLayout(thread);
}

}  // namespace quorvik::platform

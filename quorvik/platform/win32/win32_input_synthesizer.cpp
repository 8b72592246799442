#include "quorvik/platform/win32/win32_input_synthesizer.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "quorvik/platform/win32/win32_keymap.h"

namespace quorvik::platform {
namespace {

// The scan codes (set 1) of the keypad, the same on every layout. The
// layout's table may leave them out: under Wine a keypad digit maps to no
// scan code while Num Lock is off.
UINT keypad_scan_code(std::uint16_t vk) {
  static constexpr std::array<std::pair<std::uint16_t, UINT>, 15> SCANS = {{
      {VK_NUMPAD0, 0x52},
      {VK_NUMPAD1, 0x4F},
      {VK_NUMPAD2, 0x50},
      {VK_NUMPAD3, 0x51},
      {VK_NUMPAD4, 0x4B},
      {VK_NUMPAD5, 0x4C},
      {VK_NUMPAD6, 0x4D},
      {VK_NUMPAD7, 0x47},
      {VK_NUMPAD8, 0x48},
      {VK_NUMPAD9, 0x49},
      {VK_DECIMAL, 0x53},
      {VK_DIVIDE, 0xE035},
      {VK_MULTIPLY, 0x37},
      {VK_ADD, 0x4E},
      {VK_SUBTRACT, 0x4A},
  }};
  for (const auto& [keypad_vk, scan] : SCANS) {
    if (keypad_vk == vk) return scan;
  }
  return 0;
}

// `extended`: send it with the E0 prefix whatever the virtual key says
// (keypad Enter, which shares Enter's virtual key).
INPUT key_input(std::uint16_t vk, bool down, HKL layout, bool extended_key = false) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.dwExtraInfo = QUORVIK_INPUT_TAG;
  const DWORD up_flag = down ? 0 : KEYEVENTF_KEYUP;
  // Pause sends the E1 1D 45 sequence, which no single scan-code event can
  // carry; it goes out by its virtual key.
  UINT scan = 0;
  if (vk != VK_PAUSE) {
    scan = MapVirtualKeyExW(vk, MAPVK_VK_TO_VSC_EX, layout);
    if (scan == 0) scan = MapVirtualKeyExW(vk, MAPVK_VK_TO_VSC, layout);
    if (scan == 0) scan = keypad_scan_code(vk);
  }
  const bool extended = extended_key || is_extended_vk(vk) || (scan >> 8) == 0xE0;
  if (scan == 0 || (scan >> 8) == 0xE1) {
    in.ki.wVk = vk;
    in.ki.dwFlags = up_flag | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return in;
  }
  in.ki.wScan = static_cast<WORD>(scan & 0xFF);
  // Windows ignores wVk beside KEYEVENTF_SCANCODE; Wine needs it to make the
  // key type anything.
  in.ki.wVk = vk;
  in.ki.dwFlags = KEYEVENTF_SCANCODE | up_flag | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
  return in;
}

std::optional<INPUT> mouse_input(const MouseButton& button, bool down) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwExtraInfo = QUORVIK_INPUT_TAG;
  switch (button.id) {
    case MouseButton::Id::left:
      in.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
      break;
    case MouseButton::Id::right:
      in.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
      break;
    case MouseButton::Id::middle:
      in.mi.dwFlags = down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
      break;
    case MouseButton::Id::x1:
    case MouseButton::Id::x2:
      in.mi.dwFlags = down ? MOUSEEVENTF_XDOWN : MOUSEEVENTF_XUP;
      in.mi.mouseData = button.id == MouseButton::Id::x1 ? XBUTTON1 : XBUTTON2;
      break;
    case MouseButton::Id::other:
      return std::nullopt;  // Windows has no sixth button to send
  }
  return in;
}

constexpr DWORD MOUSE_DOWNS =
    MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_MIDDLEDOWN | MOUSEEVENTF_XDOWN;

bool is_down(const INPUT& in) {
  if (in.type == INPUT_KEYBOARD) return (in.ki.dwFlags & KEYEVENTF_KEYUP) == 0;
  return (in.mi.dwFlags & MOUSE_DOWNS) != 0;
}

// The event that releases what `down` pressed.
INPUT release_of(const INPUT& down) {
  INPUT up = down;
  if (up.type == INPUT_KEYBOARD) {
    up.ki.dwFlags |= KEYEVENTF_KEYUP;
  } else {
    // Each *UP flag is the matching *DOWN flag shifted left by one.
    up.mi.dwFlags = (down.mi.dwFlags & MOUSE_DOWNS) << 1;
  }
  return up;
}

bool same_input(const INPUT& a, const INPUT& b) {
  if (a.type != b.type) return false;
  if (a.type == INPUT_KEYBOARD) {
    return a.ki.wVk == b.ki.wVk && a.ki.wScan == b.ki.wScan && a.ki.dwFlags == b.ki.dwFlags;
  }
  return a.mi.dwFlags == b.mi.dwFlags && a.mi.mouseData == b.mi.mouseData;
}

}  // namespace

SendInputSynthesizer::SendInputSynthesizer()
    : SendInputSynthesizer(
          [](unsigned count, INPUT* inputs) {
            return static_cast<unsigned>(SendInput(count, inputs, sizeof(INPUT)));
          },
          [] { return foreground_layout(); }) {}

struct SendInputSynthesizer::HeldKey {
  KeyIdentity key;
  INPUT down;
};

SendInputSynthesizer::SendInputSynthesizer(SendFn send, LayoutFn layout)
    : _send(std::move(send)), _layout(std::move(layout)) {}

SendInputSynthesizer::~SendInputSynthesizer() = default;

void SendInputSynthesizer::_remember_held(const KeyIdentity& key, const INPUT& down) {
  const std::lock_guard lock(_held_mutex);
  for (auto& held : _held) {
    if (held.key == key) {
      held.down = down;
      return;
    }
  }
  _held.push_back({key, down});
}

std::optional<SendInputSynthesizer::HeldKey> SendInputSynthesizer::_take_held(
    const KeyIdentity& key) {
  const std::lock_guard lock(_held_mutex);
  for (auto it = _held.begin(); it != _held.end(); ++it) {
    if (it->key == key) {
      HeldKey held = *it;
      _held.erase(it);
      return held;
    }
  }
  return std::nullopt;
}

bool SendInputSynthesizer::_holds_vk(std::uint16_t vk) {
  const std::lock_guard lock(_held_mutex);
  return std::any_of(_held.begin(), _held.end(),
                     [vk](const HeldKey& held) { return held.down.ki.wVk == vk; });
}

namespace {

// Sends the batch; on a short insert releases every down that went in
// without its up, and answers false.
bool send_all(const SendInputSynthesizer::SendFn& send, std::vector<INPUT>& events) {
  if (events.empty()) return false;
  const unsigned count = static_cast<unsigned>(events.size());
  const unsigned inserted = send(count, events.data());
  if (inserted >= count) return true;
  std::vector<INPUT> undo;
  for (unsigned i = 0; i < inserted && i < count; ++i) {
    if (!is_down(events[i])) continue;
    const INPUT up = release_of(events[i]);
    bool released = false;
    for (unsigned j = i + 1; j < inserted; ++j) released = released || same_input(events[j], up);
    if (!released) undo.insert(undo.begin(), up);  // release in reverse order
  }
  if (!undo.empty()) send(static_cast<unsigned>(undo.size()), undo.data());
  return false;
}

}  // namespace

bool SendInputSynthesizer::_key_event(const KeyIdentity& key, bool down) {
  std::vector<INPUT> events;
  if (!down && key.kind() != KeyIdentity::Kind::mouse) {
    // The very key the press sent, not the one the layout names now.
    if (const auto held = _take_held(key)) {
      events.push_back(release_of(held->down));
      return send_all(_send, events);
    }
  }
  std::size_t main_event = 0;  // the key's own down among the events
  switch (key.kind()) {
    case KeyIdentity::Kind::mouse: {
      const auto in = mouse_input(key.button(), down);
      if (!in) return false;
      events.push_back(*in);
      break;
    }
    case KeyIdentity::Kind::special: {
      const auto vk = vk_for_special(key.special_name());
      if (!vk) return false;
      events.push_back(key_input(*vk, down, _layout(), is_extended_special(key.special_name())));
      break;
    }
    case KeyIdentity::Kind::character: {
      const char32_t ch = key.character();
      if (ch == 0 || ch > 0xFFFF) return false;  // no single key types it
      const HKL layout = _layout();
      const SHORT scan = VkKeyScanExW(static_cast<WCHAR>(ch), layout);
      if (LOBYTE(scan) == 0xFF && HIBYTE(scan) == 0xFF) return false;
      const auto vk = static_cast<std::uint16_t>(LOBYTE(scan));
      const BYTE shift_state = HIBYTE(scan);
      if (!down) {
        events.push_back(key_input(vk, false, layout));
        break;
      }
      // The modifiers the layout needs are held only around the key-down, so
      // that a held character key does not keep Shift down. One we hold
      // already (a chord's Shift) stays as it is: its owner releases it.
      std::vector<std::uint16_t> modifiers;
      for (const auto& [bit, modifier] :
           {std::pair{1, VK_LSHIFT}, std::pair{2, VK_LCONTROL}, std::pair{4, VK_LMENU}}) {
        if ((shift_state & bit) != 0 && !_holds_vk(static_cast<std::uint16_t>(modifier))) {
          modifiers.push_back(static_cast<std::uint16_t>(modifier));
        }
      }
      for (auto m : modifiers) events.push_back(key_input(m, true, layout));
      main_event = events.size();
      events.push_back(key_input(vk, true, layout));
      for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
        events.push_back(key_input(*it, false, layout));
      }
      break;
    }
  }
  // The last look at the window in front, after every lookup above: a
  // press goes to whatever has the focus when SendInput hands it over.
  if (down && !_send_allowed()) return false;
  const bool sent = send_all(_send, events);
  if (sent && down && key.kind() != KeyIdentity::Kind::mouse) {
    _remember_held(key, events[main_event]);
  }
  return sent;
}

bool SendInputSynthesizer::press(const KeyIdentity& key) { return _key_event(key, true); }

bool SendInputSynthesizer::release(const KeyIdentity& key) { return _key_event(key, false); }

bool SendInputSynthesizer::key_is_down(const KeyIdentity& key) {
  if (key.kind() != KeyIdentity::Kind::special) return false;
  const std::string& name = key.special_name();
  std::optional<std::uint16_t> vk;
  if (name == "ctrl") {
    vk = VK_CONTROL;
  } else if (name == "shift") {
    vk = VK_SHIFT;
  } else if (name == "alt") {
    vk = VK_MENU;
  } else {
    vk = vk_for_special(name);
  }
  if (!vk) return false;
  // The high bit: down now.
  return (static_cast<unsigned short>(GetAsyncKeyState(*vk)) & 0x8000U) != 0;
}

bool SendInputSynthesizer::click(const MouseButton& button) {
  const auto down = mouse_input(button, true);
  if (!down) return false;
  std::vector<INPUT> events{*down, release_of(*down)};
  if (!_send_allowed()) return false;
  return send_all(_send, events);
}

}  // namespace quorvik::platform

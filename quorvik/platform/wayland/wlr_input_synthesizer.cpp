#include "quorvik/platform/wayland/wlr_input_synthesizer.h"

#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cstdint>

#include "quorvik/logging.h"
#include "quorvik/platform/wayland/wlr_session.h"

namespace quorvik::platform {
namespace {

auto logger() { return quorvik::logging::get("quorvik.platform.wayland"); }

constexpr int EVDEV_OFFSET = 8;  // an XKB keycode is the evdev code + 8

// linux/input-event-codes.h
constexpr std::uint32_t BTN_LEFT_CODE = 0x110;
constexpr std::uint32_t BTN_RIGHT_CODE = 0x111;
constexpr std::uint32_t BTN_MIDDLE_CODE = 0x112;
constexpr std::uint32_t BTN_SIDE_CODE = 0x113;
constexpr std::uint32_t BTN_EXTRA_CODE = 0x114;

struct ButtonCodes {
  std::uint32_t evdev;
  int x11;  // the button's number when it comes back through XWayland
};

std::optional<ButtonCodes> button_codes(const MouseButton& button) {
  switch (button.id) {
    case MouseButton::Id::left:
      return ButtonCodes{BTN_LEFT_CODE, 1};
    case MouseButton::Id::right:
      return ButtonCodes{BTN_RIGHT_CODE, 3};
    case MouseButton::Id::middle:
      return ButtonCodes{BTN_MIDDLE_CODE, 2};
    case MouseButton::Id::x1:
      return ButtonCodes{BTN_SIDE_CODE, 8};
    case MouseButton::Id::x2:
      return ButtonCodes{BTN_EXTRA_CODE, 9};
    case MouseButton::Id::other:
      return std::nullopt;
  }
  return std::nullopt;
}

// The first two levels of the first layout, as the X11 keymap reads them.
X11Keymap keymap_of(xkb_keymap* keymap) {
  const xkb_keycode_t min = xkb_keymap_min_keycode(keymap);
  const xkb_keycode_t max = xkb_keymap_max_keycode(keymap);
  std::vector<KeySym> syms;
  for (xkb_keycode_t code = min; code <= max; ++code) {
    for (xkb_level_index_t level = 0; level < 2; ++level) {
      const xkb_keysym_t* level_syms = nullptr;
      const int count = xkb_keymap_key_get_syms_by_level(keymap, code, 0, level, &level_syms);
      syms.push_back(count > 0 ? level_syms[0] : XKB_KEY_NoSymbol);
    }
  }
  return X11Keymap::from_keysyms(static_cast<int>(min), static_cast<int>(max - min + 1), 2,
                                 syms.data());
}

}  // namespace

WlrInputSynthesizer::WlrInputSynthesizer(std::shared_ptr<WlrSession> session,
                                         std::shared_ptr<SentInputLedger> ledger)
    : _session(std::move(session)), _ledger(std::move(ledger)) {
  _context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (_context != nullptr) {
    _xkb_keymap =
        xkb_keymap_new_from_string(_context, _session->keymap_text().c_str(),
                                   XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
  }
  if (_xkb_keymap == nullptr) {
    if (_context != nullptr) xkb_context_unref(_context);
    throw PlatformError("The session's keymap does not compile");
  }
  _state = xkb_state_new(_xkb_keymap);
  _keymap = keymap_of(_xkb_keymap);
  if (auto shift = _keymap.stroke(KeyIdentity::special("shift"))) _shift_keycode = shift->keycode;
}

WlrInputSynthesizer::~WlrInputSynthesizer() {
  xkb_state_unref(_state);
  xkb_keymap_unref(_xkb_keymap);
  xkb_context_unref(_context);
}

bool WlrInputSynthesizer::_key(int keycode, bool down) {
  if (_ledger) {
    _ledger->record({down ? SentInput::Kind::key_press : SentInput::Kind::key_release, keycode});
  }
  if (!_session->send_key(static_cast<std::uint32_t>(keycode - EVDEV_OFFSET), down)) return false;
  const xkb_state_component changed = xkb_state_update_key(
      _state, static_cast<xkb_keycode_t>(keycode), down ? XKB_KEY_DOWN : XKB_KEY_UP);
  if (changed == 0) return true;
  return _session->send_modifiers(xkb_state_serialize_mods(_state, XKB_STATE_MODS_DEPRESSED),
                                  xkb_state_serialize_mods(_state, XKB_STATE_MODS_LATCHED),
                                  xkb_state_serialize_mods(_state, XKB_STATE_MODS_LOCKED),
                                  xkb_state_serialize_layout(_state, XKB_STATE_LAYOUT_EFFECTIVE));
}

bool WlrInputSynthesizer::_button(const MouseButton& button, bool down) {
  const auto codes = button_codes(button);
  if (!codes) return false;
  if (down && !_send_allowed()) return false;
  if (_ledger) {
    _ledger->record(
        {down ? SentInput::Kind::button_press : SentInput::Kind::button_release, codes->x11});
  }
  return _session->send_button(codes->evdev, down);
}

bool WlrInputSynthesizer::press(const KeyIdentity& key) {
  if (key.is_mouse()) return _button(key.button(), true);
  const std::lock_guard lock(_mutex);
  const std::optional<KeyStroke> stroke = _keymap.stroke(key);
  if (!stroke) {
    logger()->warn("No key of the session's keymap gives {}", key.text());
    return false;
  }
  if (!_send_allowed()) return false;
  const bool shift_down =
      xkb_state_mod_name_is_active(_state, XKB_MOD_NAME_SHIFT, XKB_STATE_MODS_DEPRESSED) > 0;
  if (stroke->shift && !shift_down && _shift_keycode != 0) {
    if (!_key(_shift_keycode, true)) return false;
    _shifted.push_back(stroke->keycode);
  }
  return _key(stroke->keycode, true);
}

bool WlrInputSynthesizer::release(const KeyIdentity& key) {
  if (key.is_mouse()) return _button(key.button(), false);
  const std::lock_guard lock(_mutex);
  const std::optional<KeyStroke> stroke = _keymap.stroke(key);
  if (!stroke) return false;
  bool ok = _key(stroke->keycode, false);
  const auto shifted = std::find(_shifted.begin(), _shifted.end(), stroke->keycode);
  if (shifted != _shifted.end()) {
    _shifted.erase(shifted);
    ok = _key(_shift_keycode, false) && ok;
  }
  return ok;
}

bool WlrInputSynthesizer::click(const MouseButton& button) {
  return _button(button, true) && _button(button, false);
}

}  // namespace quorvik::platform

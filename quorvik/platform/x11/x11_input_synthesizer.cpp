#include "quorvik/platform/x11/x11_input_synthesizer.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <xkbcommon/xkbcommon.h>

#include "quorvik/logging.h"
#include "quorvik/platform/x11/x11_error_trap.h"

// Xlib's own send, which extension libraries (XTest among them) use. Its
// header, Xlibint.h, defines min and max as macros, so it is declared here.
// NOLINTNEXTLINE(readability-identifier-naming): Xlib names it
extern "C" void _XSend(Display* display, const char* data, long size);

namespace quorvik::platform {

namespace {

std::string held_key_name(const KeyIdentity& key) {
  return (key.kind() == KeyIdentity::Kind::character ? "c:" : "s:") + key.text();
}

}  // namespace

int x11_button_number(const MouseButton& button) {
  switch (button.id) {
    case MouseButton::Id::left:
      return 1;
    case MouseButton::Id::middle:
      return 2;
    case MouseButton::Id::right:
      return 3;
    case MouseButton::Id::x1:
      return 8;
    case MouseButton::Id::x2:
      return 9;
    case MouseButton::Id::other:
      return button.code;
  }
  return 0;
}

X11InputSynthesizer::X11InputSynthesizer(std::shared_ptr<SentInputLedger> ledger,
                                         std::string display_name)
    : _ledger(std::move(ledger)), _display_name(std::move(display_name)) {}

X11InputSynthesizer::~X11InputSynthesizer() {
  const std::lock_guard lock(_mutex);
  if (_display == nullptr) return;
  if (!x11_display_lost(_display)) {
    // No key of ours stays down after we are gone, and no keycode stays lent.
    for (const auto& [name, stroke] : _held) _send_key(stroke.keycode, false);
    for (const auto& [character, keycode] : _lent) {
      KeySym none[2] = {NoSymbol, NoSymbol};
      XChangeKeyboardMapping(_display, keycode, 2, none, 1);
    }
    XSync(_display, False);
  }
  _held.clear();
  _lent.clear();
  close_x11_display(_display);
}

bool X11InputSynthesizer::_connect() {
  if (_display != nullptr && x11_display_lost(_display)) {
    // The server went away; try a fresh connection (a restarted session).
    close_x11_display(_display);
    _display = nullptr;
    _held.clear();
    _lent.clear();
  }
  if (_display != nullptr) return true;
  _display = XOpenDisplay(_display_name.empty() ? nullptr : _display_name.c_str());
  if (_display == nullptr) return false;
  register_x11_display(_display);
  int event_base = 0;
  int error_base = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(_display, &event_base, &error_base, &major, &minor)) {
    quorvik::logging::get("quorvik.platform.x11")
        ->warn("The X server offers no XTest extension; keys cannot be sent");
    close_x11_display(_display);
    _display = nullptr;
    return false;
  }
  // Our events must not wait for a grab of another client to end.
  XTestGrabControl(_display, True);
  _keymap_changes.watch(_display);
  _caps_lock = false;
  if (_keymap_changes.xkb_event_type() != 0) {
    XkbSelectEventDetails(_display, XkbUseCoreKbd, XkbStateNotify, XkbModifierLockMask,
                          XkbModifierLockMask);
    XkbStateRec state{};
    if (XkbGetState(_display, XkbUseCoreKbd, &state) == Success) {
      _caps_lock = (state.locked_mods & LockMask) != 0;
    }
  }
  _keymap = X11Keymap::load(_display);
  const auto shift = _keymap.stroke_for_keysym(XK_Shift_L);
  _shift_keycode = shift ? shift->keycode : 0;
  _asked_server = true;
  return true;
}

bool X11InputSynthesizer::_notices_may_wait() {
  // Xlib's look for events reads the socket twice when nothing came (once
  // more for the replies of the XTest requests, which have none), before
  // every press. A poll that returns at once answers with one system call.
  // Replies that Xlib waited for may have brought notices along into its
  // queue, which no poll sees: after such a request, look the full way.
  if (_asked_server) {
    _asked_server = false;
    return true;
  }
  pollfd fd{ConnectionNumber(_display), POLLIN, 0};
  return poll(&fd, 1, 0) != 0;  // an error too: Xlib's read then finds it
}

void X11InputSynthesizer::_follow_mapping_changes() {
  if (!_notices_may_wait()) return;
  // This connection asks for no events but the mapping notices, so reading
  // them all never takes anything from anyone.
  bool changed = false;
  while (XEventsQueued(_display, QueuedAfterReading) > 0) {
    XEvent event;
    XNextEvent(_display, &event);
    if (_keymap_changes.is_change(event)) {
      changed = true;
    } else if (event.type == _keymap_changes.xkb_event_type() &&
               reinterpret_cast<const XkbAnyEvent&>(event).xkb_type == XkbStateNotify) {
      _caps_lock =
          (reinterpret_cast<const XkbStateNotifyEvent&>(event).locked_mods & LockMask) != 0;
    }
  }
  if (changed) {
    _asked_server = true;
    _keymap = X11Keymap::load(_display);
    const auto shift = _keymap.stroke_for_keysym(XK_Shift_L);
    _shift_keycode = shift ? shift->keycode : 0;
  }
}

void X11InputSynthesizer::_queue_key(int keycode, bool down) {
  if (_ledger) {
    _ledger->record({down ? SentInput::Kind::key_press : SentInput::Kind::key_release, keycode});
  }
  XTestFakeKeyEvent(_display, static_cast<unsigned int>(keycode), down ? True : False, CurrentTime);
}

void X11InputSynthesizer::_queue_button(int number, bool down) {
  if (_ledger) {
    _ledger->record(
        {down ? SentInput::Kind::button_press : SentInput::Kind::button_release, number});
  }
  XTestFakeButtonEvent(_display, static_cast<unsigned int>(number), down ? True : False,
                       CurrentTime);
}

bool X11InputSynthesizer::_flush() {
  // Sends what is queued. XFlush would then read the socket for events (two
  // system calls that find nothing, at every press); the look before the
  // next press reads them.
  _XSend(_display, nullptr, 0);
  return !x11_display_lost(_display);
}

bool X11InputSynthesizer::_send_key(int keycode, bool down) {
  _queue_key(keycode, down);
  return _flush();
}

bool X11InputSynthesizer::press(const KeyIdentity& key) {
  if (key.is_mouse()) {
    const int number = x11_button_number(key.button());
    if (number <= 0) return false;
    const std::lock_guard lock(_mutex);
    if (!_connect() || !_send_allowed()) return false;
    _queue_button(number, true);
    return _flush();
  }
  return _press_key(key);
}

bool X11InputSynthesizer::release(const KeyIdentity& key) {
  if (key.is_mouse()) {
    const int number = x11_button_number(key.button());
    if (number <= 0) return false;
    const std::lock_guard lock(_mutex);
    if (!_connect()) return false;
    _queue_button(number, false);
    return _flush();
  }
  return _release_key(key);
}

bool X11InputSynthesizer::click(const MouseButton& button) {
  const int number = x11_button_number(button);
  if (number <= 0) return false;
  const std::lock_guard lock(_mutex);
  if (!_connect() || !_send_allowed()) return false;
  _queue_button(number, true);
  _queue_button(number, false);
  return _flush();
}

InputSynthesizer::TapResult X11InputSynthesizer::tap(const KeyIdentity& key) {
  TapResult result;
  if (key.is_mouse()) {
    const int number = x11_button_number(key.button());
    if (number <= 0) return result;
    const std::lock_guard lock(_mutex);
    if (!_connect() || !_send_allowed()) return result;
    _queue_button(number, true);
    _queue_button(number, false);
    result.pressed = result.released = _flush();
    return result;
  }
  const std::lock_guard lock(_mutex);
  if (!_connect()) return result;
  _follow_mapping_changes();
  bool pressed = false;
  bool released = false;
  if (_held.count(held_key_name(key)) != 0) {
    // Down already (pressed by press()): once more, then up for good.
    pressed = _queue_press_locked(key);
    released = pressed && _queue_release_locked(key);
  } else if (const auto stroke = _stroke_for_press(key)) {
    // The common case: down and up at once, nothing to remember.
    pressed = _queue_stroke_down(*stroke);
    if (pressed) _queue_key(stroke->keycode, false);
    released = pressed;
  }
  const bool sent = _flush();
  result.pressed = pressed && sent;
  result.released = released && sent;
  return result;
}

std::optional<KeyStroke> X11InputSynthesizer::_lend_keycode(char32_t character) {
  if (const auto it = _lent.find(character); it != _lent.end()) return KeyStroke{it->second, false};
  const xkb_keysym_t sym = xkb_utf32_to_keysym(static_cast<uint32_t>(character));
  if (sym == XKB_KEY_NoSymbol) return std::nullopt;
  int keycode = 0;
  for (int spare : _keymap.spare_keycodes()) {
    bool taken = false;
    for (const auto& [c, k] : _lent) taken = taken || k == spare;
    if (!taken) {
      keycode = spare;
      break;
    }
  }
  if (keycode == 0 && !_lent.empty()) {
    // All spare keycodes are lent: take one back that no held key uses.
    for (auto it = _lent.begin(); it != _lent.end(); ++it) {
      bool held = false;
      for (const auto& [name, stroke] : _held) held = held || stroke.keycode == it->second;
      if (!held) {
        keycode = it->second;
        _lent.erase(it);
        break;
      }
    }
  }
  if (keycode == 0) return std::nullopt;
  X11ErrorTrap trap;
  KeySym syms[2] = {sym, sym};
  XChangeKeyboardMapping(_display, keycode, 2, syms, 1);
  XSync(_display, False);
  _asked_server = true;
  if (trap.failed()) return std::nullopt;
  _lent[character] = keycode;
  return KeyStroke{keycode, false};
}

bool X11InputSynthesizer::_press_key(const KeyIdentity& key) {
  const std::lock_guard lock(_mutex);
  if (!_connect()) return false;
  _follow_mapping_changes();
  const bool queued = _queue_press_locked(key);
  return _flush() && queued;
}

bool X11InputSynthesizer::_queue_press_locked(const KeyIdentity& key) {
  const std::string name = held_key_name(key);
  if (const auto it = _held.find(name); it != _held.end()) {
    // Pressed again while down: the same key once more, as auto-repeat would.
    if (!_send_allowed()) return false;
    _queue_key(it->second.keycode, true);
    return true;
  }
  const std::optional<KeyStroke> stroke = _stroke_for_press(key);
  if (!stroke || !_queue_stroke_down(*stroke)) return false;
  _held[name] = *stroke;
  return true;
}

std::optional<KeyStroke> X11InputSynthesizer::_stroke_for_press(const KeyIdentity& key) {
  std::optional<KeyStroke> stroke = _keymap.stroke(key);
  if (!stroke && key.kind() == KeyIdentity::Kind::character) {
    // No key of the layout makes this character: lend it a keycode that has
    // no keysym, as xdotool does.
    stroke = _lend_keycode(key.character());
  }
  if (!stroke) return std::nullopt;
  if (_caps_lock && stroke->alphabetic && key.kind() == KeyIdentity::Kind::character) {
    stroke->shift = !stroke->shift;
  }
  return stroke;
}

bool X11InputSynthesizer::_queue_stroke_down(const KeyStroke& stroke) {
  // The last look at the window in front, after the keymap lookups.
  if (!_send_allowed()) return false;
  if (stroke.shift) {
    if (_shift_keycode == 0) return false;
    _queue_key(_shift_keycode, true);
  }
  _queue_key(stroke.keycode, true);
  // Shift is needed only when the key goes down: the window reads the
  // character then. Lifting it at once keeps a long hold from shifting
  // whatever else the user types.
  if (stroke.shift) _queue_key(_shift_keycode, false);
  return true;
}

bool X11InputSynthesizer::_release_key(const KeyIdentity& key) {
  const std::lock_guard lock(_mutex);
  if (!_connect()) return false;
  _follow_mapping_changes();
  const bool queued = _queue_release_locked(key);
  return _flush() && queued;
}

bool X11InputSynthesizer::_queue_release_locked(const KeyIdentity& key) {
  const std::string name = held_key_name(key);
  std::optional<KeyStroke> stroke;
  if (const auto it = _held.find(name); it != _held.end()) {
    stroke = it->second;
    _held.erase(it);
  } else {
    stroke = _keymap.stroke(key);
    if (!stroke && key.kind() == KeyIdentity::Kind::character) {
      if (const auto it = _lent.find(key.character()); it != _lent.end()) {
        stroke = KeyStroke{it->second, false};
      }
    }
  }
  if (!stroke) return false;
  _queue_key(stroke->keycode, false);
  return true;
}

bool X11InputSynthesizer::key_is_down(const KeyIdentity& key) {
  if (key.kind() != KeyIdentity::Kind::special) return false;
  const std::lock_guard lock(_mutex);
  if (!_connect()) return false;
  char keys[32] = {};
  XQueryKeymap(_display, keys);
  _asked_server = true;
  if (x11_display_lost(_display)) return false;
  for (const KeySym sym : keysyms_for_special(key.special_name())) {
    const unsigned code = XKeysymToKeycode(_display, sym);
    if (code != 0 && code < 256 &&
        (static_cast<unsigned char>(keys[code / 8]) >> (code % 8)) & 1U) {
      return true;
    }
  }
  return false;
}

bool X11InputSynthesizer::sync() {
  const std::lock_guard lock(_mutex);
  if (!_connect()) return false;
  XSync(_display, False);
  _asked_server = true;
  return !x11_display_lost(_display);
}

}  // namespace quorvik::platform

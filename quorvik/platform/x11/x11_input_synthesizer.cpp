#include "quorvik/platform/x11/x11_input_synthesizer.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include "quorvik/logging.h"
#include "quorvik/platform/x11/x11_error_trap.h"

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
    : ledger_(std::move(ledger)), display_name_(std::move(display_name)) {}

X11InputSynthesizer::~X11InputSynthesizer() {
  const std::lock_guard lock(mutex_);
  if (display_ == nullptr) return;
  if (!x11_display_lost(display_)) {
    // No key of ours stays down after we are gone, and no keycode stays lent.
    for (const auto& [name, stroke] : held_) send_key(stroke.keycode, false);
    for (const auto& [character, keycode] : lent_) {
      KeySym none[2] = {NoSymbol, NoSymbol};
      XChangeKeyboardMapping(display_, keycode, 2, none, 1);
    }
    XSync(display_, False);
  }
  held_.clear();
  lent_.clear();
  close_x11_display(display_);
}

bool X11InputSynthesizer::connect() {
  if (display_ != nullptr && x11_display_lost(display_)) {
    // The server went away; try a fresh connection (a restarted session).
    close_x11_display(display_);
    display_ = nullptr;
    held_.clear();
    lent_.clear();
  }
  if (display_ != nullptr) return true;
  display_ = XOpenDisplay(display_name_.empty() ? nullptr : display_name_.c_str());
  if (display_ == nullptr) return false;
  register_x11_display(display_);
  int event_base = 0;
  int error_base = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor)) {
    quorvik::logging::get("quorvik.platform.x11")
        ->warn("The X server offers no XTest extension; keys cannot be sent");
    close_x11_display(display_);
    display_ = nullptr;
    return false;
  }
  // Our events must not wait for a grab of another client to end.
  XTestGrabControl(display_, True);
  keymap_changes_.watch(display_);
  caps_lock_ = false;
  if (keymap_changes_.xkb_event_type() != 0) {
    XkbSelectEventDetails(display_, XkbUseCoreKbd, XkbStateNotify, XkbModifierLockMask,
                          XkbModifierLockMask);
    XkbStateRec state{};
    if (XkbGetState(display_, XkbUseCoreKbd, &state) == Success) {
      caps_lock_ = (state.locked_mods & LockMask) != 0;
    }
  }
  keymap_ = X11Keymap::load(display_);
  const auto shift = keymap_.stroke_for_keysym(XK_Shift_L);
  shift_keycode_ = shift ? shift->keycode : 0;
  return true;
}

void X11InputSynthesizer::follow_mapping_changes() {
  // This connection asks for no events but the mapping notices, so reading
  // them all never takes anything from anyone.
  bool changed = false;
  while (XEventsQueued(display_, QueuedAfterReading) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (keymap_changes_.is_change(event)) {
      changed = true;
    } else if (event.type == keymap_changes_.xkb_event_type() &&
               reinterpret_cast<const XkbAnyEvent&>(event).xkb_type == XkbStateNotify) {
      caps_lock_ =
          (reinterpret_cast<const XkbStateNotifyEvent&>(event).locked_mods & LockMask) != 0;
    }
  }
  if (changed) {
    keymap_ = X11Keymap::load(display_);
    const auto shift = keymap_.stroke_for_keysym(XK_Shift_L);
    shift_keycode_ = shift ? shift->keycode : 0;
  }
}

void X11InputSynthesizer::queue_key(int keycode, bool down) {
  if (ledger_) {
    ledger_->record({down ? SentInput::Kind::key_press : SentInput::Kind::key_release, keycode});
  }
  XTestFakeKeyEvent(display_, static_cast<unsigned int>(keycode), down ? True : False, CurrentTime);
}

void X11InputSynthesizer::queue_button(int number, bool down) {
  if (ledger_) {
    ledger_->record(
        {down ? SentInput::Kind::button_press : SentInput::Kind::button_release, number});
  }
  XTestFakeButtonEvent(display_, static_cast<unsigned int>(number), down ? True : False,
                       CurrentTime);
}

bool X11InputSynthesizer::flush() {
  XFlush(display_);
  return !x11_display_lost(display_);
}

bool X11InputSynthesizer::send_key(int keycode, bool down) {
  queue_key(keycode, down);
  return flush();
}

bool X11InputSynthesizer::press(const KeyIdentity& key) {
  if (key.is_mouse()) {
    const int number = x11_button_number(key.button());
    if (number <= 0) return false;
    const std::lock_guard lock(mutex_);
    if (!connect()) return false;
    queue_button(number, true);
    return flush();
  }
  return press_key(key);
}

bool X11InputSynthesizer::release(const KeyIdentity& key) {
  if (key.is_mouse()) {
    const int number = x11_button_number(key.button());
    if (number <= 0) return false;
    const std::lock_guard lock(mutex_);
    if (!connect()) return false;
    queue_button(number, false);
    return flush();
  }
  return release_key(key);
}

bool X11InputSynthesizer::click(const MouseButton& button) {
  const int number = x11_button_number(button);
  if (number <= 0) return false;
  const std::lock_guard lock(mutex_);
  if (!connect()) return false;
  queue_button(number, true);
  queue_button(number, false);
  return flush();
}

InputSynthesizer::TapResult X11InputSynthesizer::tap(const KeyIdentity& key) {
  TapResult result;
  if (key.is_mouse()) {
    const int number = x11_button_number(key.button());
    if (number <= 0) return result;
    const std::lock_guard lock(mutex_);
    if (!connect()) return result;
    queue_button(number, true);
    queue_button(number, false);
    result.pressed = result.released = flush();
    return result;
  }
  const std::lock_guard lock(mutex_);
  if (!connect()) return result;
  follow_mapping_changes();
  bool pressed = false;
  bool released = false;
  if (held_.count(held_key_name(key)) != 0) {
    // Down already (pressed by press()): once more, then up for good.
    pressed = queue_press_locked(key);
    released = pressed && queue_release_locked(key);
  } else if (const auto stroke = stroke_for_press(key)) {
    // The common case: down and up at once, nothing to remember.
    pressed = queue_stroke_down(*stroke);
    if (pressed) queue_key(stroke->keycode, false);
    released = pressed;
  }
  const bool sent = flush();
  result.pressed = pressed && sent;
  result.released = released && sent;
  return result;
}

std::optional<KeyStroke> X11InputSynthesizer::lend_keycode(char32_t character) {
  if (const auto it = lent_.find(character); it != lent_.end()) return KeyStroke{it->second, false};
  const xkb_keysym_t sym = xkb_utf32_to_keysym(static_cast<uint32_t>(character));
  if (sym == XKB_KEY_NoSymbol) return std::nullopt;
  int keycode = 0;
  for (int spare : keymap_.spare_keycodes()) {
    bool taken = false;
    for (const auto& [c, k] : lent_) taken = taken || k == spare;
    if (!taken) {
      keycode = spare;
      break;
    }
  }
  if (keycode == 0 && !lent_.empty()) {
    // All spare keycodes are lent: take one back that no held key uses.
    for (auto it = lent_.begin(); it != lent_.end(); ++it) {
      bool held = false;
      for (const auto& [name, stroke] : held_) held = held || stroke.keycode == it->second;
      if (!held) {
        keycode = it->second;
        lent_.erase(it);
        break;
      }
    }
  }
  if (keycode == 0) return std::nullopt;
  X11ErrorTrap trap;
  KeySym syms[2] = {sym, sym};
  XChangeKeyboardMapping(display_, keycode, 2, syms, 1);
  XSync(display_, False);
  if (trap.failed()) return std::nullopt;
  lent_[character] = keycode;
  return KeyStroke{keycode, false};
}

bool X11InputSynthesizer::press_key(const KeyIdentity& key) {
  const std::lock_guard lock(mutex_);
  if (!connect()) return false;
  follow_mapping_changes();
  const bool queued = queue_press_locked(key);
  return flush() && queued;
}

bool X11InputSynthesizer::queue_press_locked(const KeyIdentity& key) {
  const std::string name = held_key_name(key);
  if (const auto it = held_.find(name); it != held_.end()) {
    // Pressed again while down: the same key once more, as auto-repeat would.
    queue_key(it->second.keycode, true);
    return true;
  }
  const std::optional<KeyStroke> stroke = stroke_for_press(key);
  if (!stroke || !queue_stroke_down(*stroke)) return false;
  held_[name] = *stroke;
  return true;
}

std::optional<KeyStroke> X11InputSynthesizer::stroke_for_press(const KeyIdentity& key) {
  std::optional<KeyStroke> stroke = keymap_.stroke(key);
  if (!stroke && key.kind() == KeyIdentity::Kind::character) {
    // No key of the layout makes this character: lend it a keycode that has
    // no keysym, as xdotool does.
    stroke = lend_keycode(key.character());
  }
  if (!stroke) return std::nullopt;
  if (caps_lock_ && stroke->alphabetic && key.kind() == KeyIdentity::Kind::character) {
    stroke->shift = !stroke->shift;
  }
  return stroke;
}

bool X11InputSynthesizer::queue_stroke_down(const KeyStroke& stroke) {
  if (stroke.shift) {
    if (shift_keycode_ == 0) return false;
    queue_key(shift_keycode_, true);
  }
  queue_key(stroke.keycode, true);
  // Shift is needed only when the key goes down: the window reads the
  // character then. Lifting it at once keeps a long hold from shifting
  // whatever else the user types.
  if (stroke.shift) queue_key(shift_keycode_, false);
  return true;
}

bool X11InputSynthesizer::release_key(const KeyIdentity& key) {
  const std::lock_guard lock(mutex_);
  if (!connect()) return false;
  follow_mapping_changes();
  const bool queued = queue_release_locked(key);
  return flush() && queued;
}

bool X11InputSynthesizer::queue_release_locked(const KeyIdentity& key) {
  const std::string name = held_key_name(key);
  std::optional<KeyStroke> stroke;
  if (const auto it = held_.find(name); it != held_.end()) {
    stroke = it->second;
    held_.erase(it);
  } else {
    stroke = keymap_.stroke(key);
    if (!stroke && key.kind() == KeyIdentity::Kind::character) {
      if (const auto it = lent_.find(key.character()); it != lent_.end()) {
        stroke = KeyStroke{it->second, false};
      }
    }
  }
  if (!stroke) return false;
  queue_key(stroke->keycode, false);
  return true;
}

bool X11InputSynthesizer::sync() {
  const std::lock_guard lock(mutex_);
  if (!connect()) return false;
  XSync(display_, False);
  return !x11_display_lost(display_);
}

}  // namespace quorvik::platform

#include "quorvik/hotkey_manager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "quorvik/logging.h"

namespace quorvik {
namespace {

constexpr const char* NO_KEY_NAME = "None";

std::shared_ptr<spdlog::logger> logger() {
  static const auto LOG = logging::get("quorvik.hotkey_manager");
  return LOG;
}

using logging::current_error;

// The hook's way of saying "an event without a key".
bool is_missing(const KeyIdentity& key) {
  return key.kind() == KeyIdentity::Kind::special && key.special_name().empty();
}

// A keyboard event answers only keyboard bindings and a button event only
// mouse bindings, whatever the identities would say to each other.
bool matches(const std::optional<CapturedKey>& binding, const KeyIdentity& event,
             bool button_event) {
  return binding && binding->is_mouse == button_event && binding->key == event;
}

std::string name_of(const std::optional<CapturedKey>& binding) {
  return binding ? binding->name : NO_KEY_NAME;
}

// One hold binding's step for a press or a release: a press of its key
// while inactive starts it, a release while active ends it; anything else
// passes the event on. The release is matched against the key that started
// the hold (`held`), so that a binding moved to another key while it is down
// (a profile chosen by its hotkey meanwhile) still ends when that key comes
// up. The caller holds the lock.
bool hold_step(const std::optional<CapturedKey>& binding, bool enabled, bool& active,
               std::optional<CapturedKey>& held, const KeyIdentity& event, bool button_event,
               bool pressed) {
  if (!enabled || pressed == active) return false;  // already down on a press, or not on a release
  if (!matches(pressed ? binding : (held ? held : binding), event, button_event)) return false;
  active = pressed;
  held = pressed ? binding : std::nullopt;
  return true;
}

template <typename F>
std::vector<F> copy_callbacks(const std::vector<std::pair<HotkeyManager::CallbackId, F>>& list) {
  std::vector<F> out;
  out.reserve(list.size());
  for (const auto& entry : list) out.push_back(entry.second);
  return out;
}

template <typename List>
HotkeyManager::CallbackId append(List& list, HotkeyManager::CallbackId& next,
                                 typename List::value_type::second_type callback) {
  const HotkeyManager::CallbackId id = next++;
  list.emplace_back(id, std::move(callback));
  return id;
}

template <typename List>
bool remove_entry(List& list, HotkeyManager::CallbackId id) {
  const auto it =
      std::find_if(list.begin(), list.end(), [id](const auto& entry) { return entry.first == id; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

// What one event asks for, decided under the lock and carried out after it
// is released: plain callbacks, callbacks that receive `key`, or callbacks
// that receive `profile`.
struct HotkeyManager::Outcome {
  std::vector<Callback> plain;
  std::vector<KeyCallback> keyed;
  std::optional<CapturedKey> key;
  std::vector<ProfileCallback> profiled;
  std::string profile;

  void run() const {
    for (const auto& callback : plain) {
      try {
        callback();
      } catch (...) {
        // Skipped without a word, as callbacks' failures are: the others still
        // hear of the event and the listener thread goes on.
      }
    }
    for (const auto& callback : keyed) {
      try {
        callback(*key);
      } catch (...) {
        // As above.
      }
    }
    for (const auto& callback : profiled) {
      try {
        callback(profile);
      } catch (...) {
        // As above.
      }
    }
  }
};

HotkeyManager::HotkeyManager(std::shared_ptr<InputHook> hook)
    : _hook(std::move(hook)), _toggle_key(CapturedKey::from_name("F6")) {
  if (!_hook) throw std::invalid_argument("HotkeyManager needs an input hook");
}

HotkeyManager::~HotkeyManager() { stop(); }

std::optional<CapturedKey> HotkeyManager::toggle_key() const {
  const std::lock_guard lock(_lock);
  return _toggle_key;
}
std::optional<CapturedKey> HotkeyManager::hold_key() const {
  const std::lock_guard lock(_lock);
  return _hold_key;
}
std::optional<CapturedKey> HotkeyManager::focus_hold_key() const {
  const std::lock_guard lock(_lock);
  return _focus_hold_key;
}
std::optional<CapturedKey> HotkeyManager::right_click_hold_key() const {
  const std::lock_guard lock(_lock);
  return _right_click_hold_key;
}

std::string HotkeyManager::toggle_key_name() const {
  const std::lock_guard lock(_lock);
  return name_of(_toggle_key);
}
std::string HotkeyManager::hold_key_name() const {
  const std::lock_guard lock(_lock);
  return name_of(_hold_key);
}
std::string HotkeyManager::focus_hold_key_name() const {
  const std::lock_guard lock(_lock);
  return name_of(_focus_hold_key);
}
std::string HotkeyManager::right_click_hold_key_name() const {
  const std::lock_guard lock(_lock);
  return name_of(_right_click_hold_key);
}

bool HotkeyManager::hold_key_enabled() const {
  const std::lock_guard lock(_lock);
  return _hold_key_enabled;
}
bool HotkeyManager::focus_hold_enabled() const {
  const std::lock_guard lock(_lock);
  return _focus_hold_enabled;
}
bool HotkeyManager::right_click_hold_enabled() const {
  const std::lock_guard lock(_lock);
  return _right_click_hold_enabled;
}
bool HotkeyManager::is_hold_active() const {
  const std::lock_guard lock(_lock);
  return _hold_active;
}
bool HotkeyManager::is_focus_hold_active() const {
  const std::lock_guard lock(_lock);
  return _focus_hold_active;
}
bool HotkeyManager::is_right_click_hold_active() const {
  const std::lock_guard lock(_lock);
  return _right_click_hold_active;
}
bool HotkeyManager::is_capturing() const {
  const std::lock_guard lock(_lock);
  return _capturing;
}
std::string HotkeyManager::capture_target() const {
  const std::lock_guard lock(_lock);
  return _capture_target;
}

void HotkeyManager::set_toggle_key(const CapturedKey& key) {
  const std::lock_guard lock(_lock);
  _toggle_key = key;
}
void HotkeyManager::set_hold_key(const std::optional<CapturedKey>& key) {
  const std::lock_guard lock(_lock);
  _hold_key = key;
}
void HotkeyManager::set_hold_key_enabled(bool enabled) {
  const std::lock_guard lock(_lock);
  _hold_key_enabled = enabled;
}
void HotkeyManager::set_focus_hold_key(const std::optional<CapturedKey>& key) {
  const std::lock_guard lock(_lock);
  _focus_hold_key = key;
}
void HotkeyManager::set_focus_hold_enabled(bool enabled) {
  const std::lock_guard lock(_lock);
  _focus_hold_enabled = enabled;
}
void HotkeyManager::set_right_click_hold_key(const std::optional<CapturedKey>& key) {
  const std::lock_guard lock(_lock);
  _right_click_hold_key = key;
}
void HotkeyManager::set_right_click_hold_enabled(bool enabled) {
  const std::lock_guard lock(_lock);
  _right_click_hold_enabled = enabled;
}

void HotkeyManager::set_profile_hotkeys(std::vector<ProfileHotkey> hotkeys) {
  const std::lock_guard lock(_lock);
  _profile_hotkeys = std::move(hotkeys);
}
std::vector<ProfileHotkey> HotkeyManager::profile_hotkeys() const {
  const std::lock_guard lock(_lock);
  return _profile_hotkeys;
}

HotkeyManager::CallbackId HotkeyManager::on_toggle(Callback callback) {
  const std::lock_guard lock(_lock);
  return append(_toggle_callbacks, _next_callback_id, std::move(callback));
}
HotkeyManager::CallbackId HotkeyManager::on_hold_start(Callback callback) {
  const std::lock_guard lock(_lock);
  return append(_hold_start_callbacks, _next_callback_id, std::move(callback));
}
HotkeyManager::CallbackId HotkeyManager::on_hold_end(Callback callback) {
  const std::lock_guard lock(_lock);
  return append(_hold_end_callbacks, _next_callback_id, std::move(callback));
}
HotkeyManager::CallbackId HotkeyManager::on_focus_hold_start(KeyCallback callback) {
  const std::lock_guard lock(_lock);
  return append(_focus_hold_start_callbacks, _next_callback_id, std::move(callback));
}
HotkeyManager::CallbackId HotkeyManager::on_focus_hold_end(Callback callback) {
  const std::lock_guard lock(_lock);
  return append(_focus_hold_end_callbacks, _next_callback_id, std::move(callback));
}
HotkeyManager::CallbackId HotkeyManager::on_right_click_hold_start(Callback callback) {
  const std::lock_guard lock(_lock);
  return append(_right_click_hold_start_callbacks, _next_callback_id, std::move(callback));
}
HotkeyManager::CallbackId HotkeyManager::on_right_click_hold_end(Callback callback) {
  const std::lock_guard lock(_lock);
  return append(_right_click_hold_end_callbacks, _next_callback_id, std::move(callback));
}
HotkeyManager::CallbackId HotkeyManager::on_key_captured(KeyCallback callback) {
  const std::lock_guard lock(_lock);
  return append(_capture_callbacks, _next_callback_id, std::move(callback));
}
HotkeyManager::CallbackId HotkeyManager::on_profile_hotkey(ProfileCallback callback) {
  const std::lock_guard lock(_lock);
  return append(_profile_hotkey_callbacks, _next_callback_id, std::move(callback));
}
HotkeyManager::CallbackId HotkeyManager::on_error(ErrorCallback callback) {
  const std::lock_guard lock(_lock);
  return append(_error_callbacks, _next_callback_id, std::move(callback));
}

void HotkeyManager::_report_error(const std::string& message) {
  logger()->error("{}", message);
  std::vector<ErrorCallback> callbacks;
  {
    const std::lock_guard lock(_lock);
    callbacks = copy_callbacks(_error_callbacks);
  }
  for (const auto& callback : callbacks) {
    try {
      callback(message);
    } catch (...) {
      // Skipped like every callback's failure.
    }
  }
}

HotkeyManager::CallbackId HotkeyManager::on_restored(Callback callback) {
  const std::lock_guard lock(_lock);
  return append(_restored_callbacks, _next_callback_id, std::move(callback));
}

void HotkeyManager::_report_restored() {
  logger()->info("Global hotkeys work again");
  std::vector<Callback> callbacks;
  {
    const std::lock_guard lock(_lock);
    callbacks = copy_callbacks(_restored_callbacks);
  }
  for (const auto& callback : callbacks) {
    try {
      callback();
    } catch (...) {
      // Skipped like every callback's failure.
    }
  }
}

bool HotkeyManager::remove_toggle_callback(CallbackId id) {
  const std::lock_guard lock(_lock);
  return remove_entry(_toggle_callbacks, id);
}
bool HotkeyManager::remove_capture_callback(CallbackId id) {
  const std::lock_guard lock(_lock);
  return remove_entry(_capture_callbacks, id);
}

void HotkeyManager::start_capture(std::string target) {
  const std::lock_guard lock(_lock);
  _capturing = true;
  _capture_target = std::move(target);
}

void HotkeyManager::cancel_capture() {
  const std::lock_guard lock(_lock);
  _capturing = false;
}

void HotkeyManager::start() {
  if (_listening) return;
  InputHookCallbacks callbacks;
  callbacks.on_key_press = [this](const KeyIdentity& key) { _on_key_press(key); };
  callbacks.on_key_release = [this](const KeyIdentity& key) { _on_key_release(key); };
  callbacks.on_button = [this](int x, int y, const MouseButton& button, bool pressed) {
    _on_mouse_click(x, y, button, pressed);
  };
  callbacks.on_error = [this](const std::string& message) { _report_error(message); };
  callbacks.on_restored = [this] { _report_restored(); };
  try {
    _hook->start(std::move(callbacks));
  } catch (...) {
    // A hook that got half-way (keyboard listening, mouse not) must not keep
    // delivering events to a manager that reports itself stopped. The start's
    // own failure goes to the caller; a failure of this clean-up is only logged.
    try {
      _hook->stop();
    } catch (...) {
      logger()->warn("Stopping the half-started listeners failed: {}", current_error());
    }
    throw;
  }
  _listening = true;
}

void HotkeyManager::stop() {
  if (!_listening) return;
  try {
    _hook->stop();
  } catch (...) {
    // A listener that fails to stop is forgotten all the same; the log says why.
    logger()->warn("Stopping the global listeners failed: {}", current_error());
  }
  _listening = false;
}

bool HotkeyManager::is_listening() const { return _listening; }

void HotkeyManager::_store_capture_locked(const CapturedKey& key) {
  if (_capture_target == CAPTURE_HOLD) {
    _hold_key = key;
  } else if (_capture_target == CAPTURE_FOCUS_HOLD) {
    _focus_hold_key = key;
  } else if (_capture_target == CAPTURE_RIGHT_CLICK_HOLD) {
    _right_click_hold_key = key;
  } else if (_capture_target == CAPTURE_PROFILE) {
    // Which profile takes the key is the capture callbacks' decision.
  } else {
    _toggle_key = key;
  }
  _capturing = false;
}

HotkeyManager::Outcome HotkeyManager::_dispatch_locked(const KeyIdentity& event, bool button_event,
                                                       bool pressed) {
  Outcome out;
  if (pressed && _capturing) {
    CapturedKey captured = button_event ? CapturedKey::from_mouse_button(event.button())
                                        : CapturedKey::from_keyboard_key(event);
    _store_capture_locked(captured);
    out.keyed = copy_callbacks(_capture_callbacks);
    out.key = std::move(captured);
    return out;
  }
  if (hold_step(_right_click_hold_key, _right_click_hold_enabled, _right_click_hold_active,
                _right_click_hold_held, event, button_event, pressed)) {
    out.plain = copy_callbacks(pressed ? _right_click_hold_start_callbacks
                                       : _right_click_hold_end_callbacks);
    return out;
  }
  if (hold_step(_focus_hold_key, _focus_hold_enabled, _focus_hold_active, _focus_hold_held, event,
                button_event, pressed)) {
    if (pressed) {
      out.keyed = copy_callbacks(_focus_hold_start_callbacks);
      out.key = _focus_hold_key;  // the binding itself, not a key made from the event
    } else {
      out.plain = copy_callbacks(_focus_hold_end_callbacks);
    }
    return out;
  }
  if (hold_step(_hold_key, _hold_key_enabled, _hold_active, _hold_held, event, button_event,
                pressed)) {
    out.plain = copy_callbacks(pressed ? _hold_start_callbacks : _hold_end_callbacks);
    return out;
  }
  if (!pressed) return out;
  if (matches(_toggle_key, event, button_event)) {
    out.plain = copy_callbacks(_toggle_callbacks);
    return out;
  }
  // Last, so that a key the caller let slip into both sets stays what it was.
  for (const ProfileHotkey& hotkey : _profile_hotkeys) {
    if (hotkey.key.is_mouse == button_event && hotkey.key.key == event) {
      out.profiled = copy_callbacks(_profile_hotkey_callbacks);
      out.profile = hotkey.profile;
      return out;
    }
  }
  return out;
}

void HotkeyManager::_on_key_press(const KeyIdentity& key) {
  if (is_missing(key) || key.is_mouse()) return;
  Outcome outcome;
  {
    const std::lock_guard lock(_lock);
    outcome = _dispatch_locked(key, false, true);
  }
  outcome.run();
}

void HotkeyManager::_on_key_release(const KeyIdentity& key) {
  if (is_missing(key) || key.is_mouse()) return;
  Outcome outcome;
  {
    const std::lock_guard lock(_lock);
    outcome = _dispatch_locked(key, false, false);
  }
  outcome.run();
}

void HotkeyManager::_on_mouse_click(int /*x*/, int /*y*/, const MouseButton& button, bool pressed) {
  const KeyIdentity event = KeyIdentity::mouse(button);
  Outcome outcome;
  {
    const std::lock_guard lock(_lock);
    outcome = _dispatch_locked(event, true, pressed);
  }
  outcome.run();
}

}  // namespace quorvik

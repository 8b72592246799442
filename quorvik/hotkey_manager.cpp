#include "quorvik/hotkey_manager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>

#include "quorvik/logging.h"

#include <spdlog/fmt/fmt.h>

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
// mouse bindings: KeyIdentity's equality already tells the two kinds apart.
// A binding to Enter answers keypad Enter as well: games take the two for
// one key (the chat's "send"), and a binding made before the keypad had
// names of its own answered both. One to keypad Enter answers only it.
bool answers(const CapturedKey& binding, const KeyIdentity& event) {
  if (binding.key == event) return true;
  return binding.key == KeyIdentity::special("enter") &&
         event == KeyIdentity::special("numpad_enter");
}

bool matches(const std::optional<CapturedKey>& binding, const KeyIdentity& event) {
  return binding && answers(*binding, event);
}

// The hold bindings in the order a press asks them: the first that takes
// the event ends its dispatch.
constexpr std::array<Binding, 3> HOLD_PRIORITY = {Binding::right_click_hold, Binding::focus_hold,
                                                  Binding::hold};
// The press bindings, asked after the holds on a press.
constexpr std::array<Binding, 2> PRESS_PRIORITY = {Binding::toggle, Binding::chat};

}  // namespace

const BindingTraits* find_binding_traits(Binding binding) {
  for (const BindingTraits& traits : BINDING_TRAITS) {
    if (traits.binding == binding) return &traits;
  }
  return nullptr;
}

std::string_view binding_word(Binding binding) {
  if (const BindingTraits* traits = find_binding_traits(binding)) return traits->word;
  return binding == Binding::slot_key ? "slot_key" : "profile";
}

HotkeyManager::HotkeyManager(std::shared_ptr<InputHook> hook) : _hook(std::move(hook)) {
  if (!_hook) throw std::invalid_argument("HotkeyManager needs an input hook");
  for (const BindingTraits& traits : BINDING_TRAITS) {
    Slot& slot = _slots[_index(traits.binding)];
    slot.enabled = traits.enabled_by_default;
    if (traits.default_key) slot.key = CapturedKey::from_name(traits.default_key);
    if (traits.cancel_key) slot.cancel = CapturedKey::from_name(traits.cancel_key);
  }
}

HotkeyManager::~HotkeyManager() { stop(); }

std::optional<CapturedKey> HotkeyManager::key(Binding binding) const {
  if (!holds_key(binding)) return std::nullopt;
  const std::lock_guard lock(_lock);
  return _slots[_index(binding)].key;
}

std::string HotkeyManager::key_name(Binding binding) const {
  const auto bound = key(binding);
  return bound ? bound->name : NO_KEY_NAME;
}

bool HotkeyManager::enabled(Binding binding) const {
  if (!holds_key(binding)) return false;
  const std::lock_guard lock(_lock);
  return _slots[_index(binding)].enabled;
}

bool HotkeyManager::active(Binding binding) const {
  if (!holds_key(binding)) return false;
  const std::lock_guard lock(_lock);
  return _slots[_index(binding)].active;
}

void HotkeyManager::apply(const SpamConfig& record) {
  std::vector<std::string> unknown;
  {
    const std::lock_guard lock(_lock);
    for (const BindingTraits& traits : BINDING_TRAITS) {
      Slot& slot = _slots[_index(traits.binding)];
      slot.enabled = traits.enabled ? record.*traits.enabled : traits.enabled_by_default;
      const std::optional<std::string> name = traits.key_name(record);
      if (const auto key = key_from_setting(name)) {
        slot.key = key;
      } else if (name && !name->empty()) {
        unknown.push_back(fmt::format("{} key \"{}\"", traits.word, *name));
      }
    }
  }
  // Told once while it lasts, not at every change of the record.
  if (unknown == _unresolved_names) return;
  for (const std::string& what : unknown) {
    logger()->warn("The {} names no key; the binding keeps its key", what);
  }
  _unresolved_names = std::move(unknown);
}

std::optional<KeyOwner> HotkeyManager::owner_of(const CapturedKey& key, Binding taker,
                                                const std::string& taker_profile,
                                                std::span<const Profile> profiles) const {
  const bool taker_is_profile = taker == Binding::profile;
  if (taker_is_profile) {
    for (const BindingTraits& traits : BINDING_TRAITS) {
      if (const auto held = this->key(traits.binding); held && held->key == key.key) {
        return KeyOwner{traits.binding, {}};
      }
    }
  }
  for (const Profile& profile : profiles) {
    if (taker_is_profile && profile.name == taker_profile) continue;
    if (const auto held = key_from_setting(profile.hotkey); held && held->key == key.key) {
      return KeyOwner{Binding::profile, profile.name};
    }
  }
  return std::nullopt;
}

void HotkeyManager::set_profile_hotkeys(std::vector<ProfileHotkey> hotkeys) {
  const std::lock_guard lock(_lock);
  _profile_hotkeys = std::move(hotkeys);
}

std::vector<ProfileHotkey> HotkeyManager::profile_hotkeys() const {
  const std::lock_guard lock(_lock);
  return _profile_hotkeys;
}

Subscription HotkeyManager::on_event(EventCallback callback) {
  return _event_callbacks.add(std::move(callback));
}

Subscription HotkeyManager::on_error(ErrorCallback callback) {
  return _error_callbacks.add(std::move(callback));
}

Subscription HotkeyManager::on_restored(RestoredCallback callback) {
  return _restored_callbacks.add(std::move(callback));
}

void HotkeyManager::_report_error(const std::string& message) {
  logger()->error("{}", message);
  _error_callbacks.notify(message);
}

void HotkeyManager::_report_restored() {
  logger()->info("Global hotkeys work again");
  _restored_callbacks.notify();
}

Subscription HotkeyManager::on_input(InputCallback callback) {
  return _input_callbacks.add(std::move(callback));
}

std::vector<KeyIdentity> HotkeyManager::answered_keys() const {
  const std::lock_guard lock(_lock);
  std::vector<KeyIdentity> keys;
  for (const Slot& slot : _slots) {
    if (slot.enabled && slot.key) keys.push_back(slot.key->key);
  }
  for (const ProfileHotkey& hotkey : _profile_hotkeys) keys.push_back(hotkey.key.key);
  return keys;
}

void HotkeyManager::start_capture(Binding target) {
  const std::lock_guard lock(_lock);
  _capturing = true;
  _capture_target = target;
}

void HotkeyManager::cancel_capture() {
  const std::lock_guard lock(_lock);
  _capturing = false;
}

bool HotkeyManager::is_capturing() const {
  const std::lock_guard lock(_lock);
  return _capturing;
}

Binding HotkeyManager::capture_target() const {
  const std::lock_guard lock(_lock);
  return _capture_target;
}

void HotkeyManager::start() {
  if (_listening) return;
  InputHookCallbacks callbacks;
  callbacks.on_key_press = [this](const KeyIdentity& key) { _on_key_press(key); };
  callbacks.on_key_release = [this](const KeyIdentity& key) { _on_key_release(key); };
  callbacks.on_button = [this](const MouseButton& button, bool pressed) {
    _on_mouse_button(button, pressed);
  };
  callbacks.on_input = [this](const InputEvent& event) { _input_callbacks.notify(event); };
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

std::optional<HotkeyEvent> HotkeyManager::_dispatch_locked(const KeyIdentity& event, bool pressed) {
  if (pressed && _capturing) {
    CapturedKey captured = event.is_mouse() ? CapturedKey::from_mouse_button(event.button())
                                            : CapturedKey::from_keyboard_key(event);
    _capturing = false;
    return HotkeyEvent{HotkeyEvent::Kind::captured, _capture_target, std::move(captured), {}};
  }
  // A hold starts on a press of its key while up and ends on a release while
  // down. The release is matched against the key that started the hold, so
  // that a binding moved to another key while it is down (a profile chosen
  // by its hotkey meanwhile) still ends when that key comes up.
  for (const Binding binding : HOLD_PRIORITY) {
    Slot& slot = _slots[_index(binding)];
    if (!slot.enabled || pressed == slot.active) continue;
    const std::optional<CapturedKey>& match =
        pressed ? slot.key : (slot.held ? slot.held : slot.key);
    if (!matches(match, event)) continue;
    HotkeyEvent out{
        pressed ? HotkeyEvent::Kind::hold_start : HotkeyEvent::Kind::hold_end, binding, *match, {}};
    slot.active = pressed;
    slot.held = pressed ? slot.key : std::nullopt;
    return out;
  }
  if (!pressed) return std::nullopt;
  for (const Binding binding : PRESS_PRIORITY) {
    const Slot& slot = _slots[_index(binding)];
    if (slot.enabled && matches(slot.key, event)) {
      return HotkeyEvent{HotkeyEvent::Kind::press, binding, *slot.key, {}};
    }
  }
  // Last, so that a key the caller let slip into both sets stays what it was.
  for (const ProfileHotkey& hotkey : _profile_hotkeys) {
    if (answers(hotkey.key, event)) {
      return HotkeyEvent{HotkeyEvent::Kind::press, Binding::profile, hotkey.key, hotkey.profile};
    }
  }
  // A cancel key answers only when no binding of its own took the press.
  for (const BindingTraits& traits : BINDING_TRAITS) {
    const Slot& slot = _slots[_index(traits.binding)];
    if (slot.enabled && matches(slot.cancel, event)) {
      return HotkeyEvent{HotkeyEvent::Kind::cancel, traits.binding, *slot.cancel, {}};
    }
  }
  return std::nullopt;
}

void HotkeyManager::_handle(const KeyIdentity& event, bool pressed) {
  std::optional<HotkeyEvent> outcome;
  {
    const std::lock_guard lock(_lock);
    outcome = _dispatch_locked(event, pressed);
  }
  if (outcome) _event_callbacks.notify(*outcome);
}

void HotkeyManager::feed(const KeyIdentity& key, bool pressed) {
  if (key.is_mouse()) {
    _on_mouse_button(key.button(), pressed);
  } else if (pressed) {
    _on_key_press(key);
  } else {
    _on_key_release(key);
  }
}

void HotkeyManager::_on_key_press(const KeyIdentity& key) {
  if (is_missing(key) || key.is_mouse()) return;
  _handle(key, true);
}

void HotkeyManager::_on_key_release(const KeyIdentity& key) {
  if (is_missing(key) || key.is_mouse()) return;
  _handle(key, false);
}

void HotkeyManager::_on_mouse_button(const MouseButton& button, bool pressed) {
  _handle(KeyIdentity::mouse(button), pressed);
}

}  // namespace quorvik

#pragma once
// The program's global bindings over the InputHook seam, kept as one table
// keyed by Binding. Every key and mouse button event of the desktop becomes
// at most one HotkeyEvent: the press of a press binding, the start or end of
// one hold binding, a profile hotkey's press, or, in capture mode, a new key
// taken from the key or button just pressed. Events reach one callback list;
// the manager never acts on the engine itself. The hook only observes, so
// every key and button the manager answers still reaches the game.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quorvik/config.h"
#include "quorvik/key_identity.h"
#include "quorvik/seams.h"
#include "quorvik/subscription.h"

namespace quorvik {

// Every binding of the program. All but `profile` and `slot_key` hold one key
// each; `profile` stands for the set of profile hotkeys, each of which names
// its profile; `slot_key` is only a capture target: a key for a key slot of
// the cycle, which no binding holds.
enum class Binding { toggle, hold, focus_hold, right_click_hold, chat, profile, slot_key };

// Whether the manager holds a key of its own for this binding.
constexpr bool holds_key(Binding binding) {
  return binding != Binding::profile && binding != Binding::slot_key;
}

// What one single-key binding is: a press binding answers every press of its
// key (auto-repeat included); a hold binding starts on the press and ends on
// the release. A binding reacts only while enabled; while it is, a press of
// its cancel key (if it has one, and it is not the binding's own key) is
// reported as that binding's `cancel`. The record keeps each binding's key
// by name (and, but for the toggle, whether it is on): the manager follows
// the record (apply) and nothing else writes a binding's key.
struct BindingTraits {
  Binding binding;
  std::string_view word;  // for the log: "toggle", "hold", ...
  bool hold;
  bool enabled_by_default;
  const char* default_key;  // nullptr: no key until one is set
  const char* cancel_key;   // nullptr: none
  // The record's fields behind the binding.
  std::optional<std::string> (*key_name)(const SpamConfig& record);
  void (*set_key_name)(SpamConfig& record, const std::string& name);
  bool SpamConfig::*enabled;  // nullptr: no such field (on whenever it has a key)
};

inline constexpr std::size_t SINGLE_KEY_BINDING_COUNT = 5;
// Rows in the order of the enum, one for each binding but `profile`.
inline constexpr std::array<BindingTraits, SINGLE_KEY_BINDING_COUNT> BINDING_TRAITS = {{
    {Binding::toggle, "toggle", false, true, DEFAULT_TOGGLE_KEY_NAME, nullptr,
     [](const SpamConfig& c) -> std::optional<std::string> { return c.toggle_key_name; },
     [](SpamConfig& c, const std::string& name) { c.toggle_key_name = name; }, nullptr},
    {Binding::hold, "hold", true, false, nullptr, nullptr,
     [](const SpamConfig& c) { return c.hold_key_name; },
     [](SpamConfig& c, const std::string& name) { c.hold_key_name = name; },
     &SpamConfig::hold_key_enabled},
    {Binding::focus_hold, "focus_hold", true, false, nullptr, nullptr,
     [](const SpamConfig& c) { return c.focus_hold_key_name; },
     [](SpamConfig& c, const std::string& name) { c.focus_hold_key_name = name; },
     &SpamConfig::focus_hold_enabled},
    {Binding::right_click_hold, "right_click_hold", true, false, nullptr, nullptr,
     [](const SpamConfig& c) { return c.right_click_hold_key_name; },
     [](SpamConfig& c, const std::string& name) { c.right_click_hold_key_name = name; },
     &SpamConfig::right_click_hold_enabled},
    // Chat opens with Enter in most games and closes with Enter or Escape.
    {Binding::chat, "chat", false, false, DEFAULT_CHAT_KEY_NAME, "ESC",
     [](const SpamConfig& c) -> std::optional<std::string> { return c.chat_key_name; },
     [](SpamConfig& c, const std::string& name) { c.chat_key_name = name; },
     &SpamConfig::chat_key_enabled},
}};

// The traits of a single-key binding; nullptr for `profile` and `slot_key`.
const BindingTraits* find_binding_traits(Binding binding);

// The log word of a binding ("profile" for the profile hotkeys).
std::string_view binding_word(Binding binding);

// One profile hotkey: pressing `key` asks for the profile `profile`.
struct ProfileHotkey {
  CapturedKey key;
  std::string profile;
};

// Who holds a key: one of the bindings of the record, or the hotkey of a profile.
struct KeyOwner {
  Binding binding;
  std::string profile;  // for Binding::profile

  bool operator==(const KeyOwner&) const = default;
};

// One outcome of one input event.
struct HotkeyEvent {
  enum class Kind { press, hold_start, hold_end, captured, cancel };
  Kind kind = Kind::press;
  Binding binding = Binding::toggle;
  // press and hold_start: the binding's key (for a profile hotkey, that
  // hotkey's); captured: the key just pressed, which nothing has taken yet; hold_end: the key that
  // started the hold; cancel: the binding's cancel key.
  CapturedKey key;
  std::string profile;  // a profile hotkey's press: whose it is

  bool operator==(const HotkeyEvent&) const = default;
};

class HotkeyManager {
 public:
  using EventCallback = std::function<void(const HotkeyEvent& event)>;
  // Told, with a message meant for the user, when the global listening ends
  // by itself (the X server went away) or fails in a way the user should know.
  using ErrorCallback = std::function<void(const std::string& message)>;
  // Told when listening that an error callback reported lost works again.
  using RestoredCallback = std::function<void()>;

  // `hook` must not be null (std::invalid_argument otherwise). Each binding
  // starts with the key and enabled flag of its BINDING_TRAITS row.
  explicit HotkeyManager(std::shared_ptr<InputHook> hook);
  // Stops the listeners, so that no event reaches a destroyed manager.
  ~HotkeyManager();

  HotkeyManager(const HotkeyManager&) = delete;
  HotkeyManager& operator=(const HotkeyManager&) = delete;

  // A single-key binding, each answered under the lock. `Binding::profile`
  // has no key of its own: key() answers nullopt, enabled() and active() false.
  std::optional<CapturedKey> key(Binding binding) const;
  // The binding's name, or "None" when it has no key.
  std::string key_name(Binding binding) const;
  bool enabled(Binding binding) const;
  // Whether a hold binding is down now.
  bool active(Binding binding) const;

  // Takes every single-key binding's on-switch from the record, and its key
  // where the record names one that resolves: a record without a key, or
  // with a name that names none, leaves the binding's present key in force
  // (a profile without a hold key keeps the hold key of the one before; a
  // hand-edited toggle key never unbinds the toggle). No active flag is
  // cleared and no event is sent: a hold that is down ends on the release of
  // the key that started it. Meant for one thread (the UI thread).
  void apply(const SpamConfig& record);

  // The one answer to "may `taker` have `key`": who already has it, or
  // nullopt. The bindings of the record may share keys with one another (a
  // toggle key that is also the hold key is a known way of using them); a
  // profile hotkey shares its key with nobody: not with the single-key
  // bindings as the manager holds them, and not with another profile's
  // hotkey among `profiles`. `taker_profile` names the taking profile for
  // Binding::profile (its own hotkey is no clash). Keys compare as the hook
  // sees them, so "ESC" and "ESCAPE" are one key; names that name no key
  // clash with nothing.
  std::optional<KeyOwner> owner_of(const CapturedKey& key, Binding taker,
                                   const std::string& taker_profile,
                                   std::span<const Profile> profiles) const;

  // Replaces the whole set of profile hotkeys. The caller hands over a set
  // without clashes; should two entries share a key, the first one answers.
  void set_profile_hotkeys(std::vector<ProfileHotkey> hotkeys);
  std::vector<ProfileHotkey> profile_hotkeys() const;

  // Registration (see CallbackList): callbacks run in the order of
  // registration, on the listener thread that delivered the event, with the
  // lock released, for as long as their Subscription lives. An exception
  // from a callback is swallowed and the next one still runs.
  Subscription on_event(EventCallback callback);
  // Error callbacks run on the thread where the failure was found (a listener
  // thread, or the caller of stop), with the lock released; every failure is
  // also logged.
  Subscription on_error(ErrorCallback callback);
  // The listening that an error callback reported lost works again; runs
  // like the error callbacks.
  Subscription on_restored(RestoredCallback callback);
  // Every key and button event of the hook with its time stamp and flags
  // (InputEvent), before the bindings answer it; runs like the event
  // callbacks. Hooks that cannot tell stamps deliver none.
  using InputCallback = std::function<void(const InputEvent& event)>;
  Subscription on_input(InputCallback callback);
  // The keys the program answers right now: the keys of the enabled
  // single-key bindings and every profile hotkey.
  std::vector<KeyIdentity> answered_keys() const;

  // Turns capture mode on (again) for `target`. The next press is reported
  // as a `captured` event and changes no binding: the receiver decides
  // whether the key is free (owner_of) and where it goes (the record, which
  // the manager then applies).
  void start_capture(Binding target);
  // Turns capture mode off; changes no binding and not the target.
  void cancel_capture();
  bool is_capturing() const;
  // The target of the current capture, or of the latest one (the toggle before any).
  Binding capture_target() const;

  // Starts the hook's listeners; does nothing when they already run. A hook
  // that cannot listen throws PlatformError (a message for the user); the
  // manager then stays stopped and a later start() tries again.
  void start();
  // Stops the listeners; does nothing when they are not running. Never
  // throws. start() and stop() are meant for one thread (the UI thread).
  void stop();
  bool is_listening() const;

  // A key or button going down (or up) from somewhere other than the hook,
  // handled as the hook's events are: the window's own input while the
  // global listeners cannot listen. A key identity without a key (a special
  // key with an empty name) is ignored.
  void feed(const KeyIdentity& key, bool pressed);

 private:
  // The hook's entry points, on its listener threads.
  void _on_key_press(const KeyIdentity& key);
  void _on_key_release(const KeyIdentity& key);
  void _on_mouse_button(const MouseButton& button, bool pressed);

  struct Slot {
    std::optional<CapturedKey> key;
    bool enabled = false;
    bool active = false;
    // The key that started an active hold; its release ends the hold.
    std::optional<CapturedKey> held;
    // The binding's cancel key, resolved once from its traits.
    std::optional<CapturedKey> cancel;
  };

  // Decides what one event does and makes that step's one change; the
  // caller holds the lock and reports the event after releasing it.
  std::optional<HotkeyEvent> _dispatch_locked(const KeyIdentity& event, bool pressed);
  void _handle(const KeyIdentity& event, bool pressed);
  // Logs the failure and tells the error callbacks, outside the lock.
  void _report_error(const std::string& message);
  void _report_restored();
  static std::size_t _index(Binding binding) { return static_cast<std::size_t>(binding); }

  const std::shared_ptr<InputHook> _hook;
  bool _listening = false;  // touched only by start() and stop()
  // The record's key names that name no key, as apply() last logged them.
  std::vector<std::string> _unresolved_names;

  mutable std::mutex _lock;  // guards everything below
  std::array<Slot, SINGLE_KEY_BINDING_COUNT> _slots;
  bool _capturing = false;
  Binding _capture_target = Binding::toggle;
  std::vector<ProfileHotkey> _profile_hotkeys;

  CallbackList<HotkeyEvent> _event_callbacks;
  CallbackList<std::string> _error_callbacks;
  CallbackList<> _restored_callbacks;
  CallbackList<InputEvent> _input_callbacks;
};

}  // namespace quorvik

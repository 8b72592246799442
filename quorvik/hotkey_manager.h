#pragma once
// The program's four global bindings (toggle, hold, focus hold, right-click
// hold) over the InputHook seam. Every key and mouse button event of the
// desktop becomes at most one outcome: a toggle, the start or end of one hold
// binding, or, in capture mode, a new binding taken from the key or button
// just pressed. Besides the four, a set of profile hotkeys: a press of one
// reports its profile's name. Outcomes are reported through callback lists;
// the manager never acts on the engine itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quorvik/key_identity.h"
#include "quorvik/platform.h"

namespace quorvik {

// Capture target words: which binding the next captured key becomes.
inline constexpr std::string_view CAPTURE_TOGGLE = "toggle";
inline constexpr std::string_view CAPTURE_HOLD = "hold";
inline constexpr std::string_view CAPTURE_FOCUS_HOLD = "focus_hold";
inline constexpr std::string_view CAPTURE_RIGHT_CLICK_HOLD = "right_click_hold";
// A profile's hotkey: the manager stores nothing, the capture callbacks get
// the key and the caller decides which profile takes it.
inline constexpr std::string_view CAPTURE_PROFILE = "profile";

// One profile hotkey: pressing `key` asks for the profile `profile`.
struct ProfileHotkey {
  CapturedKey key;
  std::string profile;
};

class HotkeyManager {
 public:
  using Callback = std::function<void()>;
  using KeyCallback = std::function<void(const CapturedKey&)>;
  using ProfileCallback = std::function<void(const std::string& profile)>;
  // Told, with a message meant for the user, when the global listening ends
  // by itself (the X server went away) or fails in a way the user should know.
  using ErrorCallback = std::function<void(const std::string& message)>;
  // Identifies one registration. std::function has no equality, so every
  // on_... call hands out a fresh id; remove_toggle_callback and
  // remove_capture_callback take it back.
  using CallbackId = std::uint64_t;

  // `hook` must not be null (std::invalid_argument otherwise). The toggle
  // binding starts as "F6"; the hold bindings have no key and are disabled.
  explicit HotkeyManager(std::shared_ptr<InputHook> hook);
  // Stops the listeners, so that no event reaches a destroyed manager.
  ~HotkeyManager();

  HotkeyManager(const HotkeyManager&) = delete;
  HotkeyManager& operator=(const HotkeyManager&) = delete;

  // Read accessors, each answered under the lock.
  std::optional<CapturedKey> toggle_key() const;
  std::optional<CapturedKey> hold_key() const;
  std::optional<CapturedKey> focus_hold_key() const;
  std::optional<CapturedKey> right_click_hold_key() const;
  // The binding's name, or "None" when it has no key.
  std::string toggle_key_name() const;
  std::string hold_key_name() const;
  std::string focus_hold_key_name() const;
  std::string right_click_hold_key_name() const;
  bool hold_key_enabled() const;
  bool focus_hold_enabled() const;
  bool right_click_hold_enabled() const;
  bool is_hold_active() const;
  bool is_focus_hold_active() const;
  bool is_right_click_hold_active() const;
  bool is_capturing() const;
  // The target word of the current capture, or of the latest one.
  std::string capture_target() const;

  // Setters change only their own field: no active flag is cleared and no
  // event is sent. The hold key setters take nullopt to unbind.
  void set_toggle_key(const CapturedKey& key);
  void set_hold_key(const std::optional<CapturedKey>& key);
  void set_hold_key_enabled(bool enabled);
  void set_focus_hold_key(const std::optional<CapturedKey>& key);
  void set_focus_hold_enabled(bool enabled);
  void set_right_click_hold_key(const std::optional<CapturedKey>& key);
  void set_right_click_hold_enabled(bool enabled);
  // Replaces the whole set of profile hotkeys. The caller hands over a set
  // without clashes; should two entries share a key, the first one answers.
  void set_profile_hotkeys(std::vector<ProfileHotkey> hotkeys);
  std::vector<ProfileHotkey> profile_hotkeys() const;

  // Registration: appends; callbacks run in the order of registration, on
  // the listener thread that delivered the event, with the lock released.
  // An exception from a callback is swallowed and the next one still runs.
  CallbackId on_toggle(Callback callback);
  CallbackId on_hold_start(Callback callback);
  CallbackId on_hold_end(Callback callback);
  CallbackId on_focus_hold_start(KeyCallback callback);  // gets the binding itself
  CallbackId on_focus_hold_end(Callback callback);
  CallbackId on_right_click_hold_start(Callback callback);
  CallbackId on_right_click_hold_end(Callback callback);
  CallbackId on_key_captured(KeyCallback callback);  // gets the new binding
  // A profile hotkey was pressed (every press event of its key, as with the
  // toggle); gets the profile's name.
  CallbackId on_profile_hotkey(ProfileCallback callback);
  // Error callbacks run on the thread where the failure was found (a listener
  // thread, or the caller of stop), with the lock released; every failure is
  // also logged. A throwing error callback is skipped like any other.
  CallbackId on_error(ErrorCallback callback);
  // The listening that an error callback reported lost works again; runs
  // like the error callbacks.
  CallbackId on_restored(Callback callback);
  // Remove the entry of that id; false (and nothing done) for an unknown id.
  bool remove_toggle_callback(CallbackId id);
  bool remove_capture_callback(CallbackId id);

  // Turns capture mode on (again) with that target word. CAPTURE_PROFILE
  // stores nothing (the capture callbacks alone get the key); a word outside
  // the five captures into the toggle binding.
  void start_capture(std::string target = std::string(CAPTURE_TOGGLE));
  // Turns capture mode off; changes no binding and not the target word.
  void cancel_capture();

  // Starts the hook's listeners; does nothing when they already run. A hook
  // that cannot listen throws PlatformError (a message for the user); the
  // manager then stays stopped and a later start() tries again.
  void start();
  // Stops the listeners; does nothing when they are not running. Never
  // throws. start() and stop() are meant for one thread (the UI thread).
  void stop();
  bool is_listening() const;

  // Event entry points, called by the hook on its listener threads. A key
  // identity without a key (a special key with an empty name) is ignored.
  void _on_key_press(const KeyIdentity& key);
  void _on_key_release(const KeyIdentity& key);
  // The position is not used.
  void _on_mouse_click(int x, int y, const MouseButton& button, bool pressed);

 private:
  template <typename F>
  using CallbackList = std::vector<std::pair<CallbackId, F>>;

  struct Outcome;
  // Decides what one event does, makes that step's one change and copies the
  // callbacks it will call; the caller holds the lock and runs the outcome
  // after releasing it.
  Outcome _dispatch_locked(const KeyIdentity& event, bool button_event, bool pressed);
  // Stores a captured key in the binding named by the target word and ends
  // capture mode; the caller holds the lock.
  void _store_capture_locked(const CapturedKey& key);
  // Logs the failure and tells the error callbacks, outside the lock.
  void _report_error(const std::string& message);
  void _report_restored();

  const std::shared_ptr<InputHook> _hook;
  bool _listening = false;  // touched only by start() and stop()

  mutable std::mutex _lock;  // guards everything below
  std::optional<CapturedKey> _toggle_key;
  std::optional<CapturedKey> _hold_key;
  std::optional<CapturedKey> _focus_hold_key;
  std::optional<CapturedKey> _right_click_hold_key;
  bool _hold_key_enabled = false;
  bool _focus_hold_enabled = false;
  bool _right_click_hold_enabled = false;
  bool _hold_active = false;
  bool _focus_hold_active = false;
  bool _right_click_hold_active = false;
  // The key that started each active hold; its release ends the hold.
  std::optional<CapturedKey> _hold_held;
  std::optional<CapturedKey> _focus_hold_held;
  std::optional<CapturedKey> _right_click_hold_held;
  bool _capturing = false;
  std::string _capture_target{CAPTURE_TOGGLE};
  std::vector<ProfileHotkey> _profile_hotkeys;

  CallbackId _next_callback_id = 1;
  CallbackList<Callback> _toggle_callbacks;
  CallbackList<Callback> _hold_start_callbacks;
  CallbackList<Callback> _hold_end_callbacks;
  CallbackList<KeyCallback> _focus_hold_start_callbacks;
  CallbackList<Callback> _focus_hold_end_callbacks;
  CallbackList<Callback> _right_click_hold_start_callbacks;
  CallbackList<Callback> _right_click_hold_end_callbacks;
  CallbackList<KeyCallback> _capture_callbacks;
  CallbackList<ProfileCallback> _profile_hotkey_callbacks;
  CallbackList<ErrorCallback> _error_callbacks;
  CallbackList<Callback> _restored_callbacks;
};

}  // namespace quorvik

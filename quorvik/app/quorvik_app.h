#pragma once
// The controller of the main window. It owns the store, the pause detector,
// the engine, the hotkey manager, the tray icon and the window (MainWindow,
// which lays out the cards) for the life of the process, routes every event
// between them, moves work that arrives on other threads onto the UI thread,
// shows the engine's state and statistics, and shuts down in order, saving
// the settings.

#include <QObject>
#include <QSize>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quorvik/app/control_protocol.h"
#include "quorvik/app/key_bindings.h"
#include "quorvik/config_store.h"
#include "quorvik/key_identity.h"
#include "quorvik/platform.h"
#include "quorvik/spam_engine.h"

class QTimer;

namespace quorvik {
class ConfigManager;
class HotkeyManager;
class PauseDetector;
class StartupManager;
}  // namespace quorvik

namespace quorvik::app {

class ActionsCard;
class CaptureGuard;
class KeyCaptureField;
class MainWindow;
class FocusHoldKeyCard;
class FocusSettingsCard;
class HoldKeyCard;
class HotkeyCard;
class ProfileCard;
class SettingsCard;
class SoundCueController;
class StatsCard;
class StatusCard;
class TrayIcon;
class UiPoster;

// Shows a failure to the user. With offer_retry the user may choose to try
// again (result true) or to go on without (false); without it the result is
// false. The default is a modal message box.
using ErrorPresenter =
    std::function<bool(const QString& title, const QString& message, bool offer_retry)>;

// What the user chose when the settings could not be written at the end of
// the desktop session.
enum class SaveChoice { retry, close_without_saving, keep_running };
// Asks that question; keep_running is offered only when the session end can
// be cancelled. The default is a modal message box.
using SaveFailurePresenter =
    std::function<SaveChoice(const QString& message, bool offer_keep_running)>;

// The end of the desktop session as the controller sees it: Qt's
// QSessionManager in the program, a fake in tests.
class SessionEnd {
 public:
  virtual ~SessionEnd() = default;
  // Asks the session manager for leave to talk to the user; false: no dialog
  // may be shown.
  virtual bool allows_interaction() = 0;
  // The dialog is over.
  virtual void release() = 0;
  // Asks the session manager not to end the session.
  virtual void cancel() = 0;
};

// Everything the controller takes from outside: the platform backends and the
// settings file. app_main passes the real ones, tests pass fakes.
struct QuorvikAppDeps {
  std::shared_ptr<InputSynthesizer> synthesizer;
  std::shared_ptr<InputHook> hook;
  std::shared_ptr<WindowProbe> window_probe;
  std::shared_ptr<AutostartStore> autostart_store;
  std::shared_ptr<RunEnvironment> run_environment;
  std::filesystem::path settings_path;
  // How the store reads and moves the settings file; empty: the real file system.
  SettingsFileAccess settings_access;
  SpamEngineOptions engine_options;
  // nullopt: ask the desktop whether it has a notification area.
  std::optional<bool> tray_available;
  // nullopt: the primary screen's size (for centring the window).
  std::optional<QSize> screen_size;
  // Empty: a modal message box.
  ErrorPresenter show_error;
  // Empty: a modal message box.
  SaveFailurePresenter ask_save_failure;
  // True while the focused window ignores our synthetic input (Windows: a game
  // running elevated while we are not). Empty: never.
  std::function<bool()> input_blocked;
  // Plays the sound cues. Empty: silence.
  std::shared_ptr<SoundPlayer> sound_player;
};

class QuorvikApp : public QObject {
  Q_OBJECT

 public:
  explicit QuorvikApp(QuorvikAppDeps deps, QObject* parent = nullptr);
  ~QuorvikApp() override;

  static constexpr const char* INPUT_BLOCKED_TEXT =
      "Game runs as administrator and ignores Quorvik: run Quorvik as administrator";
  static constexpr int STATS_PERIOD_MS = 500;

  // Shows, de-iconifies, raises and focuses the window (a later start of
  // the program asks for this), also when it is hidden to the tray.
  void bring_to_front();

  // The orderly shutdown; also the tray menu's "Quit", SIGINT/SIGTERM and
  // the end of the session. Runs once; later calls do nothing.
  void _on_close();
  bool is_shut_down() const { return _shut_down; }
  // The desktop session ends: the cards are read and the settings written;
  // when that fails the user is asked (only if the session manager allows
  // it) and may keep the program running, which asks the session manager to
  // cancel. Otherwise the orderly shutdown follows.
  void _on_session_end(SessionEnd& session);

  // Why the global hotkeys could not be started; empty when they run.
  const std::string& hotkeys_unavailable_reason() const { return _hotkeys_unavailable; }

  // --- command-line control (control_handler.h) ---
  // The state, pause reason, profile and counters that the status and
  // statistics cards show.
  control::StatusSnapshot status_snapshot() const;
  // The profile menu's choice of a profile, also while repetition runs; the
  // card then shows it. False, and nothing changes, for a name that is no
  // profile.
  bool select_profile(const std::string& name);

  // Read access for the program's entry and for tests.
  MainWindow& window() { return *_window; }
  ConfigManager& config_manager() { return *_config_manager; }
  PauseDetector& pause_detector() { return *_pause_detector; }
  SpamEngine& spam_engine() { return *_spam_engine; }
  HotkeyManager& hotkey_manager() { return *_hotkey_manager; }
  TrayIcon& tray_icon() { return *_tray_icon; }

  // Work that runs on the UI thread (posted by the handlers below, called by
  // the buttons and by the tray icon).
  void _toggle_spam();
  void _start_hold_spam();
  void _stop_hold_spam();
  void _start_focus_hold_spam(const CapturedKey& key);
  void _stop_focus_hold_spam();
  void _start_right_click_hold_spam();
  void _stop_right_click_hold_spam();
  void _update_ui_state(EngineState state);
  void _update_stats();
  void _minimize_to_tray();

  // Reads the thirteen card-held fields into the store (one update).
  void _sync_config_from_ui();
  void _prepare_run();
  // The capture field that shows a binding.
  KeyCaptureField* capture_field(Binding binding) const;
  // Writes the store's record into the cards, the detector and the bindings.
  void _update_ui_from_config();

 Q_SIGNALS:
  // The shutdown has finished (settings written or given up by the user);
  // the program's entry ends the event loop on it.
  void shut_down();

 private:
  // Handlers that other threads call; each only posts its work.
  void _on_hotkey_toggle();
  void _on_hold_start();
  void _on_hold_end();
  void _on_focus_hold_start(const CapturedKey& key);
  void _on_focus_hold_end();
  void _on_right_click_hold_start();
  void _on_right_click_hold_end();
  void _on_key_captured(const CapturedKey& key);
  void _on_engine_state_change(EngineState state);
  void _on_pause_change(bool paused, const std::string& reason);

  // The capture update, on the UI thread. `key` is the key captured; without
  // it the key is the one the name stands for.
  void _apply_captured_key(const std::string& target, const std::string& name,
                           const std::optional<CapturedKey>& key = std::nullopt);

  // Card signals, on the UI thread.
  void _on_actions_change();
  // A binding's capture button: _on_toggle_capture_start,
  // _on_hold_capture_start, _on_focus_hold_capture_start and
  // _on_right_click_hold_capture_start are this with their row.
  void _on_capture_start(Binding binding);
  // A binding's enable box: _on_hold_enabled_change,
  // _on_focus_hold_enabled_change, _on_right_click_hold_enabled_change.
  void _on_binding_enabled_change(Binding binding, bool enabled);
  // A key or button pressed in the window while a capture runs and the
  // global hook does not listen.
  void _on_window_press(const KeyIdentity& key);
  void _on_focus_settings_change();
  void _on_profile_select(const std::string& name);
  void _on_profile_save(const std::string& name);
  void _on_profile_delete(const std::string& name);

  // The press length of the settings card: the user's choice goes into the
  // store at once (the cards' sync leaves the field as stored); the card
  // shows the store's value and, while humanized timing is on, that the
  // length is not used.
  void _connect_press_length();
  void _on_press_length_change(std::int64_t ms);
  void _show_press_length(const SpamConfig& config);

  void _install_bindings_from_config();
  void _register_handlers();
  void _connect_window();
  void _start_listeners();
  void _refresh_profile_card();

  // Profile hotkeys. A press reaches _on_profile_hotkey on the listener
  // thread, which posts _switch_to_profile.
  void _set_up_profile_hotkeys();
  void _on_profile_hotkey(const std::string& name);
  // Loads the profile as a pick in the profile card does, and hands a running
  // engine the new record; false when no profile has this name.
  bool _switch_to_profile(const std::string& name);
  // Arms the profile hotkeys that no binding of the record and no earlier
  // profile already has; after every change of either.
  void _rearm_profile_hotkeys();
  // The profile card shows the shown profile's hotkey.
  void _show_profile_hotkey();
  // What a capture needs to know later: the key the binding had, and for a
  // profile hotkey whose it is.
  void _remember_capture_start(Binding binding);
  // A captured key that another binding has is refused (the binding keeps
  // its key and the field says who has it); a profile hotkey that is free is
  // stored with its profile. True when the capture is dealt with here.
  bool _settle_capture_conflicts(const BindingRow& row, const std::string& name,
                                 const std::optional<CapturedKey>& key);
  void _end_capture_of(Binding binding);
  void _on_profile_hotkey_clear();
  // Writes the settings file; on failure asks to retry until it works or
  // the user gives up. False when the file was not written.
  bool _save_settings_interactively();
  // Shutdown steps 1-4 and 7; the settings are handled by the caller.
  void _stop_everything();
  void _finish_shutdown();
  SaveChoice _ask_save_failure(const QString& message, bool offer_keep_running);
  bool _report_error(const QString& title, const QString& message, bool offer_retry);

  QuorvikAppDeps _deps;
  std::shared_ptr<UiPoster> _poster;
  std::unique_ptr<StartupManager> _startup_manager;  // only with an autostart store

  // The window; the tray icon and the capture guard are its children.
  std::unique_ptr<MainWindow> _window;
  std::unique_ptr<ConfigManager> _config_manager;
  std::shared_ptr<PauseDetector> _pause_detector;
  std::unique_ptr<SpamEngine> _spam_engine;
  std::unique_ptr<HotkeyManager> _hotkey_manager;
  TrayIcon* _tray_icon = nullptr;
  // Gone before the engine and the hotkey manager it listens to.
  std::unique_ptr<SoundCueController> _sound_cues;

  StatusCard* _status_card = nullptr;
  StatsCard* _stats_card = nullptr;
  ActionsCard* _actions_card = nullptr;
  ProfileCard* _profile_card = nullptr;
  HotkeyCard* _hotkey_card = nullptr;
  HoldKeyCard* _hold_key_card = nullptr;
  FocusHoldKeyCard* _focus_hold_card = nullptr;
  FocusSettingsCard* _focus_card = nullptr;
  SettingsCard* _settings_card = nullptr;
  QTimer* _stats_timer = nullptr;  // the pending statistics update
  CaptureGuard* _capture_guard = nullptr;
  std::optional<Binding> _capturing;  // the binding whose capture runs
  std::optional<CapturedKey> _key_before_capture;  // the manager's key when it began
  std::string _profile_capture_name;                // whose hotkey the capture sets
  std::vector<std::string> _profile_hotkeys_left_out;  // clashes logged already

  std::string _hotkeys_unavailable;
  // The reason word of the pause the status card shows; nullopt while none.
  std::optional<std::string> _pause_reason;
  bool _shut_down = false;
};

}  // namespace quorvik::app

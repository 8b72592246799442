#pragma once
// The program's composition root and controller. It builds the object graph
// once (the store, the pause detector, the engine, the hotkey manager, the
// window with its cards, and the units beside them) and owns it for the life
// of the process; it routes the hotkeys' events to the engine, moves work
// that arrives on other threads onto the UI thread, shows the engine's state
// and statistics, answers the command line, and shuts down in order, saving
// the settings. The store is the model: RecordView keeps the window on it;
// who may have which key is BindingCapture's business; the chat pause,
// the run limits, the mouse-move stop, the game's profile and the sound cues
// are units of their own; DialogPresenter asks the user.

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
#include "quorvik/app/dialog_presenter.h"
#include "quorvik/app/key_bindings.h"
#include "quorvik/config_manager.h"
#include "quorvik/hotkey_manager.h"
#include "quorvik/key_identity.h"
#include "quorvik/platform/platform_seams.h"
#include "quorvik/seams.h"
#include "quorvik/spam_engine.h"

class QTimer;

namespace quorvik {
class ChatPause;
class ConfigManager;
class HotkeyManager;
class PauseDetector;
class StartupManager;
}  // namespace quorvik

namespace quorvik::app {

class BindingCapture;
class ElevatedRestart;
class GameProfileFollower;
class KeyCaptureField;
class MainWindow;
class RunLimitWatch;
class MouseMoveWatch;
class RecordView;
class RecordingSession;
class SoundCueController;
class TrayIcon;
class UiPoster;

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

// Everything the controller takes from outside: the platform's seams (the
// platform's own factory makes the real ones, tests pass fakes) and the
// settings file.
struct QuorvikAppDeps : platform::PlatformSeams {
  std::filesystem::path settings_path;
  // How the store reads and moves the settings file; empty: the real file system.
  SettingsFileAccess settings_access;
  // nullopt: ask the desktop whether it has a notification area.
  std::optional<bool> tray_available;
  // nullopt: the primary screen's size (for centring the window).
  std::optional<QSize> screen_size;
  // Empty: a modal message box.
  ErrorPresenter show_error;
  // Empty: a modal message box.
  SaveFailurePresenter ask_save_failure;
  // Puts the window in the chosen language (nullopt: the system's); called
  // with the stored choice before the window is built and again for each
  // choice in the settings card. Empty: the window stays in English (tests).
  std::function<void(const std::optional<std::string>& language)> apply_language;
  // Whether a key or button went to the program's own window, which a
  // recording leaves out. Empty: asked of Qt (input_on_own_window).
  std::function<bool(const InputEvent& event)> is_own_window_input;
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
  void quit();
  bool is_shut_down() const { return _shut_down; }
  // The desktop session ends: the cards send what they hold and the settings
  // are written; when that fails the user is asked (only if the session
  // manager allows it) and may keep the program running, which asks the
  // session manager to cancel. Otherwise the orderly shutdown follows.
  void end_session(SessionEnd& session);

  // Why the global hotkeys could not be started; empty when they run.
  const std::string& hotkeys_unavailable_reason() const { return _hotkeys_unavailable; }
  // Why the latest run failed; empty when it did not.
  const std::string& engine_error() const { return _engine_error; }

  // --- command-line control (control_handler.h) ---
  // The state, pause reason, profile and counters that the status and
  // statistics cards show.
  control::StatusSnapshot status_snapshot() const;
  // The profile menu's choice of a profile, also while repetition runs; the
  // card then shows it. False, and nothing changes, for a name that is no
  // profile.
  bool select_profile(const std::string& name);
  // A hold binding's press (start) or release, from the command line: a
  // desktop's own press and release bindings, where no hotkey is heard.
  void apply_hold(Binding binding, bool start);

  // Read access for the program's entry and for tests.
  MainWindow& window() { return *_window; }
  ConfigManager& config_manager() { return *_config_manager; }
  PauseDetector& pause_detector() { return *_pause_detector; }
  SpamEngine& spam_engine() { return *_spam_engine; }
  HotkeyManager& hotkey_manager() { return *_hotkey_manager; }
  TrayIcon& tray_icon() { return *_tray_icon; }
  GameProfileFollower& game_profile_follower() { return *_game_follower; }
  // Stops a run that reached its limit, with the reason (stopped_by_limit).
  RunLimitWatch& run_limit_watch() { return *_run_limits; }
  // The recording of the player's keys into the slots.
  RecordingSession& recording() { return *_recording; }
  // The capture field that shows a binding.
  KeyCaptureField* capture_field(Binding binding) const;

  // Starts or stops the toggled run (the toggle key, the button, the tray
  // and the command line), on the UI thread.
  void toggle_spam();
  // Before a start or a save: the cards send what their entries hold, and the
  // failure of the last run is cleared here rather than when the engine
  // reports the new run (a worker that fails at once may report before its
  // run's state change arrives).
  void prepare_run();

 Q_SIGNALS:
  // The shutdown has finished (settings written or given up by the user);
  // the program's entry ends the event loop on it.
  void shut_down();

 private:
  void _update_ui_state(EngineState state);
  void _update_stats();
  void _minimize_to_tray();
  // A hotkey event, on the UI thread.
  void _apply_hotkey_event(const HotkeyEvent& event);
  void _on_engine_state_change(EngineState state);
  void _on_pause_change(bool paused, const std::string& reason);
  void _show_engine_error(const std::string& message);

  // The profile card's choices, on the UI thread.
  void _on_profile_select(const std::string& name);
  void _on_profile_save(const std::string& name);
  void _on_profile_delete(const std::string& name);
  void _register_handlers();
  void _connect_window();
  void _start_listeners();
  // The log and the status card say what does not work in this session.
  void _report_session();
  void _refresh_profile_card();
  // The profile card's hotkey row and its "load with its game" box.
  void _show_profile_hotkey();

  // The profile that follows its game and the run that ends by itself.
  void _set_up_followers();
  // A slot row's "Pick": the platform's picker takes the next left click.
  void _pick_slot_point(int position);
  // Loads the profile as a pick in the profile card does, and hands a running
  // engine the new record; false when no profile has this name.
  bool _switch_to_profile(const std::string& name);
  // Writes the settings file; on failure asks to retry until it works or
  // the user gives up. False when the file was not written.
  bool _save_settings_interactively();
  // Stops the statistics, the engine, the listeners and the tray icon; the
  // settings are the caller's.
  void _stop_everything();
  void _finish_shutdown();

  QuorvikAppDeps _deps;
  std::shared_ptr<UiPoster> _poster;
  // What the controller builds, owned here and declared in the order it is
  // built, so that each goes (in reverse) before what it uses. Widgets are
  // the window's (Qt parents: the cards, the tray icon, the capture guard);
  // nothing else has a Qt parent.
  std::unique_ptr<MainWindow> _window;
  std::unique_ptr<DialogPresenter> _dialogs;
  std::unique_ptr<StartupManager> _startup_manager;  // only with an autostart store
  std::unique_ptr<ConfigManager> _config_manager;
  std::shared_ptr<PauseDetector> _pause_detector;
  std::shared_ptr<PointerTracker> _pointer_tracker;  // click points, mouse-move stop
  std::unique_ptr<SpamEngine> _spam_engine;
  std::unique_ptr<ChatPause> _chat_pause;
  std::unique_ptr<HotkeyManager> _hotkey_manager;
  TrayIcon* _tray_icon = nullptr;            // the window's
  std::unique_ptr<RecordView> _record_view;  // the record on the window
  std::unique_ptr<BindingCapture> _capture;
  // The offer to restart as administrator while a game ignores our input.
  std::unique_ptr<ElevatedRestart> _elevated_restart;
  std::unique_ptr<GameProfileFollower> _game_follower;
  std::unique_ptr<RunLimitWatch> _run_limits;
  std::unique_ptr<MouseMoveWatch> _mouse_move_watch;
  std::unique_ptr<SoundCueController> _sound_cues;
  std::unique_ptr<RecordingSession> _recording;
  std::unique_ptr<QTimer> _stats_timer;  // the pending statistics update

  std::string _hotkeys_unavailable;
  std::string _engine_error;
  // The reason word of the pause the status card shows; nullopt while none.
  std::optional<std::string> _pause_reason;
  bool _shut_down = false;
  // What this controller hears from the engine and the hotkey manager; gone
  // first, so that nothing calls into a controller being taken down.
  std::vector<Subscription> _subscriptions;
};

}  // namespace quorvik::app

#include "quorvik/app/quorvik_app.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <utility>

#include "quorvik/app/capture_guard.h"
#include "quorvik/app/cards/actions_card.h"
#include "quorvik/app/cards/focus_hold_key_card.h"
#include "quorvik/app/cards/focus_settings_card.h"
#include "quorvik/app/cards/hold_key_card.h"
#include "quorvik/app/cards/hotkey_card.h"
#include "quorvik/app/cards/profile_card.h"
#include "quorvik/app/cards/settings_card.h"
#include "quorvik/app/cards/stats_card.h"
#include "quorvik/app/cards/status_card.h"
#include "quorvik/app/key_capture_field.h"
#include "quorvik/app/main_window.h"
#include "quorvik/app/sound_cue_controller.h"
#include "quorvik/app/tray_icon.h"
#include "quorvik/config.h"
#include "quorvik/config_store.h"
#include "quorvik/hotkey_manager.h"
#include "quorvik/logging.h"
#include "quorvik/pause_detector.h"
#include "quorvik/startup_manager.h"

namespace quorvik::app {

namespace {

auto logger() { return quorvik::logging::get("quorvik.app"); }

// A key name from the settings resolved to a key; nullopt for absent, empty
// or unknown names.
std::optional<CapturedKey> resolve(const std::optional<std::string>& name) {
  if (!name || name->empty()) return std::nullopt;
  return CapturedKey::from_name(*name);
}

// Runs posted work; an exception must not unwind through Qt's event loop.
template <typename F>
void run_guarded(const char* what, F&& work) {
  try {
    work();
  } catch (const std::exception& e) {
    logger()->error("{} failed: {}", what, e.what());
  } catch (...) {
    logger()->error("{} failed", what);
  }
}

// Seconds since the start of the current run; nullopt while none runs.
std::optional<double> run_uptime(const EngineStats& stats, bool running) {
  if (!stats.session_start_time || !running) return std::nullopt;
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  return now - *stats.session_start_time;
}

}  // namespace

// Hands work from any thread to the UI thread. The listener threads and the
// engine's worker keep a shared reference; once the window is going away,
// detach() makes every later post a no-op, so that a late event never reaches
// a destroyed window.
class UiPoster {
 public:
  explicit UiPoster(QObject* context) : _context(context) {}

  template <typename F>
  void post(const char* what, F&& work) {
    const std::lock_guard lock(_lock);
    if (!_context) return;
    QMetaObject::invokeMethod(
        _context, [what, work = std::forward<F>(work)]() mutable { run_guarded(what, work); },
        Qt::QueuedConnection);
  }

  void detach() {
    const std::lock_guard lock(_lock);
    _context = nullptr;
  }

 private:
  std::mutex _lock;
  QObject* _context;
};

QuorvikApp::QuorvikApp(QuorvikAppDeps deps, QObject* parent)
    : QObject(parent), _deps(std::move(deps)), _poster(std::make_shared<UiPoster>(this)) {
  // 1. The main window, laid out at step 10.
  _window = std::make_unique<MainWindow>();
  if (_deps.autostart_store && _deps.run_environment) {
    _startup_manager =
        std::make_unique<StartupManager>(*_deps.autostart_store, *_deps.run_environment);
  }
  // 2. The store reads the settings file, or writes the built-in profiles.
  _config_manager = std::make_unique<ConfigManager>(_deps.settings_path, _deps.settings_access);
  const SpamConfig config = _config_manager->config();

  // 3. The detector, with the record's targets and focus switch.
  _pause_detector = std::make_shared<PauseDetector>(_deps.window_probe, config.target_windows,
                                                    config.pause_on_focus_loss);
  // 4. The engine, given the detector.
  _spam_engine =
      std::make_unique<SpamEngine>(_deps.synthesizer, _pause_detector, _deps.engine_options);
  // 5. The hotkey manager with the record's bindings.
  _hotkey_manager = std::make_unique<HotkeyManager>(_deps.hook);
  _install_bindings_from_config();

  // 6. The tray icon, hidden until the first "Minimize to Tray".
  _tray_icon = new TrayIcon(
      _window.get(), [this] { _toggle_spam(); }, [this] { _on_close(); }, _window.get(),
      _deps.tray_available);

  // 7, 8. Handlers of the hotkey manager and the engine's observers.
  _register_handlers();

  // 9, 10. The window and its cards.
  _window->set_up(_deps.screen_size);
  WindowContent content;
  content.config = config;
  content.profiles = _config_manager->profiles();
  content.active_profile = _config_manager->active_profile();
  content.toggle_key_name = _hotkey_manager->toggle_key_name();
  content.tray_available = _tray_icon->is_available();
  if (_startup_manager) {
    StartupManager* manager = _startup_manager.get();
    content.startup.available = manager->is_frozen();
    content.startup.is_enabled = [manager] { return manager->is_startup_enabled(); };
    content.startup.set_enabled = [manager](bool enabled) {
      return manager->set_startup_enabled(enabled);
    };
  }
  _window->build(content);
  _connect_window();
  _set_up_profile_hotkeys();
  _sound_cues = std::make_unique<SoundCueController>(
      *_spam_engine, *_hotkey_manager, *_config_manager, *_settings_card, _deps.sound_player);

  // 11. The global listeners.
  _start_listeners();

  // 12. The statistics, now and every 500 ms while repetition runs.
  _stats_timer = new QTimer(this);
  _stats_timer->setSingleShot(true);
  _stats_timer->setTimerType(Qt::CoarseTimer);
  connect(_stats_timer, &QTimer::timeout, this, [this] { _update_stats(); });
  _update_stats();

  // 13. The close request reaches _on_close (_connect_window).

  // The store could not write the built-in profiles: it works from memory,
  // and the user learns why the settings will not be kept (once the window
  // is up, so that the message has a parent to sit on).
  if (const auto& error = _config_manager->unreadable_file_error()) {
    const QString message = QString::fromStdString(*error);
    const QString path = QString::fromStdString(util::path_to_utf8(_config_manager->config_path()));
    QTimer::singleShot(0, this, [this, message, path] {
      _report_error(tr("Settings Not Loaded"),
                    tr("Quorvik could not read its settings file %1:\n%2\n\nIt runs on the "
                       "built-in profiles and leaves the file as it is. Saving a profile keeps "
                       "the old file beside it and starts a new one.")
                        .arg(path, message),
                    false);
    });
  }
  if (const auto& error = _config_manager->initial_write_error()) {
    const QString message = QString::fromStdString(*error);
    QTimer::singleShot(0, this, [this, message] {
      _report_error(tr("Settings Not Saved"),
                    tr("Quorvik could not create its settings file:\n%1").arg(message), false);
    });
  }
}

QuorvikApp::~QuorvikApp() {
  // Nothing from another thread reaches this window any more.
  _poster->detach();
  if (_stats_timer) _stats_timer->stop();
  // Stop the engine and the listeners while the window still exists; the
  // members' destructors would do the same, but without the cards.
  if (_spam_engine) _spam_engine->stop();
  if (_hotkey_manager) _hotkey_manager->stop();
}

void QuorvikApp::_install_bindings_from_config() {
  const SpamConfig config = _config_manager->config();
  // A name that does not resolve leaves the manager's own key in force.
  for (const BindingRow& row : binding_table()) {
    if (auto key = resolve(row.key_name(config))) row.install_key(*_hotkey_manager, *key);
    if (row.set_manager_enabled) row.set_manager_enabled(*_hotkey_manager, config.*row.enabled);
  }
}

void QuorvikApp::_register_handlers() {
  HotkeyManager& hotkeys = *_hotkey_manager;
  hotkeys.on_toggle([this] { _on_hotkey_toggle(); });
  hotkeys.on_hold_start([this] { _on_hold_start(); });
  hotkeys.on_hold_end([this] { _on_hold_end(); });
  hotkeys.on_focus_hold_start([this](const CapturedKey& key) { _on_focus_hold_start(key); });
  hotkeys.on_focus_hold_end([this] { _on_focus_hold_end(); });
  hotkeys.on_right_click_hold_start([this] { _on_right_click_hold_start(); });
  hotkeys.on_right_click_hold_end([this] { _on_right_click_hold_end(); });
  hotkeys.on_key_captured([this](const CapturedKey& key) { _on_key_captured(key); });

  _spam_engine->add_state_observer([this](EngineState state) { _on_engine_state_change(state); });
  _spam_engine->add_pause_observer(
      [this](bool paused, const std::string& reason) { _on_pause_change(paused, reason); });
  _spam_engine->add_error_observer([this](const std::string& message) {
    _poster->post("engine error", [this, message] { _status_card->set_engine_error(message); });
  });
  // The listener failed after it had started (the X server went away): the
  // keys are dead from now on, and capture falls back to the window.
  hotkeys.on_error([this](const std::string& message) {
    _poster->post("hotkey error", [this, message] {
      _hotkeys_unavailable = message;
      _status_card->set_hotkeys_unavailable(message);
    });
  });
}

void QuorvikApp::_connect_window() {
  MainWindow& w = *_window;
  _status_card = w.status_card();
  _stats_card = w.stats_card();
  _actions_card = w.actions_card();
  _profile_card = w.profile_card();
  _hotkey_card = w.hotkey_card();
  _hold_key_card = w.hold_key_card();
  _focus_hold_card = w.focus_hold_card();
  _focus_card = w.focus_card();
  _settings_card = w.settings_card();

  connect(&w, &MainWindow::toggle_clicked, this, [this] { _toggle_spam(); });
  connect(&w, &MainWindow::tray_clicked, this, [this] { _minimize_to_tray(); });
  connect(&w, &MainWindow::close_requested, this, [this] { _on_close(); });
  connect(_actions_card, &ActionsCard::changed, this, [this] { _on_actions_change(); });
  connect(_focus_card, &FocusSettingsCard::changed, this, [this] { _on_focus_settings_change(); });
  connect(_profile_card, &ProfileCard::profile_selected, this,
          [this](const std::string& name) { _on_profile_select(name); });
  connect(_profile_card, &ProfileCard::save_requested, this,
          [this](const std::string& name) { _on_profile_save(name); });
  connect(_profile_card, &ProfileCard::delete_requested, this,
          [this](const std::string& name) { _on_profile_delete(name); });

  // Every binding's capture field reports to the same two handlers.
  for (const BindingRow& row : binding_table()) {
    KeyCaptureField* field = capture_field(row.binding);
    const Binding binding = row.binding;
    connect(field, &KeyCaptureField::capture_requested, this,
            [this, binding] { _on_capture_start(binding); });
    connect(field, &KeyCaptureField::enabled_toggled, this,
            [this, binding](bool enabled) { _on_binding_enabled_change(binding, enabled); });
  }
  _capture_guard = new CaptureGuard(&w, &w);
  connect(_capture_guard, &CaptureGuard::window_press, this,
          [this](const KeyIdentity& key) { _on_window_press(key); });
  _connect_press_length();
  _update_ui_state(_spam_engine->state());
}

void QuorvikApp::_start_listeners() {
  try {
    _hotkey_manager->start();
    _hotkeys_unavailable.clear();
  } catch (const std::exception& e) {
    // The window works without global hotkeys: the toggle button still
    // starts and stops, and the status card says why the keys are dead.
    _hotkeys_unavailable = e.what();
    logger()->warn("Global hotkeys are unavailable: {}", _hotkeys_unavailable);
  }
  _status_card->set_hotkeys_unavailable(_hotkeys_unavailable);
}

// --- handlers that other threads call: each only posts ---

void QuorvikApp::_on_hotkey_toggle() {
  _poster->post("toggle", [this] { _toggle_spam(); });
}

void QuorvikApp::_on_hold_start() {
  _poster->post("hold start", [this] { _start_hold_spam(); });
}

void QuorvikApp::_on_hold_end() {
  _poster->post("hold end", [this] { _stop_hold_spam(); });
}

void QuorvikApp::_on_focus_hold_start(const CapturedKey& key) {
  _poster->post("focus hold start", [this, key] { _start_focus_hold_spam(key); });
}

void QuorvikApp::_on_focus_hold_end() {
  _poster->post("focus hold end", [this] { _stop_focus_hold_spam(); });
}

void QuorvikApp::_on_right_click_hold_start() {
  _poster->post("right-click hold start", [this] { _start_right_click_hold_spam(); });
}

void QuorvikApp::_on_right_click_hold_end() {
  _poster->post("right-click hold end", [this] { _stop_right_click_hold_spam(); });
}

void QuorvikApp::_on_key_captured(const CapturedKey& key) {
  // The target of the capture that just ended, read on the listener thread
  // before a new capture could change it.
  std::string target = _hotkey_manager->capture_target();
  std::string name = key.name;
  _poster->post("key capture", [this, target = std::move(target), name = std::move(name), key] {
    _apply_captured_key(target, name, key);
  });
}

void QuorvikApp::_on_engine_state_change(EngineState state) {
  _poster->post("state update", [this, state] { _update_ui_state(state); });
}

void QuorvikApp::_on_pause_change(bool paused, const std::string& reason) {
  _poster->post("pause update", [this, paused, reason] {
    _status_card->set_paused(paused, reason);
    _pause_reason = paused ? std::optional<std::string>(reason) : std::nullopt;
  });
}

// --- work on the UI thread ---

void QuorvikApp::_toggle_spam() {
  if (_shut_down) return;
  if (_spam_engine->is_running()) {
    _spam_engine->stop();
  } else {
    _prepare_run();
    _spam_engine->start(_config_manager->config());
  }
}

void QuorvikApp::_start_hold_spam() {
  if (_shut_down) return;
  _prepare_run();
  _spam_engine->start_hold(_config_manager->config());
}

void QuorvikApp::_stop_hold_spam() { _spam_engine->stop_hold(); }

void QuorvikApp::_start_focus_hold_spam(const CapturedKey& key) {
  if (_shut_down) return;
  _prepare_run();
  _spam_engine->start_focus_hold(key, _config_manager->config());
}

void QuorvikApp::_stop_focus_hold_spam() { _spam_engine->stop_focus_hold(); }

void QuorvikApp::_start_right_click_hold_spam() {
  if (_shut_down) return;
  _prepare_run();
  _spam_engine->start_right_click_hold(_config_manager->config());
}

void QuorvikApp::_stop_right_click_hold_spam() { _spam_engine->stop_right_click_hold(); }

KeyCaptureField* QuorvikApp::capture_field(Binding binding) const {
  return _window->capture_field(binding);
}

void QuorvikApp::_apply_captured_key(const std::string& target, const std::string& name,
                                     const std::optional<CapturedKey>& key) {
  // The manager stored the key in the binding of this target word (any other
  // word is the toggle binding); the window follows it.
  const BindingRow& row = binding_row_for_target(target);
  if (_settle_capture_conflicts(row, name, key)) return;
  capture_field(row.binding)->set_key(name);
  SpamConfig config = _config_manager->config();
  row.set_key_name(config, name);
  _config_manager->replace_config(std::move(config));
  if (_capturing == row.binding) {
    _capturing.reset();
    _capture_guard->finish();
  }
  _rearm_profile_hotkeys();
}

void QuorvikApp::_update_ui_state(EngineState state) {
  const bool running = state == EngineState::RUNNING;
  _status_card->set_enabled(running);
  _tray_icon->update_status(running);
  _window->show_running(running);
  // The statistics move only while repetition runs: refresh them now, and
  // every 500 ms from here on while running (an idle window wakes for nothing).
  if (_stats_timer) _update_stats();
}

void QuorvikApp::_update_stats() {
  const EngineStats stats = _spam_engine->stats();
  _stats_card->update_stats(stats.total_keypresses, stats.total_clicks,
                            run_uptime(stats, _spam_engine->is_running()));
  // Asked only while we send input, so an idle window makes no such query.
  const bool blocked = _deps.input_blocked && _spam_engine->is_running() && _deps.input_blocked();
  _status_card->set_input_notice(blocked ? INPUT_BLOCKED_TEXT : "");
  if (!_shut_down && _spam_engine->is_running()) {
    _stats_timer->start(STATS_PERIOD_MS);
  } else {
    _stats_timer->stop();
  }
}

void QuorvikApp::_minimize_to_tray() { _tray_icon->hide_window(); }

void QuorvikApp::_sync_config_from_ui() {
  SpamConfig config = _config_manager->config();
  config.key_slots = _actions_card->get_key_slots();
  config.spam_spacebar = _actions_card->get_spacebar();
  config.spam_left_click = _actions_card->get_left_click();
  config.spam_right_click = _actions_card->get_right_click();
  config.target_windows = _focus_card->get_target_windows();
  config.pause_on_focus_loss = _focus_card->get_pause_on_focus();
  config.humanize_timing = _focus_card->get_humanize();
  // The hold bindings' names and flags; the toggle key changes only by a
  // capture or a chosen profile.
  config.hold_key_name = _hold_key_card->get_key_name();
  config.hold_key_enabled = _hold_key_card->get_enabled();
  config.focus_hold_key_name = _focus_hold_card->get_key_name();
  config.focus_hold_enabled = _focus_hold_card->get_enabled();
  config.right_click_hold_key_name = _actions_card->get_right_click_hold_key_name();
  config.right_click_hold_enabled = _actions_card->get_right_click_hold_enabled();
  _config_manager->replace_config(std::move(config));
}

void QuorvikApp::_update_ui_from_config() {
  const SpamConfig config = _config_manager->config();
  // 1, 2. The cards that show a whole record.
  _actions_card->set_config(config);
  _focus_card->set_config(config);
  _show_press_length(config);
  // 3. Targets first: setting them switches focus checking on for a
  //    non-empty list; the flag then applies the user's choice.
  _pause_detector->set_target_windows(config.target_windows);
  _pause_detector->set_check_focus(config.pause_on_focus_loss);
  // 4-9. Bindings in table order. The toggle card and binding change only
  //      for a key that resolves; the hold cards show the profile's values
  //      (the right-click row was set with the actions card), and a binding
  //      is replaced only by a key that resolves.
  for (const BindingRow& row : binding_table()) {
    const std::optional<std::string> name = row.key_name(config);
    const std::optional<CapturedKey> key = resolve(name);
    if (!row.enabled) {
      if (key) {
        row.install_key(*_hotkey_manager, *key);
        capture_field(row.binding)->set_key(name);
      }
      continue;
    }
    if (row.binding != Binding::right_click_hold) {
      capture_field(row.binding)->set_key(name);
      capture_field(row.binding)->set_enabled_tick(config.*row.enabled);
    }
    if (key) row.install_key(*_hotkey_manager, *key);
    row.set_manager_enabled(*_hotkey_manager, config.*row.enabled);
  }
}

// --- card callbacks ---

// Every start asked on this thread reads the cards first, and clears the failure
// of the last run here rather than when the engine reports the new run: a
// worker that fails at once may report before its run's state change arrives.
void QuorvikApp::_prepare_run() {
  _status_card->set_engine_error("");
  _sync_config_from_ui();
}

void QuorvikApp::_on_actions_change() { _sync_config_from_ui(); }

void QuorvikApp::_on_capture_start(Binding binding) {
  // One capture at a time: a second one ends the first, whose field shows
  // its binding again. The manager then captures for the new target only.
  if (_capturing && *_capturing != binding) capture_field(*_capturing)->end_capture();
  _capturing = binding;
  _remember_capture_start(binding);
  KeyCaptureField* field = capture_field(binding);
  if (!field->is_capturing()) field->begin_capture();
  // Without the global hook the window's own input ends the capture.
  _capture_guard->begin(field, !_hotkey_manager->is_listening());
  _hotkey_manager->start_capture(std::string(binding_row(binding).target));
}

void QuorvikApp::_on_binding_enabled_change(Binding binding, bool enabled) {
  const BindingRow& row = binding_row(binding);
  if (!row.enabled) return;
  row.set_manager_enabled(*_hotkey_manager, enabled);
  SpamConfig config = _config_manager->config();
  config.*row.enabled = enabled;
  _config_manager->replace_config(std::move(config));
}

void QuorvikApp::_on_window_press(const KeyIdentity& key) {
  // The same path as a global event, so that the manager decides, in one
  // place, which binding the key becomes. Only while nothing else feeds it.
  if (_hotkey_manager->is_listening() || !_hotkey_manager->is_capturing()) return;
  if (key.is_mouse()) {
    _hotkey_manager->_on_mouse_click(0, 0, key.button(), true);
  } else {
    _hotkey_manager->_on_key_press(key);
  }
}

void QuorvikApp::_on_focus_settings_change() {
  _sync_config_from_ui();
  const SpamConfig config = _config_manager->config();
  _pause_detector->set_target_windows(config.target_windows);
  _pause_detector->set_check_focus(config.pause_on_focus_loss);
}

void QuorvikApp::_connect_press_length() {
  connect(_settings_card, &SettingsCard::press_length_changed, this,
          [this](qint64 ms) { _on_press_length_change(ms); });
  // The humanize tick decides whether the length is used; the card follows
  // it as soon as the user toggles it.
  connect(_focus_card, &FocusSettingsCard::changed, this,
          [this] { _settings_card->set_press_length_in_use(!_focus_card->get_humanize()); });
  _show_press_length(_config_manager->config());
}

void QuorvikApp::_on_press_length_change(std::int64_t ms) {
  SpamConfig config = _config_manager->config();
  config.press_length_ms = ms;
  _config_manager->replace_config(std::move(config));
}

void QuorvikApp::_show_press_length(const SpamConfig& config) {
  _settings_card->set_press_length_ms(config.press_length_ms);
  _settings_card->set_press_length_in_use(!config.humanize_timing);
}

void QuorvikApp::_on_profile_select(const std::string& name) {
  if (!_switch_to_profile(name)) _show_profile_hotkey();
}

void QuorvikApp::_on_profile_save(const std::string& name) {
  _sync_config_from_ui();
  try {
    _config_manager->save_profile(name);
  } catch (const std::exception& e) {
    // The profile is kept in memory and reaches the file at the next write.
    _report_error(tr("Save Profile"),
                  tr("The profile \"%1\" could not be written to the settings file:\n%2")
                      .arg(QString::fromStdString(name), QString::fromUtf8(e.what())),
                  false);
  }
  _refresh_profile_card();
}

void QuorvikApp::_on_profile_delete(const std::string& name) {
  try {
    _config_manager->delete_profile(name);
  } catch (const std::exception& e) {
    _report_error(tr("Delete Profile"),
                  tr("Deleting the profile \"%1\" could not be written to the settings file:\n%2")
                      .arg(QString::fromStdString(name), QString::fromUtf8(e.what())),
                  false);
  }
  _refresh_profile_card();
}

void QuorvikApp::_refresh_profile_card() {
  _profile_card->set_profiles(_config_manager->profiles(), _config_manager->active_profile());
  _show_profile_hotkey();
  _rearm_profile_hotkeys();
}

// --- profile hotkeys ---

void QuorvikApp::_set_up_profile_hotkeys() {
  _hotkey_manager->on_profile_hotkey([this](const std::string& name) { _on_profile_hotkey(name); });
  connect(_profile_card->hotkey_field(), &KeyCaptureField::clear_requested, this,
          [this] { _on_profile_hotkey_clear(); });
  _rearm_profile_hotkeys();
  _show_profile_hotkey();
}

void QuorvikApp::_on_profile_hotkey(const std::string& name) {
  _poster->post("profile hotkey", [this, name] {
    if (!_shut_down) _switch_to_profile(name);
  });
}

bool QuorvikApp::_switch_to_profile(const std::string& name) {
  if (!_config_manager->load_profile(name)) return false;
  _update_ui_from_config();
  // A running engine, toggled or held, goes on with the profile's record from
  // its next cycle; each key of a cycle is released within that cycle, so the
  // switch leaves none down.
  if (_spam_engine->is_running()) _spam_engine->update_config(_config_manager->config());
  _refresh_profile_card();
  return true;
}

void QuorvikApp::_rearm_profile_hotkeys() {
  ArmedProfileHotkeys hotkeys =
      armed_profile_hotkeys(*_hotkey_manager, _config_manager->all_profiles());
  // Each clash is told once, not at every re-arming while it lasts.
  for (const std::string& why : hotkeys.left_out) {
    if (std::find(_profile_hotkeys_left_out.begin(), _profile_hotkeys_left_out.end(), why) ==
        _profile_hotkeys_left_out.end()) {
      logger()->warn("{}; that profile hotkey does nothing while this lasts", why);
    }
  }
  _profile_hotkeys_left_out = std::move(hotkeys.left_out);
  _hotkey_manager->set_profile_hotkeys(std::move(hotkeys.armed));
}

void QuorvikApp::_show_profile_hotkey() {
  // A capture of a hotkey belongs to the profile shown when it began.
  if (_capturing == Binding::profile &&
      _profile_card->get_selected() != _profile_capture_name) {
    _hotkey_manager->cancel_capture();
    _end_capture_of(Binding::profile);
  }
  const auto profile = _config_manager->profile(_profile_card->get_selected());
  if (_capturing == Binding::profile) {
    _profile_card->hotkey_field()->replace_key(profile ? profile->hotkey : std::nullopt);
    return;
  }
  _profile_card->set_hotkey(profile ? profile->hotkey : std::nullopt, profile.has_value());
}

void QuorvikApp::_remember_capture_start(Binding binding) {
  const BindingRow& row = binding_row(binding);
  _key_before_capture =
      row.manager_key ? row.manager_key(*_hotkey_manager) : std::optional<CapturedKey>();
  if (binding == Binding::profile) _profile_capture_name = _profile_card->get_selected();
}

void QuorvikApp::_end_capture_of(Binding binding) {
  if (_capturing != binding) return;
  _capturing.reset();
  _capture_guard->finish();
}

bool QuorvikApp::_settle_capture_conflicts(const BindingRow& row, const std::string& name,
                                           const std::optional<CapturedKey>& captured) {
  const std::optional<CapturedKey> key = captured ? captured : CapturedKey::from_name(name);
  const bool for_profile = row.binding == Binding::profile;
  KeyCaptureField* field = capture_field(row.binding);
  const auto refuse = [&](const QString& reason) {
    logger()->warn("Key capture refused: {}", reason.toStdString());
    // The manager stored the key already (a profile capture stores nothing):
    // the binding gets the key it had back.
    if (row.restore_key) row.restore_key(*_hotkey_manager, _key_before_capture);
    field->refuse_capture(reason);
    _end_capture_of(row.binding);
    return true;
  };
  if (key) {
    if (const auto owner = key_owner(*key, row.binding, _profile_capture_name, *_hotkey_manager,
                                     _config_manager->all_profiles())) {
      return refuse(key_taken_text(name, *owner));
    }
  }
  if (!for_profile) return false;

  // A profile hotkey is kept by its name: one that names no key could not
  // come back at the next start.
  if (!key || !CapturedKey::from_name(name)) {
    return refuse(QString::fromLatin1(KEY_NOT_STORABLE_TEXT).arg(QString::fromStdString(name)));
  }
  _end_capture_of(row.binding);
  try {
    if (!_config_manager->set_profile_hotkey(_profile_capture_name, name)) {
      logger()->warn("Profile \"{}\" is gone; its hotkey {} is not kept", _profile_capture_name,
                     name);
    }
  } catch (const std::exception& e) {
    // Kept in memory; it reaches the file at the next write.
    _report_error(tr("Profile Hotkey"),
                  tr("The hotkey of profile \"%1\" could not be written to the settings file:\n%2")
                      .arg(QString::fromStdString(_profile_capture_name), QString::fromUtf8(e.what())),
                  false);
  }
  _show_profile_hotkey();
  _rearm_profile_hotkeys();
  return true;
}

void QuorvikApp::_on_profile_hotkey_clear() {
  const std::string name = _profile_card->get_selected();
  try {
    _config_manager->set_profile_hotkey(name, std::nullopt);
  } catch (const std::exception& e) {
    _report_error(tr("Profile Hotkey"),
                  tr("Clearing the hotkey of profile \"%1\" could not be written to the settings "
                     "file:\n%2")
                      .arg(QString::fromStdString(name), QString::fromUtf8(e.what())),
                  false);
  }
  _show_profile_hotkey();
  _rearm_profile_hotkeys();
}

// --- showing and shutting down ---

void QuorvikApp::bring_to_front() {
  if (!_shut_down) _window->bring_to_front();
}

void QuorvikApp::_on_close() {
  if (_shut_down) return;
  _stop_everything();
  // 5, 6. Read the cards and write the file.
  run_guarded("reading the cards", [this] { _sync_config_from_ui(); });
  _save_settings_interactively();
  _finish_shutdown();
}

void QuorvikApp::_stop_everything() {
  _shut_down = true;
  // 1. No further statistics update.
  _stats_timer->stop();
  // 2. Stop the engine; it releases every key it holds.
  _spam_engine->stop();
  // 3. No further global events.
  _hotkey_manager->stop();
  // 4. The tray icon goes away.
  _tray_icon->stop();
}

void QuorvikApp::_finish_shutdown() {
  // 7. The window goes away; the program's entry ends the event loop.
  _poster->detach();
  _window->hide();
  Q_EMIT shut_down();
}

void QuorvikApp::_on_session_end(SessionEnd& session) {
  if (_shut_down) return;
  // The settings first, while everything still runs: the user may yet
  // choose to keep the program (and the session) going.
  run_guarded("reading the cards", [this] { _sync_config_from_ui(); });
  std::optional<bool> may_ask;
  bool released = false;
  for (;;) {
    try {
      _config_manager->save();
      break;
    } catch (const std::exception& e) {
      logger()->error("Failed to write the settings at the end of the session: {}", e.what());
      if (!may_ask) may_ask = session.allows_interaction();
      if (!*may_ask) {
        logger()->error("The session manager allows no question; the settings are not saved");
        break;
      }
      const SaveChoice choice = _ask_save_failure(
          tr("Quorvik could not write its settings file:\n%1\n\nRetry, close without saving, "
             "or cancel the end of the session and keep Quorvik running?")
              .arg(QString::fromUtf8(e.what())),
          true);
      if (choice == SaveChoice::retry) continue;
      session.release();
      released = true;
      if (choice == SaveChoice::keep_running) {
        session.cancel();
        return;
      }
      break;
    }
  }
  if (may_ask && *may_ask && !released) session.release();
  _stop_everything();
  _finish_shutdown();
}

// --- command-line control ---

control::StatusSnapshot QuorvikApp::status_snapshot() const {
  control::StatusSnapshot status;
  const bool running = _spam_engine->is_running();
  const EngineStats stats = _spam_engine->stats();
  if (running) {
    status.state = _pause_reason ? "paused" : "running";
    status.pause_reason = _pause_reason;
  }
  status.profile = _config_manager->active_profile();
  status.keys = stats.total_keypresses;
  status.clicks = stats.total_clicks;
  const std::optional<double> uptime = run_uptime(stats, running);
  status.uptime_s = uptime && *uptime > 0 ? static_cast<std::int64_t>(*uptime) : 0;
  return status;
}

bool QuorvikApp::select_profile(const std::string& name) {
  const std::vector<std::string> names = _config_manager->profiles();
  if (std::find(names.begin(), names.end(), name) == names.end()) return false;
  _on_profile_select(name);
  _refresh_profile_card();
  return true;
}

SaveChoice QuorvikApp::_ask_save_failure(const QString& message, bool offer_keep_running) {
  if (_deps.ask_save_failure) return _deps.ask_save_failure(message, offer_keep_running);
  QMessageBox box(QMessageBox::Warning, tr("Settings Not Saved"), message, QMessageBox::NoButton,
                  _window.get());
  QPushButton* retry = box.addButton(tr("Retry"), QMessageBox::AcceptRole);
  box.addButton(tr("Close Without Saving"), QMessageBox::DestructiveRole);
  QPushButton* keep = offer_keep_running ? box.addButton(QMessageBox::Cancel) : nullptr;
  box.setDefaultButton(retry);
  box.exec();
  if (box.clickedButton() == retry) return SaveChoice::retry;
  if (keep && box.clickedButton() == keep) return SaveChoice::keep_running;
  return SaveChoice::close_without_saving;
}

bool QuorvikApp::_save_settings_interactively() {
  for (;;) {
    try {
      _config_manager->save();
      return true;
    } catch (const std::exception& e) {
      logger()->error("Failed to write the settings: {}", e.what());
      const bool retry = _report_error(
          tr("Settings Not Saved"),
          tr("Quorvik could not write its settings file:\n%1\n\nRetry, or close without saving?")
              .arg(QString::fromUtf8(e.what())),
          true);
      if (!retry) return false;
    }
  }
}

bool QuorvikApp::_report_error(const QString& title, const QString& message, bool offer_retry) {
  if (_deps.show_error) return _deps.show_error(title, message, offer_retry);
  QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::NoButton, _window.get());
  if (!offer_retry) {
    box.addButton(QMessageBox::Ok);
    box.exec();
    return false;
  }
  QPushButton* retry = box.addButton(tr("Retry"), QMessageBox::AcceptRole);
  box.addButton(tr("Close Without Saving"), QMessageBox::DestructiveRole);
  box.setDefaultButton(retry);
  box.exec();
  return box.clickedButton() == retry;
}

}  // namespace quorvik::app

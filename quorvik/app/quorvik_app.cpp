#include "quorvik/app/quorvik_app.h"

#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <utility>

#include "quorvik/app/binding_capture.h"
#include "quorvik/app/cards/actions_card.h"
#include "quorvik/app/cards/focus_settings_card.h"
#include "quorvik/app/cards/profile_card.h"
#include "quorvik/app/cards/run_limit_fields.h"
#include "quorvik/app/cards/settings_card.h"
#include "quorvik/app/cards/stats_card.h"
#include "quorvik/app/cards/status_card.h"
#include "quorvik/app/elevated_restart.h"
#include "quorvik/app/game_profile_follower.h"
#include "quorvik/app/key_capture_field.h"
#include "quorvik/app/main_window.h"
#include "quorvik/app/mouse_move_watch.h"
#include "quorvik/app/record_view.h"
#include "quorvik/app/recording_session.h"
#include "quorvik/app/recording_view.h"
#include "quorvik/app/run_limit_watch.h"
#include "quorvik/app/sound_cue_controller.h"
#include "quorvik/app/tray_icon.h"
#include "quorvik/app/ui_post.h"
#include "quorvik/chat_pause.h"
#include "quorvik/config.h"
#include "quorvik/config_manager.h"
#include "quorvik/hotkey_manager.h"
#include "quorvik/logging.h"
#include "quorvik/pause_detector.h"
#include "quorvik/session_report.h"
#include "quorvik/startup_manager.h"

namespace quorvik::app {

namespace {

auto logger() { return quorvik::logging::get("quorvik.app"); }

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
    if (_context) post_to(_context, what, std::forward<F>(work));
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
  _window = std::make_unique<MainWindow>();
  _dialogs =
      std::make_unique<DialogPresenter>(_window.get(), _deps.show_error, _deps.ask_save_failure);
  if (_deps.autostart_store && _deps.run_environment) {
    _startup_manager =
        std::make_unique<StartupManager>(*_deps.autostart_store, *_deps.run_environment);
  }
  // The store reads the settings file, or writes the built-in profiles.
  _config_manager = std::make_unique<ConfigManager>(_deps.settings_path, _deps.settings_access);
  const SpamConfig config = _config_manager->config();

  _pause_detector = std::make_shared<PauseDetector>(_deps.window_probe, config.target_windows,
                                                    config.pause_on_focus_loss);
  SpamEngineOptions engine_options;
  engine_options.stop_signal_factory = _deps.stop_signal_factory;
  engine_options.on_worker_start = _deps.on_worker_start;
  _pointer_tracker = std::make_shared<PointerTracker>(_deps.pointer);
  engine_options.pointer = _deps.pointer ? _pointer_tracker : nullptr;
  _spam_engine = std::make_unique<SpamEngine>(_deps.synthesizer, _pause_detector, engine_options);
  _chat_pause = std::make_unique<ChatPause>(*_spam_engine, *_pause_detector);
  _hotkey_manager = std::make_unique<HotkeyManager>(_deps.hook);
  _hotkey_manager->apply(config);

  // Hidden until the first "Minimize to Tray".
  _tray_icon = new TrayIcon(
      _window.get(), [this] { toggle_spam(); }, [this] { quit(); }, _window.get(),
      _deps.tray_available);

  _register_handlers();

  // The window is built in its language, so that it opens without a change.
  if (_deps.apply_language) _deps.apply_language(_config_manager->language().code);
  _window->set_up(_deps.screen_size);
  WindowContent content;
  content.config = config;
  content.profiles = _config_manager->profiles();
  content.active_profile = _config_manager->active_profile();
  content.toggle_key_name = _hotkey_manager->key_name(Binding::toggle);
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
  _record_view = std::make_unique<RecordView>(
      RecordView::Deps{*_config_manager, *_window, *_hotkey_manager, *_pause_detector}, nullptr);
  _capture =
      std::make_unique<BindingCapture>(*_hotkey_manager, *_config_manager, *_window, *_dialogs);
  _connect_window();
  _elevated_restart = std::make_unique<ElevatedRestart>(
      ElevatedRestart::Actions{_deps.start_elevated,
                               [this] {
                                 _window->commit_edits();
                                 return _save_settings_interactively();
                               },
                               [this] { quit(); }},
      _window->status_card(), _tray_icon, nullptr);
  _set_up_followers();
  _capture->rearm_profile_hotkeys();
  _show_profile_hotkey();
  _sound_cues =
      std::make_unique<SoundCueController>(*_spam_engine, *_hotkey_manager, *_config_manager,
                                           *_window->settings_card(), _deps.sound_player);
  _recording = std::make_unique<RecordingSession>(RecordingSessionDeps{
      *_hotkey_manager, *_spam_engine, *_config_manager, *_pause_detector, _deps.pointer,
      [poster = _poster](std::function<void()> work) { poster->post("recording", work); },
      _deps.is_own_window_input ? _deps.is_own_window_input : input_on_own_window,
      [this] { return _hotkeys_unavailable; }});
  connect_recording(*_recording,
                    {*_window->actions_card()->record_bar(), *_window->status_card(), *_tray_icon,
                     _sound_cues.get(), [this] { _window->commit_edits(); },
                     [this](const QString& title, const QString& message) {
                       _dialogs->report_error(title, message);
                     }});
  // The language applies at once; the file keeps it from the next save on.
  _window->settings_card()->set_language(_config_manager->language().code);
  connect(_window->settings_card(), &SettingsCard::language_changed, this,
          [this](const std::optional<std::string>& language) {
            _config_manager->set_language(language);
            if (_deps.apply_language) _deps.apply_language(language);
          });

  _start_listeners();
  _report_session();

  // The statistics, now and every STATS_PERIOD_MS while repetition runs.
  _stats_timer = std::make_unique<QTimer>();
  _stats_timer->setSingleShot(true);
  _stats_timer->setTimerType(Qt::CoarseTimer);
  connect(_stats_timer.get(), &QTimer::timeout, this, [this] { _update_stats(); });
  _update_stats();

  // The store could not write the built-in profiles: it works from memory,
  // and the user learns why the settings will not be kept (once the window
  // is up, so that the message has a parent to sit on).
  if (const auto& error = _config_manager->unreadable_file_error()) {
    const QString message = QString::fromStdString(*error);
    const QString path = QString::fromStdString(util::path_to_utf8(_config_manager->config_path()));
    QTimer::singleShot(0, this, [this, message, path] {
      _dialogs->report_error(
          tr("Settings Not Loaded"),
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
      _dialogs->report_error(tr("Settings Not Saved"),
                             tr("Quorvik could not create its settings file:\n%1").arg(message),
                             false);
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
  if (_deps.picker) _deps.picker->cancel();
}

void QuorvikApp::_register_handlers() {
  // Hotkey events come on a listener thread: each only posts.
  _subscriptions.push_back(_hotkey_manager->on_event([this](const HotkeyEvent& event) {
    _poster->post("hotkey event", [this, event] { _apply_hotkey_event(event); });
  }));
  _subscriptions.push_back(_spam_engine->add_state_observer(
      [this](EngineState state) { _on_engine_state_change(state); }));
  _subscriptions.push_back(
      _spam_engine->add_pause_observer([this](std::optional<PauseCause> cause) {
        _on_pause_change(cause.has_value(), std::string(pause_word(cause)));
      }));
  _subscriptions.push_back(_spam_engine->add_error_observer([this](const std::string& message) {
    _poster->post("engine error", [this, message] { _show_engine_error(message); });
  }));
  // The listener failed after it had started (the X server went away): the
  // keys are dead from now on, and capture falls back to the window.
  _subscriptions.push_back(_hotkey_manager->on_error([this](const std::string& message) {
    _poster->post("hotkey error", [this, message] {
      _hotkeys_unavailable = message;
      _window->status_card()->set_hotkeys_stopped(message);
    });
  }));
  _subscriptions.push_back(_hotkey_manager->on_restored([this] {
    _poster->post("hotkeys restored", [this] {
      _hotkeys_unavailable.clear();
      _window->status_card()->set_hotkeys_stopped("");
    });
  }));
}

void QuorvikApp::_connect_window() {
  MainWindow& w = *_window;
  connect(&w, &MainWindow::toggle_clicked, this, [this] { toggle_spam(); });
  connect(&w, &MainWindow::tray_clicked, this, [this] { _minimize_to_tray(); });
  connect(&w, &MainWindow::close_requested, this, [this] { quit(); });
  connect(w.profile_card(), &ProfileCard::profile_selected, this,
          [this](const std::string& name) { _on_profile_select(name); });
  connect(w.profile_card(), &ProfileCard::save_requested, this,
          [this](const std::string& name) { _on_profile_save(name); });
  connect(w.profile_card(), &ProfileCard::delete_requested, this,
          [this](const std::string& name) { _on_profile_delete(name); });
  connect(w.profile_card()->hotkey_field(), &KeyCaptureField::clear_requested, _capture.get(),
          [this] { _capture->clear_profile_hotkey(); });
  connect(w.actions_card(), &ActionsCard::slot_key_capture_requested, _capture.get(),
          [this](int position) { _capture->begin_slot(position); });
  connect(w.actions_card(), &ActionsCard::slot_point_pick_requested, this,
          [this](int position) { _pick_slot_point(position); });

  // Every binding's capture button starts the same capture.
  for (const BindingRow& row : binding_table()) {
    const Binding binding = row.binding;
    connect(capture_field(binding), &KeyCaptureField::capture_requested, _capture.get(),
            [this, binding] { _capture->begin(binding); });
  }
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
  _window->status_card()->set_hotkeys_unavailable(_hotkeys_unavailable);
}

void QuorvikApp::apply_hold(Binding binding, bool start) {
  HotkeyEvent event;
  event.kind = start ? HotkeyEvent::Kind::hold_start : HotkeyEvent::Kind::hold_end;
  event.binding = binding;
  _apply_hotkey_event(event);
}

void QuorvikApp::_report_session() {
  if (!_deps.session) return;
  const SessionReport report = diagnose(*_deps.session);
  logger()->info(
      "Session: {}, compositor: {}; keys and clicks: {}; window in front: {}; hotkeys: {}",
      report.session_text, report.compositor_text, report.topics[0].route, report.topics[1].route,
      report.topics[2].route);
  const std::string summary = report.summary();
  if (!summary.empty()) logger()->warn("{}", summary);
  _window->status_card()->set_session_notice(summary);
}

// --- events from other threads, posted here ---

void QuorvikApp::_apply_hotkey_event(const HotkeyEvent& event) {
  using Kind = HotkeyEvent::Kind;
  if (event.kind == Kind::captured) {
    _capture->captured(event.binding, event.key);
    return;
  }
  if (event.kind == Kind::cancel) {
    if (event.binding == Binding::chat) _chat_pause->escape();
    return;
  }
  // A hold that ends is always let go, also during the shutdown.
  if (event.kind == Kind::hold_end) {
    switch (event.binding) {
      case Binding::hold:
        _spam_engine->stop(RunMode::hold);
        break;
      case Binding::focus_hold:
        _spam_engine->stop(RunMode::focus_hold);
        break;
      case Binding::right_click_hold:
        _spam_engine->stop(RunMode::right_click_hold);
        break;
      default:
        break;
    }
    return;
  }
  if (_shut_down) return;
  // While the player records, only the toggle key (it ends the recording) acts.
  if (_recording && _recording->is_recording() && event.binding != Binding::toggle) return;
  switch (event.binding) {
    case Binding::toggle:
      toggle_spam();
      break;
    case Binding::hold:
      prepare_run();
      _spam_engine->start(RunMode::hold, _config_manager->config());
      break;
    case Binding::focus_hold:
      prepare_run();
      _spam_engine->start(RunMode::focus_hold, _config_manager->config(), event.key);
      break;
    case Binding::right_click_hold:
      prepare_run();
      _spam_engine->start(RunMode::right_click_hold, _config_manager->config());
      break;
    case Binding::profile:
      if (_switch_to_profile(event.profile)) _game_follower->user_picked();
      break;
    case Binding::chat:
      _chat_pause->chat_key();
      break;
    case Binding::slot_key:  // a capture target only: never pressed
      break;
  }
}

void QuorvikApp::_on_engine_state_change(EngineState state) {
  _poster->post("state update", [this, state] { _update_ui_state(state); });
}

void QuorvikApp::_on_pause_change(bool paused, const std::string& reason) {
  _poster->post("pause update", [this, paused, reason] {
    _window->status_card()->set_paused(paused, reason);
    _pause_reason = paused ? std::optional<std::string>(reason) : std::nullopt;
  });
}

void QuorvikApp::_show_engine_error(const std::string& message) {
  _engine_error = message;
  _window->status_card()->set_engine_error(message);
}

// --- work on the UI thread ---

void QuorvikApp::toggle_spam() {
  if (_shut_down) return;
  // The toggle ends a recording and keeps it; it starts no run.
  if (_recording && _recording->finish()) return;
  if (_spam_engine->is_running()) {
    _spam_engine->stop();
  } else {
    prepare_run();
    _spam_engine->start(RunMode::cycle, _config_manager->config());
  }
}

KeyCaptureField* QuorvikApp::capture_field(Binding binding) const {
  return _window->capture_field(binding);
}

void QuorvikApp::_update_ui_state(EngineState state) {
  const bool running = state == EngineState::RUNNING;
  _window->status_card()->set_enabled(running);
  _tray_icon->update_status(running);
  _window->show_running(running);
  // The statistics move only while repetition runs: refresh them now, and
  // every STATS_PERIOD_MS from here on while running (an idle window wakes for nothing).
  if (_stats_timer) _update_stats();
}

void QuorvikApp::_update_stats() {
  const EngineStats stats = _spam_engine->stats();
  _window->stats_card()->update_stats(stats.total_keypresses, stats.total_clicks,
                                      run_uptime(stats, _spam_engine->is_running()));
  // Asked only while we send input, so an idle window makes no such query.
  const bool blocked = _deps.input_blocked && _spam_engine->is_running() && _deps.input_blocked();
  _window->status_card()->set_input_notice(blocked ? INPUT_BLOCKED_TEXT : "");
  _elevated_restart->show_blocked(blocked);
  if (!_shut_down && _spam_engine->is_running()) {
    _stats_timer->start(STATS_PERIOD_MS);
  } else {
    _stats_timer->stop();
  }
}

void QuorvikApp::_minimize_to_tray() { _tray_icon->hide_window(); }

// --- typed changes from the cards ---

void QuorvikApp::prepare_run() {
  _show_engine_error("");
  _window->commit_edits();
}

void QuorvikApp::_on_profile_select(const std::string& name) {
  if (_switch_to_profile(name)) {
    _game_follower->user_picked();
  } else {
    _show_profile_hotkey();
  }
}

void QuorvikApp::_on_profile_save(const std::string& name) {
  _window->commit_edits();
  _dialogs->write_settings("Profile \"" + name + "\"", tr("Save Profile"),
                           tr("The profile \"%1\" could not be written to the settings file:\n%2")
                               .arg(QString::fromStdString(name)),
                           [&] { _config_manager->save_profile(name); });
  _refresh_profile_card();
}

void QuorvikApp::_on_profile_delete(const std::string& name) {
  _dialogs->write_settings(
      "Deleting profile \"" + name + "\"", tr("Delete Profile"),
      tr("Deleting the profile \"%1\" could not be written to the settings file:\n%2")
          .arg(QString::fromStdString(name)),
      [&] { _config_manager->delete_profile(name); });
  _refresh_profile_card();
}

void QuorvikApp::_refresh_profile_card() {
  _window->profile_card()->set_profiles(_config_manager->profiles(),
                                        _config_manager->active_profile());
  _show_profile_hotkey();
  _capture->rearm_profile_hotkeys();
}

void QuorvikApp::_set_up_followers() {
  auto post = [poster = _poster](std::function<void()> work) {
    poster->post("follower", std::move(work));
  };
  _game_follower = std::make_unique<GameProfileFollower>(
      GameProfileFollower::Deps{
          *_config_manager, *_pause_detector, *_window->profile_card(), *_window->status_card(),
          post, [this](const std::string& name) { return !_shut_down && _switch_to_profile(name); },
          *_dialogs},
      nullptr);
  _run_limits = std::make_unique<RunLimitWatch>(
      RunLimitWatch::Deps{*_spam_engine, *_config_manager, *_window->status_card(),
                          *_window->settings_card()->run_limit_fields(), post},
      nullptr);
  _mouse_move_watch = std::make_unique<MouseMoveWatch>(
      MouseMoveWatch::Deps{
          *_spam_engine, *_config_manager, *_window->settings_card()->mouse_move_stop_field(),
          _deps.pointer ? _pointer_tracker : nullptr,
          [this](const QString& reason) { _run_limits->stop_with_reason(reason); }, post},
      nullptr);
}

void QuorvikApp::_pick_slot_point(int position) {
  ActionsCard& card = *_window->actions_card();
  if (!_deps.picker) {
    _dialogs->report_error(tr("Pick a Point"),
                           tr("Picking a point is not available on this desktop."), false);
    return;
  }
  card.begin_slot_point_pick(position);
  try {
    _deps.picker->start([poster = _poster, this](std::optional<PickedPoint> picked) {
      poster->post("point picked", [this, picked] {
        _window->actions_card()->finish_slot_point_pick(
            picked ? std::optional<SlotPoint>(SlotPoint{picked->x, picked->y}) : std::nullopt);
      });
    });
  } catch (const std::exception& e) {
    card.finish_slot_point_pick(std::nullopt);
    _dialogs->report_error(
        tr("Pick a Point"),
        tr("Picking a point could not start:\n%1").arg(QString::fromUtf8(e.what())), false);
  }
}

bool QuorvikApp::_switch_to_profile(const std::string& name) {
  if (!_config_manager->load_profile(name)) return false;
  // A running engine, toggled or held, goes on with the profile's record from
  // its next cycle; each key of a cycle is released within that cycle, so the
  // switch leaves none down.
  if (_spam_engine->is_running()) _spam_engine->update_config(_config_manager->config());
  _refresh_profile_card();
  return true;
}

// The profile card's hotkey row and the "load with its game" box of the
// profile it shows.
void QuorvikApp::_show_profile_hotkey() {
  _capture->show_profile_hotkey();
  if (_game_follower) _game_follower->show_on_card();
}

// --- showing and shutting down ---

void QuorvikApp::bring_to_front() {
  if (!_shut_down) _window->bring_to_front();
}

void QuorvikApp::quit() {
  if (_shut_down) return;
  _stop_everything();
  run_guarded("taking the cards' edits", [this] { _window->commit_edits(); });
  _save_settings_interactively();
  _finish_shutdown();
}

void QuorvikApp::_stop_everything() {
  _shut_down = true;
  if (_recording) _recording->cancel();
  _stats_timer->stop();
  // The engine releases every key it holds.
  _spam_engine->stop();
  _hotkey_manager->stop();
  _tray_icon->stop();
}

void QuorvikApp::_finish_shutdown() {
  // The window goes away; the program's entry ends the event loop.
  _poster->detach();
  _window->hide();
  Q_EMIT shut_down();
}

void QuorvikApp::end_session(SessionEnd& session) {
  if (_shut_down) return;
  // The settings first, while everything still runs: the user may yet
  // choose to keep the program (and the session) going.
  run_guarded("taking the cards' edits", [this] { _window->commit_edits(); });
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
      const SaveChoice choice = _dialogs->ask_save_failure(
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
  if (_recording && _recording->is_recording()) status.state = "recording";
  status.profile = _config_manager->active_profile();
  status.keys = stats.total_keypresses;
  status.clicks = stats.total_clicks;
  const std::optional<double> uptime = run_uptime(stats, running);
  status.uptime_s = uptime && *uptime > 0 ? static_cast<std::int64_t>(*uptime) : 0;
  status.input_blocked = _deps.input_blocked && _deps.input_blocked();
  status.profile_source = _game_follower->profile_source();
  status.remaining = _run_limits->remaining();
  return status;
}

bool QuorvikApp::select_profile(const std::string& name) {
  const std::vector<std::string> names = _config_manager->profiles();
  if (std::find(names.begin(), names.end(), name) == names.end()) return false;
  _on_profile_select(name);
  _refresh_profile_card();
  return true;
}

bool QuorvikApp::_save_settings_interactively() {
  for (;;) {
    try {
      _config_manager->save();
      return true;
    } catch (const std::exception& e) {
      logger()->error("Failed to write the settings: {}", e.what());
      const bool retry = _dialogs->report_error(
          tr("Settings Not Saved"),
          tr("Quorvik could not write its settings file:\n%1\n\nRetry, or close without saving?")
              .arg(QString::fromUtf8(e.what())),
          true);
      if (!retry) return false;
    }
  }
}

}  // namespace quorvik::app

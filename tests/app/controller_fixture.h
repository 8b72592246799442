#pragma once
// A QuorvikApp over fake platform backends and a settings file in a scratch
// folder, plus the helpers the controller suites share.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fakes/fake_autostart_store.h"
#include "fakes/fake_input_hook.h"
#include "fakes/fake_point_picker.h"
#include "fakes/fake_pointer.h"
#include "fakes/fake_run_environment.h"
#include "fakes/fake_window_probe.h"
#include "fakes/recording_sound_player.h"
#include "fakes/recording_synthesizer.h"
#include "quorvik/app/cards/actions_card.h"
#include "quorvik/app/cards/focus_settings_card.h"
#include "quorvik/app/cards/key_binding_card.h"
#include "quorvik/app/cards/profile_card.h"
#include "quorvik/app/cards/stats_card.h"
#include "quorvik/app/cards/status_card.h"
#include "quorvik/app/main_window.h"
#include "quorvik/app/quorvik_app.h"
#include "quorvik/config.h"
#include "quorvik/config_manager.h"
#include "quorvik/pause_detector.h"
#include "quorvik/session_report.h"

namespace quorvik::testing {

// What the controller showed the user through its error presenter.
struct ShownError {
  QString title;
  QString message;
  bool offer_retry = false;
};

class ControllerHarness {
 public:
  ControllerHarness() {
    settings_path = std::filesystem::path(dir.path().toStdString()) / "config.json";
    probe->set_title("Diablo IV - Sanctuary");
  }
  ~ControllerHarness() {
    if (app && !app->is_shut_down()) app->quit();
    app.reset();
  }

  // Writes a settings file before the app starts.
  void write_settings(const Json& document) const {
    std::ofstream(settings_path) << document.dump(2);
  }
  // A settings file whose current record and one profile "P" are `config`.
  void write_settings_with(const SpamConfig& config, const std::string& active = "P") const {
    Json profiles = Json::array();
    profiles.push_back({{"name", "P"}, {"config", config.to_dict()}, {"is_default", false}});
    write_settings(
        {{"current_config", config.to_dict()}, {"active_profile", active}, {"profiles", profiles}});
  }
  Json read_settings() const {
    std::ifstream in(settings_path);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
  }

  // Whether the hook's events went to the program's own window.
  std::atomic<bool> own_window_input{false};
  // What the elevation probe answers.
  std::atomic<bool> input_blocked{false};
  // The elevated start the restart asks for (set before start()); empty: the
  // restart is not available, as on Linux.
  std::function<ElevatedStart(const std::vector<std::string>&)> start_elevated;
  // The routes of the session the platform reports (set before start()).
  std::optional<SessionFacts> session;

  app::QuorvikApp& start(std::optional<bool> tray = false) {
    app::QuorvikAppDeps deps;
    deps.synthesizer = synthesizer_override ? synthesizer_override : synth;
    deps.hook = hook;
    deps.window_probe = probe;
    deps.autostart_store = autostart;
    deps.run_environment = env;
    deps.settings_path = settings_path;
    deps.settings_access = settings_access;
    deps.tray_available = tray;
    deps.screen_size = QSize(1920, 1080);
    deps.show_error = [this](const QString& title, const QString& message, bool offer_retry) {
      errors.push_back({title, message, offer_retry});
      if (on_error) return on_error(errors.back());
      return false;
    };
    deps.input_blocked = [this] { return input_blocked.load(); };
    deps.start_elevated = start_elevated;
    deps.session = session;
    deps.sound_player = sound;
    deps.pointer = pointer;
    deps.picker = picker;
    deps.ask_save_failure = [this](const QString& message, bool offer_keep_running) {
      save_questions.push_back({QString(), message, offer_keep_running});
      return on_save_failure ? on_save_failure(save_questions.back())
                             : app::SaveChoice::close_without_saving;
    };
    deps.apply_language = apply_language;
    deps.is_own_window_input = [this](const InputEvent&) { return own_window_input.load(); };
    app = std::make_unique<app::QuorvikApp>(std::move(deps));
    return *app;
  }

  template <typename T>
  T* find(const char* name) const {
    return app->window().findChild<T*>(QString::fromLatin1(name));
  }
  // A widget inside one card (cards reuse inner names such as "keyLabel").
  template <typename T>
  T* in_card(const char* card, const char* name) const {
    QWidget* parent = find<QWidget>(card);
    return parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  }

  QTemporaryDir dir;
  std::filesystem::path settings_path;
  SettingsFileAccess settings_access;  // empty: the real file system
  std::shared_ptr<fakes::RecordingSynthesizer> synth =
      std::make_shared<fakes::RecordingSynthesizer>();
  // Another synthesiser than the recording one (set before start()).
  std::shared_ptr<InputSynthesizer> synthesizer_override;
  std::shared_ptr<fakes::FakeInputHook> hook = std::make_shared<fakes::FakeInputHook>();
  std::shared_ptr<fakes::RecordingSoundPlayer> sound =
      std::make_shared<fakes::RecordingSoundPlayer>();
  std::shared_ptr<fakes::FakeWindowProbe> probe = std::make_shared<fakes::FakeWindowProbe>();
  std::shared_ptr<fakes::FakePointer> pointer = std::make_shared<fakes::FakePointer>();
  std::shared_ptr<fakes::FakePointPicker> picker = std::make_shared<fakes::FakePointPicker>();
  std::shared_ptr<fakes::FakeAutostartStore> autostart =
      std::make_shared<fakes::FakeAutostartStore>();
  std::shared_ptr<fakes::FakeRunEnvironment> env = std::make_shared<fakes::FakeRunEnvironment>();
  std::vector<ShownError> errors;
  // Answers the error presenter; empty: never retry.
  std::function<bool(const ShownError&)> on_error;
  // The save-failure questions at the end of the session (offer_retry holds
  // whether "keep running" was offered), and their answer.
  std::vector<ShownError> save_questions;
  std::function<app::SaveChoice(const ShownError&)> on_save_failure;
  // Puts the window in a language (set before start()); empty: English.
  std::function<void(const std::optional<std::string>&)> apply_language;
  std::unique_ptr<app::QuorvikApp> app;
};

// Runs `event` on a thread of its own, as the hook's listener thread would.
template <typename F>
void on_listener_thread(F&& event) {
  std::thread listener(std::forward<F>(event));
  listener.join();
}

inline QString text_of(const QLabel* label) { return label ? label->text() : QString("<none>"); }

// Picks a profile in the card's menu as the user does.
inline void pick(ControllerHarness& h, const QString& name) {
  auto* dropdown = h.find<QComboBox>("profileDropdown");
  const int index = dropdown->findText(name);
  QVERIFY2(index >= 0, qPrintable(name));
  dropdown->setCurrentIndex(index);
  Q_EMIT dropdown->activated(index);
}

// The profile of that name in a settings file's JSON, or null.
inline Json profile_named(const Json& file, const std::string& name) {
  for (const Json& p : file["profiles"])
    if (p["name"] == name) return p;
  return nullptr;
}

}  // namespace quorvik::testing

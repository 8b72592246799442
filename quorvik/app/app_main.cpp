#include "quorvik/app/app_main.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScrollArea>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <memory>

#include "quorvik/app/command_line.h"
#include "quorvik/app/control_client.h"
#include "quorvik/app/control_handler.h"
#include "quorvik/app/languages.h"
#include "quorvik/app/main_window.h"
#include "quorvik/app/quorvik_app.h"
#include "quorvik/app/signal_watcher.h"
#include "quorvik/app/single_instance.h"
#include "quorvik/app/theme.h"
#include "quorvik/app/tray_image.h"
#include "quorvik/app/ui_dump.h"
#include "quorvik/config_manager.h"
#include "quorvik/logging.h"
#include "quorvik/platform/platform_seams.h"
#include "quorvik/seams.h"
#include "quorvik/session_report.h"
#include "quorvik/version.h"

namespace quorvik::app {
namespace {

auto logger() { return quorvik::logging::get("quorvik.app"); }

// A hook that never listens: the screenshot run must not take the desktop's
// keys, and it has no desktop anyway.
class InertHook : public InputHook {
 public:
  void start(InputHookCallbacks) override {}
  void stop() override {}
};

// QUORVIK_SCREENSHOT=<file.png> is a hook for scripts/screenshot.sh: the
// program starts with the built-in profiles in a scratch folder, grabs its
// window into the file once it is laid out, and shuts down. It reads no
// settings of the user, takes no global keys and ignores a running instance.
QString screenshot_target() { return qEnvironmentVariable("QUORVIK_SCREENSHOT"); }

void take_screenshot_and_close(QuorvikApp& app, const QString& path) {
  QTimer::singleShot(300, &app, [&app, path] {
    // Tall enough for every card, so that the picture shows all controls
    // rather than the part that fits the window's first size.
    auto& window = app.window();
    if (auto* scroll = qobject_cast<QScrollArea*>(window.centralWidget());
        scroll && scroll->widget()) {
      const int hidden = scroll->widget()->sizeHint().height() - scroll->viewport()->height();
      if (hidden > 0) window.resize(window.width(), window.height() + hidden);
    }
    QTimer::singleShot(300, &app, [&app, path] {
      const bool ok = app.window().grab().save(path, "PNG");
      std::fprintf(stderr, "%s %s\n", ok ? "Screenshot written to" : "Could not write screenshot",
                   path.toLocal8Bit().constData());
      app.quit();
    });
  });
}

// Qt's session manager as the controller's SessionEnd.
class QtSessionEnd : public SessionEnd {
 public:
  explicit QtSessionEnd(QSessionManager& manager) : _manager(manager) {}
  bool allows_interaction() override { return _manager.allowsInteraction(); }
  void release() override { _manager.release(); }
  void cancel() override { _manager.cancel(); }

 private:
  QSessionManager& _manager;
};

QStringList arguments_of(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// --doctor: what works in this session, as text or one JSON object; exit
// code 1 when something the program needs does not.
int run_doctor(bool json) {
  const SessionReport report = diagnose(platform::probe_session());
  const std::string out = json ? doctor_json(report).dump() + "\n" : doctor_text(report);
  std::fputs(out.c_str(), stdout);
  return report.all_work() ? EXIT_OK : EXIT_NOT_DONE;
}

// A run with options other than Qt's own: no window, no display.
int run_command_line(int& argc, char** argv, const CommandLine& line) {
  platform::attach_output_console();
  switch (line.kind) {
    case CommandLine::Kind::help:
      std::fputs(usage_text().toLocal8Bit().constData(), stdout);
      return EXIT_OK;
    case CommandLine::Kind::version:
      std::printf("Quorvik %s\n", quorvik::VERSION);
      return EXIT_OK;
    case CommandLine::Kind::invalid:
      std::fprintf(stderr, "quorvik: %s\nTry 'quorvik --help' for the options.\n",
                   line.error.toLocal8Bit().constData());
      return EXIT_USAGE;
    case CommandLine::Kind::doctor:
      return run_doctor(line.json);
    case CommandLine::Kind::control:
    case CommandLine::Kind::window:
      break;
  }
  const QCoreApplication core(argc, argv);
  // Read again through Qt: on Windows that is the UTF-16 command line, so a
  // profile name keeps every character.
  const CommandLine exact = parse_command_line(QCoreApplication::arguments());
  return run_control_command(exact.kind == CommandLine::Kind::control ? exact : line);
}

// The window: the one instance, or a later start that shows the running one.
int run_window(int& argc, char** argv, bool wait_for_previous) {
  QApplication application(argc, argv);
  // The window hides to the tray and message boxes may close while it is
  // hidden: only the shutdown ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  // The dark appearance with the blue accent, before any window exists.
  theme::apply(application);
  QApplication::setWindowIcon(app_icon());

  const QString screenshot = screenshot_target();
  const bool screenshot_run = !screenshot.isEmpty();

  SingleInstance instance;
  // Started by a restart: the instance it replaces is on its way out.
  if (wait_for_previous && !screenshot_run &&
      !instance.wait_until_gone(SingleInstance::RESTART_TIMEOUT_MS)) {
    logger()->warn("The previous instance has not ended; this start may only show its window");
  }
  if (!screenshot_run) {
    switch (instance.claim()) {
      case SingleInstance::Outcome::primary:
        break;
      case SingleInstance::Outcome::activated_other:
        return 0;
      case SingleInstance::Outcome::other_unreachable:
        std::fprintf(stderr, "Quorvik is already running but does not answer.\n");
        return 1;
    }
  }

  QuorvikAppDeps deps;
  static_cast<platform::PlatformSeams&>(deps) = platform::make_platform_seams();

  QTemporaryDir scratch;
  try {
    if (screenshot_run) {
      deps.hook = std::make_shared<InertHook>();
      deps.tray_available = false;
      deps.sound_player = std::make_shared<SilentSoundPlayer>();
      deps.settings_path = std::filesystem::path(scratch.path().toStdString()) / "config.json";
    } else {
      // In a packaged run this also creates the settings folder.
      deps.settings_path = DEFAULT_CONFIG_PATH(*deps.run_environment);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Quorvik cannot prepare its settings folder: %s\n", e.what());
    return 1;
  }

  // The window's language; the command line's output stays English.
  LanguageSwitcher language;
  deps.apply_language = [&language](const std::optional<std::string>& chosen) {
    language.apply(chosen);
  };
  QuorvikApp app(std::move(deps));
  QObject::connect(&app, &QuorvikApp::shut_down, &application, &QApplication::quit,
                   Qt::QueuedConnection);
  // Later starts and the command line reach the window through the socket.
  ControlHandler control(app);
  instance.set_request_handler(
      [&control](const control::Request& request) { return control.handle(request); });

  // SIGINT, SIGTERM, SIGHUP: the same orderly shutdown as the close button.
  std::unique_ptr<SignalWatcher> termination;
  try {
    termination = std::make_unique<SignalWatcher>();
    QObject::connect(termination.get(), &SignalWatcher::termination_requested, &app,
                     [&app](int) { app.quit(); });
  } catch (const std::exception& e) {
    logger()->warn("Termination signals are not handled: {}", e.what());
  }
  // The desktop session ends: save as on a normal close, asking the user
  // only when the session manager allows it.
  QObject::connect(
      &application, &QGuiApplication::commitDataRequest, &app,
      [&app](QSessionManager& manager) {
        QtSessionEnd session(manager);
        app.end_session(session);
      },
      Qt::DirectConnection);

  app.window().show();
  start_ui_dump_if_asked(&app.window());
  if (screenshot_run) take_screenshot_and_close(app, screenshot);
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("Quorvik"));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(quorvik::VERSION));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorvik"));
  QGuiApplication::setDesktopFileName(QStringLiteral("quorvik"));
  // The options decide, before any Qt application exists, whether this run
  // needs a display at all.
  const CommandLine line = parse_command_line(arguments_of(argc, argv));
  if (line.kind == CommandLine::Kind::window) return run_window(argc, argv, line.wait_for_previous);
  return run_command_line(argc, argv, line);
}

}  // namespace quorvik::app

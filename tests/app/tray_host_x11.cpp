// The tray icon with a real notification area: a private Xvfb with a window
// manager and trayer as the tray host. The icon docks at the first hide, and
// "Show Window" brings the window back. Label x11 (see tray_x11.cmake).

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "quorvik/app/tray_icon.h"
#include "xvfb_session.h"

extern char** environ;

using quorvik::app::TrayIcon;

namespace {

// trayer, the tray host, for the life of the test process.
class TrayHost {
 public:
  TrayHost() {
    std::vector<std::string> argv{"trayer", "--edge",        "top",     "--align",
                                  "right",  "--widthtype",   "request", "--height",
                                  "32",     "--SetDockType", "true"};
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawnp(&_pid, "trayer", &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("trayer could not be started");
  }
  ~TrayHost() { stop(); }
  void stop() {
    if (_pid > 0) {
      kill(_pid, SIGTERM);
      waitpid(_pid, nullptr, 0);
      _pid = -1;
    }
  }
  TrayHost(const TrayHost&) = delete;
  TrayHost& operator=(const TrayHost&) = delete;

 private:
  pid_t _pid = -1;
};

TrayHost* g_host = nullptr;

QAction* action(TrayIcon& tray, const char* name) {
  return tray.menu() ? tray.menu()->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

}  // namespace

class TrayHostTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void icon_docks_on_first_hide_and_show_window_brings_the_window_back() {
    // The host claims the tray selection shortly after it starts.
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 20000);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorvik"));
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));

    TrayIcon tray(
        &window, [] {}, [] {});
    QVERIFY(tray.is_available());
    QVERIFY(!tray.icon());  // nothing in the tray before the first hide

    tray.hide_window();
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
    QVERIFY(tray.icon());
    QVERIFY(tray.icon()->isVisible());
    // Docked: the host took the icon in and gave it a place on its panel (an
    // icon window no host has taken sits at the origin).
    QTRY_VERIFY_WITH_TIMEOUT(
        !tray.icon()->geometry().isEmpty() && tray.icon()->geometry().topLeft() != QPoint(0, 0),
        20000);

    action(tray, "trayShowAction")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));
    QVERIFY(tray.icon());  // the icon stays while the window is shown
    QVERIFY(tray.is_running());

    tray.stop();
    QVERIFY(!tray.icon());
  }

  // Runs last: it ends the tray host.
  void window_stays_shown_when_the_tray_host_has_gone() {
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 20000);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));
    TrayIcon tray(
        &window, [] {}, [] {});
    QVERIFY(tray.is_available());

    g_host->stop();
    QTRY_VERIFY_WITH_TIMEOUT(!QSystemTrayIcon::isSystemTrayAvailable(), 20000);
    tray.hide_window();
    QVERIFY(window.isVisible());
    QVERIFY(!tray.icon());
  }
};

int main(int argc, char** argv) {
  try {
    quorvik::testing::XvfbSession session(true);
    setenv("DISPLAY", session.display_name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // No session bus: Qt then docks with the X11 tray protocol that trayer serves.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    TrayHost host;
    g_host = &host;
    int result = 0;
    {
      QApplication app(argc, argv);
      TrayHostTest test;
      result = QTest::qExec(&test, argc, argv);
    }
    return result;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tray host test could not set up X: %s\n", e.what());
    return 1;
  }
}

#include "tray_host_x11.moc"

// TrayIcon through its QActions (offscreen, with the tray assumed present),
// its behaviour without a tray, and the icon image.

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <QtTest>

#include "quorvik/app/tray_icon.h"
#include "quorvik/app/tray_image.h"

using quorvik::app::TrayIcon;

namespace {

QAction* action(TrayIcon& tray, const char* name) {
  return tray.menu() ? tray.menu()->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

QStringList menu_texts(TrayIcon& tray) {
  QStringList texts;
  for (QAction* a : tray.menu()->actions()) {
    texts << (a->isSeparator() ? QStringLiteral("---") : a->text());
  }
  return texts;
}

}  // namespace

class TrayIconTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void without_a_tray_nothing_is_hidden() {
    QWidget window;
    window.show();
    TrayIcon tray(
        &window, [] {}, [] {}, nullptr, false);
    QVERIFY(!tray.is_available());
    tray.update_status(true);
    QVERIFY(tray.is_enabled());
    tray.hide_window();
    QVERIFY(window.isVisible());
    tray.start();
    QVERIFY(!tray.is_running());
    QVERIFY(!tray.icon());
  }

  void first_hide_shows_the_icon_with_the_last_state() {
    QWidget window;
    window.show();
    TrayIcon tray(
        &window, [] {}, [] {}, nullptr, true);
    QVERIFY(!tray.icon());
    tray.update_status(true);  // before the icon exists only the flag changes
    QVERIFY(!tray.icon());

    tray.hide_window();
    QVERIFY(!window.isVisible());
    QVERIFY(tray.is_running());
    QVERIFY(tray.icon());
    QCOMPARE(tray.icon()->toolTip(), QStringLiteral("Quorvik"));
    QVERIFY(!tray.icon()->icon().isNull());
    QCOMPARE(tray.icon()->contextMenu(), tray.menu());
    QCOMPARE(menu_texts(tray), (QStringList{QStringLiteral("\u25CF Enabled"), "---", "Toggle Spam",
                                            "Show Window", "---", "Quit"}));
    QVERIFY(!action(tray, "trayStatusAction")->isEnabled());
    QCOMPARE(tray.menu()->defaultAction(), action(tray, "trayShowAction"));
  }

  void status_line_follows_every_change() {
    QWidget window;
    TrayIcon tray(
        &window, [] {}, [] {}, nullptr, true);
    tray.hide_window();
    QCOMPARE(action(tray, "trayStatusAction")->text(), QStringLiteral("\u25CB Disabled"));
    tray.update_status(true);
    QCOMPARE(action(tray, "trayStatusAction")->text(), QStringLiteral("\u25CF Enabled"));
    QCOMPARE(tray.icon()->contextMenu(), tray.menu());
    tray.show_window();  // also while the window is shown
    tray.update_status(false);
    QCOMPARE(action(tray, "trayStatusAction")->text(), QStringLiteral("\u25CB Disabled"));
    QVERIFY(!action(tray, "trayStatusAction")->isEnabled());
  }

  void show_window_brings_it_back_and_the_icon_stays() {
    QWidget window;
    window.show();
    TrayIcon tray(
        &window, [] {}, [] {}, nullptr, true);
    tray.hide_window();
    QSystemTrayIcon* icon = tray.icon();
    action(tray, "trayShowAction")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 5000);
    QCOMPARE(tray.icon(), icon);

    tray.hide_window();  // no second icon
    QVERIFY(!window.isVisible());
    QCOMPARE(tray.icon(), icon);

    Q_EMIT icon->activated(QSystemTrayIcon::Trigger);  // activating the icon itself
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 5000);
  }

  void toggle_posts_the_toggle_action() {
    QWidget window;
    int toggles = 0;
    TrayIcon tray(
        &window, [&] { ++toggles; }, [] {}, nullptr, true);
    tray.hide_window();
    action(tray, "trayToggleAction")->trigger();
    QCOMPARE(toggles, 0);  // posted, not run inside the menu
    QTRY_COMPARE_WITH_TIMEOUT(toggles, 1, 5000);
  }

  void quit_removes_the_icon_at_once_then_runs_the_quit_action() {
    QWidget window;
    int quits = 0;
    bool icon_gone_when_quit_ran = false;
    TrayIcon* tray_ptr = nullptr;
    TrayIcon tray(
        &window, [] {},
        [&] {
          ++quits;
          icon_gone_when_quit_ran = tray_ptr->icon() == nullptr;
        },
        nullptr, true);
    tray_ptr = &tray;
    tray.hide_window();
    action(tray, "trayQuitAction")->trigger();
    QVERIFY(!tray.icon());
    QVERIFY(!tray.is_running());
    QTRY_COMPARE_WITH_TIMEOUT(quits, 1, 5000);
    QVERIFY(icon_gone_when_quit_ran);

    tray.hide_window();  // after a stop the next hide starts a new icon
    QVERIFY(tray.icon());
    tray.stop();
    QVERIFY(!tray.icon());
    tray.stop();  // twice is harmless
  }

  void quit_without_a_quit_action_closes_the_window() {
    QWidget window;
    window.show();
    TrayIcon tray(&window, {}, {}, nullptr, true);
    tray.start();
    action(tray, "trayQuitAction")->trigger();
    QVERIFY(!tray.icon());
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
    QVERIFY(!tray.menu());  // no menu any more: nothing left to trigger
  }

  void icon_image() {
    const QImage image = quorvik::app::create_default_icon();
    QCOMPARE(image.size(), QSize(64, 64));
    QCOMPARE(image.format(), QImage::Format_RGBA8888);
    // Corners outside the disc are fully transparent.
    for (QPoint p : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63), QPoint(8, 8)}) {
      QCOMPARE(image.pixelColor(p).alpha(), 0);
    }
    // The disc is #1a73e8 where the letter is not.
    for (QPoint p : {QPoint(32, 7), QPoint(7, 32), QPoint(56, 32), QPoint(32, 57)}) {
      QCOMPARE(image.pixelColor(p).name(), QStringLiteral("#1a73e8"));
      QCOMPARE(image.pixelColor(p).alpha(), 255);
    }
    // The letter is white and starts at (20, 14): nothing white above or left of it.
    int white = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 240 && c.green() > 240 && c.blue() > 240 && c.alpha() == 255) {
          ++white;
          QVERIFY2(x >= 20 && y >= 14, qPrintable(QStringLiteral("white at %1,%2").arg(x).arg(y)));
        }
      }
    }
    QVERIFY(white > 50);
  }
};

QTEST_MAIN(TrayIconTest)
#include "tray_icon_test.moc"

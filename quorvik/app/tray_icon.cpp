#include "quorvik/app/tray_icon.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <exception>

#include "quorvik/app/retranslate.h"
#include "quorvik/app/tray_image.h"
#include "quorvik/app/ui_post.h"
#include "quorvik/logging.h"

namespace quorvik::app {
namespace {

std::shared_ptr<spdlog::logger> logger() { return logging::get("quorvik.tray_icon"); }

}  // namespace

TrayIcon::TrayIcon(QWidget* app, std::function<void()> on_toggle, std::function<void()> on_quit,
                   QObject* parent, std::optional<bool> available)
    : QObject(parent),
      _app(app),
      _on_toggle(std::move(on_toggle)),
      _on_quit(std::move(on_quit)),
      _available(available.value_or(QSystemTrayIcon::isSystemTrayAvailable())),
      _detected(!available.has_value()) {
  if (!_available) {
    logger()->warn("System tray not available - tray icon disabled");
  }
  // The menu is made anew in the new language (no-op while no icon shows).
  when_language_changes(this, [this] { update_status(_is_enabled); });
}

TrayIcon::~TrayIcon() {
  delete _icon;
  delete _menu;
}

QMenu* TrayIcon::_create_menu() {
  auto* menu = new QMenu;
  menu->setObjectName(QStringLiteral("trayMenu"));

  QAction* status = menu->addAction(_recording    ? QStringLiteral("\u25CF ") + tr("Recording")
                                    : _is_enabled ? QStringLiteral("\u25CF ") + tr("Enabled")
                                                  : QStringLiteral("\u25CB ") + tr("Disabled"));
  status->setObjectName(QStringLiteral("trayStatusAction"));
  status->setEnabled(false);
  menu->addSeparator();

  QAction* toggle = menu->addAction(tr("Toggle Spam"));
  toggle->setObjectName(QStringLiteral("trayToggleAction"));
  connect(toggle, &QAction::triggered, this, [this] { _menu_toggle(); });

  QAction* show = menu->addAction(tr("Show Window"));
  show->setObjectName(QStringLiteral("trayShowAction"));
  connect(show, &QAction::triggered, this, [this] { _menu_show(); });
  // The item that activating the icon itself runs; menus show it in bold.
  menu->setDefaultAction(show);
  if (_restart_offered) {
    QAction* restart = menu->addAction(tr("Restart as Administrator"));
    restart->setObjectName(QStringLiteral("trayRestartAdminAction"));
    connect(restart, &QAction::triggered, this, [this] {
      if (_on_restart) _on_restart();
    });
  }
  menu->addSeparator();

  QAction* quit = menu->addAction(tr("Quit"));
  quit->setObjectName(QStringLiteral("trayQuitAction"));
  connect(quit, &QAction::triggered, this, [this] { _menu_quit(); });
  return menu;
}

void TrayIcon::set_restart_offered(bool offered) {
  if (offered == _restart_offered) return;
  _restart_offered = offered;
  update_status(_is_enabled);
}

void TrayIcon::set_recording(bool recording) {
  _recording = recording;
  update_status(_is_enabled);
}

void TrayIcon::update_status(bool enabled) {
  _is_enabled = enabled;
  if (!_icon) return;
  QMenu* old = _menu;
  _menu = _create_menu();
  _icon->setContextMenu(_menu);
  // Later: this may run from an action of the old menu.
  if (old) old->deleteLater();
}

void TrayIcon::show_window() {
  if (!_app) return;
  _app->setWindowState(_app->windowState() & ~Qt::WindowMinimized);
  _app->show();
  _app->raise();
  _app->activateWindow();
}

void TrayIcon::hide_window() {
  if (!_available || !_app) return;
  // A window hidden while no tray host runs (the panel was closed since
  // start-up) could not be brought back from the tray: keep it shown.
  if (!_running && _detected && !QSystemTrayIcon::isSystemTrayAvailable()) {
    logger()->warn("No system tray at the moment - the window stays shown");
    return;
  }
  // hide() withdraws the window: it leaves the taskbar as well.
  _app->hide();
  if (!_running) start();
}

void TrayIcon::start() {
  if (!_available || _running) return;
  _running = true;
  try {
    _menu = _create_menu();
    _icon = new QSystemTrayIcon(app_icon(), this);
    _icon->setObjectName(QString::fromLatin1(NAME));
    _icon->setToolTip(QString::fromLatin1(TITLE));
    _icon->setContextMenu(_menu);
    connect(_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { _on_activated(reason); });
    _icon->show();
  } catch (const std::exception& e) {
    logger()->error("Tray icon error: {}", e.what());
    delete _icon;
    _icon = nullptr;
    delete _menu;
    _menu = nullptr;
    _running = false;
  }
}

void TrayIcon::stop() {
  if (_icon) {
    _icon->hide();
    // Later: stop() may run from an action of this icon's own menu.
    _icon->deleteLater();
    _icon = nullptr;
  }
  if (_menu) {
    _menu->deleteLater();
    _menu = nullptr;
  }
  _running = false;
}

void TrayIcon::_on_activated(QSystemTrayIcon::ActivationReason reason) {
  if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
    _menu_show();
  }
}

void TrayIcon::_menu_toggle() {
  if (!_on_toggle) return;
  // Posted, so it runs after the menu has closed, like every other event.
  post_to(this, "The tray's toggle", [this] {
    if (_on_toggle) _on_toggle();
  });
}

void TrayIcon::_menu_show() {
  post_to(this, "The tray's show", [this] { show_window(); });
}

void TrayIcon::_menu_quit() {
  stop();
  if (_on_quit) {
    post_to(this, "The tray's quit", [this] {
      if (_on_quit) _on_quit();
    });
  } else if (_app) {
    QPointer<QWidget> app = _app;
    post_to(this, "The tray's quit", [app] {
      if (app) app->close();
    });
  }
}

}  // namespace quorvik::app

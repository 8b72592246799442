#pragma once
// The notification-area icon with its menu. Created hidden at start-up; first
// shown when the window is minimised to the tray. Lives on the UI thread.

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include <QSystemTrayIcon>

class QMenu;
class QWidget;

namespace quorvik::app {

class TrayIcon : public QObject {
  Q_OBJECT

 public:
  // on_toggle / on_quit may be empty. available: nullopt asks the desktop
  // whether it has a notification area (decided once, here); tests may force it.
  TrayIcon(QWidget* app, std::function<void()> on_toggle, std::function<void()> on_quit,
           QObject* parent = nullptr, std::optional<bool> available = std::nullopt);
  ~TrayIcon() override;

  bool is_available() const { return _available; }
  // Whether the icon has been started and not stopped since.
  bool is_running() const { return _running; }
  bool is_enabled() const { return _is_enabled; }

  // Stores the flag; rebuilds the menu of an existing icon.
  void update_status(bool enabled);
  // While a recording runs the status item says "Recording"; rebuilds the
  // menu of an existing icon.
  void set_recording(bool recording);
  bool is_recording() const { return _recording; }
  // Shows, raises and focuses the window.
  void show_window();
  // Hides the window (also from the taskbar) and starts the icon when it is
  // not running. Does nothing when the tray is unavailable, or when the tray
  // host has gone since start-up and no icon runs.
  void hide_window();
  void start();
  void stop();
  // The "Restart as Administrator" item: what it runs, and whether the menu
  // shows it (only while a game in front ignores our input).
  void set_restart_handler(std::function<void()> on_restart) {
    _on_restart = std::move(on_restart);
  }
  void set_restart_offered(bool offered);

  // The icon while it exists, else nullptr; its context menu holds the items.
  QSystemTrayIcon* icon() const { return _icon; }
  QMenu* menu() const { return _menu; }

  static constexpr const char* NAME = "Quorvik";
  static constexpr const char* TITLE = "Quorvik";

 private:
  // The menu's actions.
  void _menu_toggle();
  void _menu_show();
  void _menu_quit();
  QMenu* _create_menu();
  void _on_activated(QSystemTrayIcon::ActivationReason reason);

  QPointer<QWidget> _app;
  std::function<void()> _on_toggle;
  std::function<void()> _on_quit;
  std::function<void()> _on_restart;
  bool _restart_offered = false;
  QSystemTrayIcon* _icon = nullptr;
  QMenu* _menu = nullptr;
  bool _running = false;
  bool _is_enabled = false;
  bool _recording = false;
  bool _available = false;
  bool _detected = false;  // availability asked of the desktop, not forced
};

}  // namespace quorvik::app

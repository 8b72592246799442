#pragma once
// The main window: its size and place, the scrolling two-column layout and
// the cards in it, the toggle and tray buttons. It holds widgets only; what
// they do is the controller's (QuorvikApp), which it tells through signals.

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

#include "quorvik/app/cards/settings_card.h"
#include "quorvik/app/key_bindings.h"
#include "quorvik/config.h"

class QCloseEvent;
class QPushButton;

namespace quorvik::app {

class ActionsCard;
class FocusSettingsCard;
class KeyBindingCard;
class KeyCaptureField;
class ProfileCard;
class StatsCard;
class StatusCard;

// What the cards start with.
struct WindowContent {
  SpamConfig config;
  std::vector<std::string> profiles;
  std::optional<std::string> active_profile;
  // The hotkey manager's toggle key (a name in the record that does not
  // resolve left the manager's own key in force).
  std::string toggle_key_name;
  bool tray_available = false;
  StartupControl startup;
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  static constexpr const char* TITLE = "Quorvik";
  static constexpr int WIDTH = 800;
  static constexpr int HEIGHT = 700;
  static constexpr int MIN_WIDTH = 700;
  static constexpr int MIN_HEIGHT = 600;
  // The buttons' texts in English; the window shows their words translated
  // after the same symbols.
  static constexpr const char* START_TEXT = "▶  Start Spam";
  static constexpr const char* STOP_TEXT = "⏹  Stop Spam";
  static constexpr const char* TRAY_TEXT = "📥  Minimize to Tray";

  // The window's top-left corner for a screen of that size: centred for an
  // 800 x 700 window, rounded down, negative on a smaller screen.
  static QPoint centred_position(QSize screen);

  // Title, icon, minimum size, and the fixed 800 x 700 centred on a screen
  // of that size (nullopt: the primary screen).
  void set_up(std::optional<QSize> screen_size);
  // Lays out the cards and buttons with their first values; once.
  void build(const WindowContent& start);
  // The cards send what their entries hold now, committed or not.
  void commit_edits();
  // The toggle button's text and colours for a running or stopped engine.
  void show_running(bool running);
  // Shows, de-iconifies, raises and focuses the window.
  void bring_to_front();

  StatusCard* status_card() const { return _status_card; }
  StatsCard* stats_card() const { return _stats_card; }
  ActionsCard* actions_card() const { return _actions_card; }
  QPushButton* toggle_button() const { return _toggle_btn; }
  QPushButton* tray_button() const { return _tray_btn; }
  ProfileCard* profile_card() const { return _profile_card; }
  // The card of a binding that has one (toggle, hold, focus hold, chat);
  // nullptr for another.
  KeyBindingCard* binding_card(Binding binding) const;
  FocusSettingsCard* focus_card() const { return _focus_card; }
  SettingsCard* settings_card() const { return _settings_card; }
  // The capture field that shows a binding.
  KeyCaptureField* capture_field(Binding binding) const;

 Q_SIGNALS:
  // The user asked to close the window (its close button, Alt+F4).
  void close_requested();
  void toggle_clicked();
  void tray_clicked();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Names the controls for screen readers and puts the Tab chain in the
  // order of the layout; again whenever key slots come or go.
  void _refresh_keyboard_access();
  // The toggle and tray buttons' texts in the current language.
  void _show_button_texts();

  bool _running = false;
  StatusCard* _status_card = nullptr;
  StatsCard* _stats_card = nullptr;
  ActionsCard* _actions_card = nullptr;
  QPushButton* _toggle_btn = nullptr;  // objectName "toggleButton"
  QPushButton* _tray_btn = nullptr;    // objectName "trayButton"; only with a tray
  ProfileCard* _profile_card = nullptr;
  // In the binding table's order.
  std::vector<KeyBindingCard*> _binding_cards;
  FocusSettingsCard* _focus_card = nullptr;
  SettingsCard* _settings_card = nullptr;
};

}  // namespace quorvik::app

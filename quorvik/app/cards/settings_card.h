#pragma once
// Application settings: the start-at-logon switch. The card reads and writes
// the entry through the functions it is given, so it works the same over the
// real startup manager and over a test's fakes.

#include <functional>

#include "quorvik/app/cards/card.h"

class QCheckBox;
class QLabel;

namespace quorvik::app {

struct StartupControl {
  // Whether this run can register itself (an installed program).
  bool available = false;
  // Whether the start-at-logon entry exists; read once, at construction.
  std::function<bool()> is_enabled;
  // Writes or removes the entry; false when that failed.
  std::function<bool(bool)> set_enabled;
};

class SettingsCard : public Card {
  Q_OBJECT

 public:
  explicit SettingsCard(QWidget* parent = nullptr);
  explicit SettingsCard(StartupControl startup, QWidget* parent = nullptr);

  // The current tick (not a query of the entry).
  bool is_startup_enabled() const;

  // Texts of this platform.
  static QString startup_text();
  static QString unavailable_note_text();

 Q_SIGNALS:
  // After every toggle by the user, with the tick as it then stands.
  void startup_changed(bool enabled);

 private:
  void _on_startup_toggled(bool checked);

  StartupControl _startup;
  QCheckBox* _startup_checkbox = nullptr;  // objectName "startupCheck"
  QLabel* _startup_label = nullptr;        // objectName "startupNote"; only when not available
};

}  // namespace quorvik::app

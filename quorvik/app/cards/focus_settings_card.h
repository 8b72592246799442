#pragma once
// Target windows whose focus the pause detector watches, the focus-pause
// switch and the humanized-timing switch.

#include <string>
#include <vector>

#include "quorvik/app/cards/card.h"
#include "quorvik/config.h"

class QCheckBox;
class QLineEdit;

namespace quorvik::app {

// What the user chose on the focus settings card, sent whole at every change.
struct FocusChoice {
  std::vector<std::string> target_windows;
  bool pause_on_focus = false;
  bool humanize = false;
};

class FocusSettingsCard : public Card {
  Q_OBJECT

 public:
  explicit FocusSettingsCard(QWidget* parent = nullptr);
  explicit FocusSettingsCard(const SpamConfig& config, QWidget* parent = nullptr);

  // Shows a record's values; calls no callback.
  void set_config(const SpamConfig& config);
  // Sends the entry as it stands now, committed or not.
  void commit() { _notify_change(); }

 Q_SIGNALS:
  // The entry lost the focus or got Return, or the user toggled a box.
  void changed(const quorvik::app::FocusChoice& choice);

 private:
  void _notify_change();
  // The entry split at commas, pieces trimmed, empty pieces dropped.
  std::vector<std::string> _target_windows() const;

  QLineEdit* _windows_entry = nullptr;         // objectName "windowsEntry"
  QCheckBox* _pause_on_focus_check = nullptr;  // "pauseOnFocusCheck"
  QCheckBox* _humanize_check = nullptr;        // "humanizeCheck"
};

}  // namespace quorvik::app

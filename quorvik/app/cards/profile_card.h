#pragma once
// Picks, saves and deletes named profiles, and shows the shown profile's
// hotkey in a key-capture field (binding table row Binding::profile). The
// card reports the user's choice by name; the controller talks to the store
// and then calls set_profiles() and set_hotkey().

#include <optional>
#include <string>
#include <vector>

#include "quorvik/app/cards/card.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace quorvik::app {

class KeyCaptureField;

class ProfileCard : public Card {
  Q_OBJECT

 public:
  explicit ProfileCard(QWidget* parent = nullptr);
  ProfileCard(const std::vector<std::string>& profiles, const std::optional<std::string>& active,
              QWidget* parent = nullptr);

  // Replaces the menu's values ("Default" alone for an empty list). A
  // non-empty active name becomes the shown name. Without one the shown name
  // stays, unless it is no longer among the values (its profile was deleted):
  // then no name is shown.
  void set_profiles(const std::vector<std::string>& profiles,
                    const std::optional<std::string>& active = std::nullopt);
  // The shown name (may be empty).
  std::string selected() const;
  // The menu's values, in order.
  std::vector<std::string> values() const;

  // Shows the shown profile's hotkey (nullopt: "Not Set") and ends a capture
  // of it; `available` false (no stored profile shown) offers no capture.
  void set_hotkey(const std::optional<std::string>& name, bool available);
  // The field's capture_requested() and clear_requested() are the user's
  // asks to set and to clear the shown profile's hotkey.
  KeyCaptureField* hotkey_field() const { return _hotkey_field; }

  // Shows whether the shown profile loads with its game; calls nothing.
  // `available` false (no stored profile shown) disables the box.
  void set_load_with_game(bool checked, bool available);
  bool load_with_game() const;

  static constexpr const char* DEFAULT_VALUE = "Default";

 Q_SIGNALS:
  // The user picked a name from the menu.
  void profile_selected(const std::string& name);
  // The user confirmed a non-empty name in the save dialog (as typed).
  void save_requested(const std::string& name);
  // The user pressed "Delete" while a name was shown.
  void delete_requested(const std::string& name);
  // The user ticked or cleared "Load when its game is in front".
  void load_with_game_toggled(bool checked);

 private:
  void _set_values(const std::vector<std::string>& profiles);
  void _show_name(const QString& name);
  void _on_picked(int index);
  void _on_save_clicked();
  void _on_delete_clicked();

  QString _profile_var;                // the shown name
  QComboBox* _dropdown = nullptr;      // objectName "profileDropdown"
  QPushButton* _save_btn = nullptr;    // objectName "saveProfileButton"
  QPushButton* _delete_btn = nullptr;  // objectName "deleteProfileButton"
  KeyCaptureField* _hotkey_field = nullptr;
  QCheckBox* _load_with_game_check = nullptr;  // objectName "loadWithGameCheck"
};

}  // namespace quorvik::app

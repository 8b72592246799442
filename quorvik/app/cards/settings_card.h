#pragma once
// Application settings: the start-at-logon switch, the press length and the
// limits of a run that ends by itself, the sound cues' switch and volume and
// the language. The
// card reads and writes the start-at-logon entry through the functions it is
// given, so it works the same over the real startup manager and over a
// test's fakes. The press length and the sound settings it only shows and
// reports; the controller stores them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "quorvik/app/cards/card.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace quorvik::app {

class MouseMoveStopField;

class RunLimitFields;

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

  // Texts of this platform.
  static QString startup_text();
  static QString unavailable_note_text();

  // The press lengths the menu offers, in milliseconds.
  static const std::vector<std::int64_t>& offered_press_lengths();
  static QString press_length_text(std::int64_t ms);  // "33 ms"
  static QString press_length_unused_text();
  // Shows a press length; calls nothing. A length the menu does not offer
  // (a hand-edited settings file) is added to the menu as it is, so that it
  // is shown and kept rather than changed behind the user's back.
  void set_press_length_ms(std::int64_t ms);
  // The length the menu shows.
  std::int64_t press_length_ms() const;
  // The press length counts only while humanized timing is off: otherwise
  // the menu is disabled and a note says why.
  void set_press_length_in_use(bool in_use);

  // "Stop after N rounds" and "Stop after M minutes".
  RunLimitFields* run_limit_fields() const { return _run_limit_fields; }
  // "Stop when the mouse moves".
  MouseMoveStopField* mouse_move_stop_field() const { return _mouse_move_stop_field; }
  // Shows the sound settings (volume 0-100); calls nothing. The slider is
  // disabled while the cues are off.
  void set_sound_settings(bool cues, int volume);
  // Shows the chosen language (nullopt: "System", the system's); calls nothing.
  void set_language(const std::optional<std::string>& code);

 Q_SIGNALS:
  // The user chose a press length in the menu (by mouse or keyboard).
  void press_length_changed(qint64 ms);
  // The user ticked or cleared "Sound cues".
  void sound_cues_changed(bool enabled);
  // The user moved the volume slider (mouse, wheel or keyboard).
  void sound_volume_changed(int volume);
  // The user chose a language in the menu (nullopt: the system's).
  void language_changed(const std::optional<std::string>& code);

 private:
  void _on_startup_toggled(bool checked);
  void _add_press_length_block();
  void _add_sound_block();
  void _add_language_block();

  StartupControl _startup;
  QCheckBox* _startup_checkbox = nullptr;    // objectName "startupCheck"
  QLabel* _startup_label = nullptr;          // objectName "startupNote"; only when not available
  QComboBox* _press_length_combo = nullptr;  // objectName "pressLengthCombo"
  QLabel* _press_length_note = nullptr;      // objectName "pressLengthNote"; humanized only
  RunLimitFields* _run_limit_fields = nullptr;
  MouseMoveStopField* _mouse_move_stop_field = nullptr;
  QCheckBox* _sound_checkbox = nullptr;  // objectName "soundCuesCheck"
  QSlider* _volume_slider = nullptr;     // objectName "soundVolumeSlider"
  QComboBox* _language_combo = nullptr;  // objectName "languageCombo"
};

}  // namespace quorvik::app

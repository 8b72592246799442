#pragma once
// Shows whether repetition runs, why it is paused, and when the global
// hotkeys could not be started, why not.

#include <string>

#include "quorvik/app/cards/card.h"

class QLabel;

namespace quorvik::app {

class StatusCard : public Card {
  Q_OBJECT

 public:
  explicit StatusCard(QWidget* parent = nullptr);

  // "● ENABLED" / "● DISABLED"; disabling also empties the pause line.
  void set_enabled(bool enabled);
  // Shows or clears the pause line. reason is a pause reason word ("focus",
  // "chat", "typing", "none") or any other text.
  void set_paused(bool paused, const std::string& reason = std::string());
  // One line under the status saying that the global hotkeys are unavailable
  // and why; an empty text hides the line.
  void set_hotkeys_unavailable(const std::string& why);
  // One line saying why the focused window may ignore our input (an elevated
  // game on Windows); an empty text hides the line.
  void set_input_notice(const std::string& text);
  // One line saying that repetition failed (input could not be sent, the
  // worker ended on an error); an empty text hides the line.
  void set_engine_error(const std::string& text);

  // The pause line's text for a reason word (empty reason words included).
  static QString _pause_text(const std::string& reason);

  QString status_text() const;
  QString pause_text() const;
  QString hotkey_notice_text() const;
  QString input_notice_text() const;
  QString engine_error_text() const;
  // What a screen reader hears of the state: "Running", "Paused (chat mode
  // active)", "Stopped". It is the status label's accessible name, so that
  // each change reaches the screen reader as a name change.
  QString spoken_status() const;

 private:
  QLabel* _status_label = nullptr;  // objectName "statusLabel"
  QLabel* _pause_label = nullptr;   // objectName "pauseLabel"
  QLabel* _hotkey_label = nullptr;  // objectName "hotkeyNoticeLabel"
  QLabel* _input_label = nullptr;   // objectName "inputNoticeLabel"
  QLabel* _engine_label = nullptr;  // objectName "engineErrorLabel"

  QLabel* _make_notice(const QString& object_name);
  void _speak_status();
  static void _show_notice(QLabel* label, const QString& text);
};

}  // namespace quorvik::app

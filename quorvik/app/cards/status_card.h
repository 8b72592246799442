#pragma once
// Shows whether repetition runs, why it is paused, and when the global
// hotkeys could not be started, why not.

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "quorvik/app/cards/card.h"

class QLabel;
class QPushButton;

namespace quorvik::app {

class StatusCard : public Card {
  Q_OBJECT

 public:
  explicit StatusCard(QWidget* parent = nullptr);

  // "● ENABLED" / "● DISABLED"; disabling also empties the pause line.
  void set_enabled(bool enabled);
  // "● RECORDING" while a recording of the player's keys runs; spoken
  // "Recording".
  void set_recording(bool recording);
  // Shows or clears the pause line. reason is a pause reason word ("focus",
  // "chat", "typing", "none") or any other text.
  void set_paused(bool paused, const std::string& reason = std::string());
  // One line under the status saying that the global hotkeys are unavailable
  // and why; an empty text hides the line.
  void set_hotkeys_unavailable(const std::string& why);
  // The same line for hotkeys that worked and then stopped (the listener
  // ended, or a hook the system removed could not be put back).
  void set_hotkeys_stopped(const std::string& why);
  // One line saying why the focused window may ignore our input (an elevated
  // game on Windows); an empty text hides the line.
  void set_input_notice(const std::string& text);
  // One line saying what does not work in this desktop session (the
  // doctor's summary); an empty text hides the line.
  void set_session_notice(const std::string& text);
  // The "Restart as Administrator" button under the input notice.
  void set_restart_offered(bool offered);
  // One line saying what came of a restart as administrator that did not
  // happen; an empty text hides the line.
  void set_restart_notice(const std::string& text);
  // One line saying that repetition failed (input could not be sent, the
  // worker ended on an error); an empty text hides the line.
  void set_engine_error(const std::string& text);

  // One line naming the active profile when its game loaded it; nullopt
  // hides the line.
  void set_game_profile(const std::optional<std::string>& profile);
  // One line on a run that ends by itself: what remains while it runs, why
  // it stopped afterwards; an empty text hides the line.
  void set_run_limit_text(const QString& text);

  // Its words without the symbol: in the window's language, or in English
  // (for the command line, whose output stays English).
  static QString pause_words(const std::string& reason, bool in_language);

  QString status_text() const;
  QString pause_text() const;
  QString hotkey_notice_text() const;
  QString input_notice_text() const;
  QString session_notice_text() const;
  QString engine_error_text() const;
  // What a screen reader hears of the state: "Running", "Paused (chat mode
  // active)", "Stopped". It is the status label's accessible name, so that
  // each change reaches the screen reader as a name change.
  QString spoken_status() const;
  QString restart_notice_text() const;
  QString game_profile_text() const;
  QString run_limit_text() const;

 Q_SIGNALS:
  void restart_as_administrator_requested();

 private:
  // The pause line's text for a reason word (empty reason words included).
  static QString _pause_text(const std::string& reason);

  QLabel* _status_label = nullptr;         // objectName "statusLabel"
  QLabel* _pause_label = nullptr;          // objectName "pauseLabel"
  QLabel* _hotkey_label = nullptr;         // objectName "hotkeyNoticeLabel"
  QLabel* _input_label = nullptr;          // objectName "inputNoticeLabel"
  QLabel* _session_label = nullptr;        // objectName "sessionNoticeLabel"
  QLabel* _engine_label = nullptr;         // objectName "engineErrorLabel"
  QPushButton* _restart_button = nullptr;  // objectName "restartAdminButton"
  QLabel* _restart_label = nullptr;        // objectName "restartNoticeLabel"
  QLabel* _game_profile_label = nullptr;   // objectName "gameProfileLabel"
  QLabel* _run_limit_label = nullptr;      // objectName "runLimitLabel"

  // The state shown, kept so that a change of language shows it again.
  bool _enabled = false;
  bool _recording = false;
  std::optional<std::string> _pause_reason;  // nullopt: not paused
  // Each notice's text, made in the current language (an empty function or
  // text hides the line).
  std::map<QLabel*, std::function<QString()>> _notices;

  QLabel* _make_notice(const QString& object_name);
  void _retranslate();
  void _show_state();
  void _speak_status();
  void _show_notice(QLabel* label, std::function<QString()> text);
};

}  // namespace quorvik::app

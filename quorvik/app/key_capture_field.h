#pragma once
// The one key-capture field of the window: an optional enable check box, the
// label that shows the binding's key name, and the button that starts a
// capture. Every binding of the window is shown and changed through one.
//
// While it captures, the label shows the prompt, the button is disabled and
// the field itself holds the keyboard focus (a screen reader then says "Press
// a key or mouse button") (disabling the focused button
// would otherwise hand the focus, and the next key, to the next widget); the
// focus goes back to the button when the capture ends.
//
// A capture the controller refuses (the key belongs to another binding)
// brings the name shown before back and says why in a note under the row,
// which stays until the next capture or key shown.

#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace quorvik::app {

// What a screen reader says while a capture waits for its key: the name of
// the field, which holds the focus then.
inline constexpr const char* SPOKEN_CAPTURE_PROMPT =
    QT_TRANSLATE_NOOP("KeyBindings", "Press a key or mouse button");

// How one field looks and reads. The window's fields differ only in these.
// The texts are English source texts of the "KeyBindings" translation
// context: the field shows them in the program's language.
struct CaptureFieldLook {
  QString capture_text;     // "Change Key", "Set Key", "Set"
  int capture_width = 100;  // the capture button's size
  int capture_height = 36;
  bool has_enable_check = false;
  QString enable_text;            // the check box's text ("" or "Hold Key:")
  int enable_gap = 10;            // space after the check box
  QString caption;                // a plain label before the key label ("" for none)
  bool has_clear_button = false;  // a button after the capture button that clears the key
  QString clear_text;
  int label_font_size = 18;  // bold
  int label_min_width = 80;
  int label_gap = 10;        // space after the label
  bool small_label = false;  // the compact label style of the actions card
  QString no_key_text;       // shown for an absent or empty name
  QString prompt;            // shown while capturing
  // Object names of the check box, the label and the button.
  QString check_name = QStringLiteral("enableCheck");
  QString label_name = QStringLiteral("keyLabel");
  QString button_name = QStringLiteral("captureButton");
  QString clear_name = QStringLiteral("clearButton");
  QString note_name = QStringLiteral("captureNote");
  // What a screen reader says of the field's controls. The capture button's
  // name ("Change toggle key") gets the key shown added to it, so that the
  // binding is heard on the button and the key a capture got is heard when the
  // focus comes back to it. purpose says what the binding does; it describes
  // the capture button and the enable check box. Empty: the visible text.
  QString spoken_capture;
  QString spoken_enable;
  QString spoken_clear;
  QString purpose;
};

class KeyCaptureField : public QWidget {
  Q_OBJECT

 public:
  explicit KeyCaptureField(CaptureFieldLook look, QWidget* parent = nullptr);

  // Shows the name (or the no-key text) and ends a capture: the button is
  // enabled and gets the focus back if the field held it.
  void set_key(const std::optional<std::string>& name);
  // The binding shown: the label's text, the no-key text giving none. While
  // the prompt shows, the name shown before the capture.
  std::optional<std::string> key_name() const;

  // Replaces the name shown, and the one a running capture falls back to,
  // without ending the capture (a record loaded while it runs).
  void replace_key(const std::optional<std::string>& name);

  // Starts a capture as the button does, without asking anyone (the button
  // then reports capture_requested()).
  void begin_capture();
  // Ends a capture without a new key: the name shown before it comes back.
  void end_capture();
  // Only enables the button again; the label keeps its text.
  void cancel_capture();
  // Ends a capture without a new key, as end_capture(), and shows why.
  void refuse_capture(const QString& reason);
  // The note under the row; empty when none shows.
  QString note() const;
  // Whether the capture (and clear) buttons may be used at all; a field with
  // nothing to bind (no profile chosen) offers neither.
  void set_available(bool available);
  bool is_capturing() const { return _capturing; }

  bool enabled_tick() const;
  // Sets the tick without reporting enabled_toggled().
  void set_enabled_tick(bool enabled);

  const CaptureFieldLook& look() const { return _look; }
  QLabel* key_label() const { return _key_label; }
  QPushButton* capture_button() const { return _capture_btn; }
  QCheckBox* enable_check() const { return _enable_check; }
  QPushButton* clear_button() const { return _clear_btn; }
  QLabel* note_label() const { return _note; }

 Q_SIGNALS:
  // The user pressed the capture button; the field already shows the prompt.
  void capture_requested();
  // The user toggled the enable check box.
  void enabled_toggled(bool enabled);
  // The user pressed the clear button; the field shows the key until told.
  void clear_requested();

 private:
  // Shows the key (nullopt: the no-key text) and ends a capture.
  void _finish(const std::optional<QString>& key);
  // Sets every text of the field in the current language from its state.
  void _retranslate();
  void _show_key_label();
  void _show_note(const QString& text);
  void _update_buttons();
  void _speak_key();

  CaptureFieldLook _look;
  QCheckBox* _enable_check = nullptr;
  QLabel* _caption = nullptr;
  QLabel* _key_label = nullptr;
  QPushButton* _capture_btn = nullptr;
  QPushButton* _clear_btn = nullptr;
  QLabel* _note = nullptr;
  bool _available = true;
  // The key shown, and the one a capture falls back to (nullopt: none).
  std::optional<QString> _shown_key;
  // The label shows the prompt (a capture runs, or one was cancelled).
  bool _prompt_shown = false;
  bool _capturing = false;
  // A refused capture's reason, shown in the note (empty: none).
  QString _note_text;
};

}  // namespace quorvik::app

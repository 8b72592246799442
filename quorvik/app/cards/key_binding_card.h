#pragma once
// A card that shows one global binding by its key name and changes it by
// capture: the capture button shows a prompt and asks the controller to
// capture the next key or button; the controller then calls set_key().
// HotkeyCard, HoldKeyCard and FocusHoldKeyCard are built on it.

#include <functional>
#include <optional>
#include <string>

#include "quorvik/app/cards/card.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace quorvik::app {

class KeyBindingCard : public Card {
  Q_OBJECT

 public:
  struct Texts {
    QString header;
    QString description;  // empty: no description line
    QString capture_button;
    int capture_button_width = 100;
    bool has_enable_check = false;
    // Shown for an absent or empty key name ("Not Set" on the hold cards,
    // empty on the toggle card).
    QString no_key_text;
  };

  KeyBindingCard(const Texts& texts, const std::optional<std::string>& initial_key, bool enabled,
                 QWidget* parent = nullptr);

  void set_on_capture_start(std::function<void()> callback);
  // Only cards with an enable check box ever call it.
  void set_on_enabled_change(std::function<void(bool)> callback);

  // Shows the name (or the no-key text) and enables the capture button.
  void set_key(const std::optional<std::string>& name);
  // Enables the capture button again; the label keeps its text.
  void cancel_capture();

  // The key label's text; "Not Set" gives no key. While the capture prompt
  // shows, the name shown before the capture.
  std::optional<std::string> get_key_name() const;
  bool get_enabled() const;
  // Sets the tick without calling on_enabled_change.
  void set_enabled(bool enabled);

  bool is_capturing() const;

  static constexpr const char* NOT_SET = "Not Set";
  static constexpr const char* CAPTURE_PROMPT = "Press key/btn...";

 private:
  void _start_capture();
  void _on_enable_toggled();

  Texts _texts;
  std::function<void()> _on_capture_start;
  std::function<void(bool)> _on_enabled_change;
  QCheckBox* _enable_check = nullptr;  // objectName "enableCheck"
  QString _name_before_capture;
  QLabel* _key_label = nullptr;         // objectName "keyLabel"
  QPushButton* _capture_btn = nullptr;  // objectName "captureButton"
};

}  // namespace quorvik::app

#pragma once
// A card that shows one global binding (a row of the binding table) in a
// key-capture field. The card only reports: the user asked for a capture, or
// toggled the enable box; the controller then calls set_key().
// HotkeyCard, HoldKeyCard and FocusHoldKeyCard are built on it.

#include <optional>
#include <string>

#include "quorvik/app/cards/card.h"
#include "quorvik/app/key_bindings.h"

namespace quorvik::app {

class KeyCaptureField;

class KeyBindingCard : public Card {
  Q_OBJECT

 public:
  KeyBindingCard(Binding binding, const std::optional<std::string>& initial_key, bool enabled,
                 QWidget* parent = nullptr);

  Binding binding() const { return _binding; }
  KeyCaptureField* capture_field() const { return _field; }

  // Shows the name (or the no-key text) and ends a capture.
  void set_key(const std::optional<std::string>& name);
  // Enables the capture button again; the label keeps its text.
  void cancel_capture();

  // The key shown; "Not Set" gives no key. While the capture prompt shows,
  // the name shown before the capture.
  std::optional<std::string> get_key_name() const;
  bool get_enabled() const;
  // Sets the tick without reporting enabled_changed().
  void set_enabled(bool enabled);

  bool is_capturing() const;

  static constexpr const char* NOT_SET = NOT_SET_TEXT;
  static constexpr const char* CAPTURE_PROMPT = CAPTURE_PROMPT_TEXT;

 Q_SIGNALS:
  // The user pressed the capture button; the card shows the prompt.
  void capture_requested();
  // The user toggled the enable box (hold cards only).
  void enabled_changed(bool enabled);

 private:
  Binding _binding;
  KeyCaptureField* _field = nullptr;
};

}  // namespace quorvik::app

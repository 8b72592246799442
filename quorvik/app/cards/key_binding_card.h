#pragma once
// A card that shows one global binding (a row of the binding table that has
// a card of its own: toggle, hold, focus hold, chat) in a key-capture field.
// The row gives its header, description, look and object name. The field
// reports the user's capture requests and toggles; the window shows the
// record's key and tick through it.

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

  // The field that shows the binding: the window shows the record's key and
  // tick in it and listens to its signals.
  KeyCaptureField* capture_field() const { return _field; }
  Binding binding() const { return _binding; }

 private:
  Binding _binding;
  KeyCaptureField* _field = nullptr;
};

}  // namespace quorvik::app

#pragma once
// The focus hold key: while it is held, only that key or button repeats.

#include <optional>
#include <string>

#include "quorvik/app/cards/key_binding_card.h"

namespace quorvik::app {

class FocusHoldKeyCard : public KeyBindingCard {
  Q_OBJECT

 public:
  explicit FocusHoldKeyCard(QWidget* parent = nullptr);
  FocusHoldKeyCard(const std::optional<std::string>& initial_key, bool enabled,
                   QWidget* parent = nullptr);
};

}  // namespace quorvik::app

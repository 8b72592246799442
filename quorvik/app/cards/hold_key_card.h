#pragma once
// The hold-to-spam key: the whole cycle repeats while it is held.

#include <optional>
#include <string>

#include "quorvik/app/cards/key_binding_card.h"

namespace quorvik::app {

class HoldKeyCard : public KeyBindingCard {
  Q_OBJECT

 public:
  explicit HoldKeyCard(QWidget* parent = nullptr);
  HoldKeyCard(const std::optional<std::string>& initial_key, bool enabled,
              QWidget* parent = nullptr);
};

}  // namespace quorvik::app

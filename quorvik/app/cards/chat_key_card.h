#pragma once
// The chat key: while enabled, a press of it pauses a run until the game's
// chat closes again (the key once more, or Escape).

#include <optional>
#include <string>

#include "quorvik/app/cards/key_binding_card.h"

namespace quorvik::app {

class ChatKeyCard : public KeyBindingCard {
  Q_OBJECT

 public:
  ChatKeyCard(const std::optional<std::string>& initial_key, bool enabled,
              QWidget* parent = nullptr);
};

}  // namespace quorvik::app

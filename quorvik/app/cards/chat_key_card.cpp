#include "quorvik/app/cards/chat_key_card.h"

namespace quorvik::app {

ChatKeyCard::ChatKeyCard(const std::optional<std::string>& initial_key, bool enabled,
                         QWidget* parent)
    : KeyBindingCard(Binding::chat, initial_key, enabled, parent) {
  setObjectName(QStringLiteral("chatKeyCard"));
}

}  // namespace quorvik::app

#include "quorvik/app/cards/hold_key_card.h"

namespace quorvik::app {
HoldKeyCard::HoldKeyCard(QWidget* parent) : HoldKeyCard(std::nullopt, false, parent) {}

HoldKeyCard::HoldKeyCard(const std::optional<std::string>& initial_key, bool enabled,
                         QWidget* parent)
    : KeyBindingCard(Binding::hold, initial_key, enabled, parent) {
  setObjectName(QStringLiteral("holdKeyCard"));
}

}  // namespace quorvik::app

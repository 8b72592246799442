#include "quorvik/app/cards/focus_hold_key_card.h"

namespace quorvik::app {
FocusHoldKeyCard::FocusHoldKeyCard(QWidget* parent)
    : FocusHoldKeyCard(std::nullopt, false, parent) {}

FocusHoldKeyCard::FocusHoldKeyCard(const std::optional<std::string>& initial_key, bool enabled,
                                   QWidget* parent)
    : KeyBindingCard(Binding::focus_hold, initial_key, enabled, parent) {
  setObjectName(QStringLiteral("focusHoldKeyCard"));
}

}  // namespace quorvik::app

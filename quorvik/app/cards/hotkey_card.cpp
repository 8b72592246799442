#include "quorvik/app/cards/hotkey_card.h"

#include "quorvik/key_identity.h"

namespace quorvik::app {
HotkeyCard::HotkeyCard(QWidget* parent)
    : HotkeyCard(std::string(DEFAULT_TOGGLE_KEY_NAME), parent) {}

HotkeyCard::HotkeyCard(const std::string& initial_key, QWidget* parent)
    : KeyBindingCard(Binding::toggle, initial_key, false, parent) {
  setObjectName(QStringLiteral("hotkeyCard"));
}

}  // namespace quorvik::app

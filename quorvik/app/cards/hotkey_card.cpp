#include "quorvik/app/cards/hotkey_card.h"

namespace quorvik::app {
HotkeyCard::HotkeyCard(QWidget* parent) : HotkeyCard(std::string("F6"), parent) {}

HotkeyCard::HotkeyCard(const std::string& initial_key, QWidget* parent)
    : KeyBindingCard(Binding::toggle, initial_key, false, parent) {
  setObjectName(QStringLiteral("hotkeyCard"));
}

}  // namespace quorvik::app

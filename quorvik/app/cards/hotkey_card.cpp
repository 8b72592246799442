#include "quorvik/app/cards/hotkey_card.h"

namespace quorvik::app {
namespace {

KeyBindingCard::Texts toggle_texts() {
  KeyBindingCard::Texts t;
  t.header = QStringLiteral("Toggle Hotkey");
  t.capture_button = QStringLiteral("Change Key");
  t.capture_button_width = 120;
  t.has_enable_check = false;
  t.no_key_text = QString();  // the toggle key is never "Not Set"
  return t;
}

}  // namespace

HotkeyCard::HotkeyCard(QWidget* parent) : HotkeyCard(std::string("F6"), parent) {}

HotkeyCard::HotkeyCard(const std::string& initial_key, QWidget* parent)
    : KeyBindingCard(toggle_texts(), initial_key, false, parent) {
  setObjectName(QStringLiteral("hotkeyCard"));
}

}  // namespace quorvik::app

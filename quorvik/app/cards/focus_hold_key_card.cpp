#include "quorvik/app/cards/focus_hold_key_card.h"

namespace quorvik::app {
namespace {

KeyBindingCard::Texts focus_hold_texts() {
  KeyBindingCard::Texts t;
  t.header = QStringLiteral("Focus Hold Key");
  t.description = QStringLiteral("Hold to spam ONLY this key/button itself");
  t.capture_button = QStringLiteral("Set Key");
  t.capture_button_width = 100;
  t.has_enable_check = true;
  t.no_key_text = QString::fromLatin1(KeyBindingCard::NOT_SET);
  return t;
}

}  // namespace

FocusHoldKeyCard::FocusHoldKeyCard(QWidget* parent)
    : FocusHoldKeyCard(std::nullopt, false, parent) {}

FocusHoldKeyCard::FocusHoldKeyCard(const std::optional<std::string>& initial_key, bool enabled,
                                   QWidget* parent)
    : KeyBindingCard(focus_hold_texts(), initial_key, enabled, parent) {
  setObjectName(QStringLiteral("focusHoldKeyCard"));
}

}  // namespace quorvik::app

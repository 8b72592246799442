#include "quorvik/app/cards/hold_key_card.h"

namespace quorvik::app {
namespace {

KeyBindingCard::Texts hold_texts() {
  KeyBindingCard::Texts t;
  t.header = QStringLiteral("Hold-to-Spam Key");
  t.description = QStringLiteral("Hold key to spam, release to stop");
  t.capture_button = QStringLiteral("Set Key");
  t.capture_button_width = 100;
  t.has_enable_check = true;
  t.no_key_text = QString::fromLatin1(KeyBindingCard::NOT_SET);
  return t;
}

}  // namespace

HoldKeyCard::HoldKeyCard(QWidget* parent) : HoldKeyCard(std::nullopt, false, parent) {}

HoldKeyCard::HoldKeyCard(const std::optional<std::string>& initial_key, bool enabled,
                         QWidget* parent)
    : KeyBindingCard(hold_texts(), initial_key, enabled, parent) {
  setObjectName(QStringLiteral("holdKeyCard"));
}

}  // namespace quorvik::app

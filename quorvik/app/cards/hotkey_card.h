#pragma once
// The toggle hotkey that starts and stops repetition.

#include <string>

#include "quorvik/app/cards/key_binding_card.h"

namespace quorvik::app {

class HotkeyCard : public KeyBindingCard {
  Q_OBJECT

 public:
  explicit HotkeyCard(QWidget* parent = nullptr);
  explicit HotkeyCard(const std::string& initial_key, QWidget* parent = nullptr);
};

}  // namespace quorvik::app

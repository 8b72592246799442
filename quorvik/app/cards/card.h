#pragma once
// The frame every card of the window is built on: a rounded, filled panel
// whose first row is an optional bold header label.

#include <QFrame>
#include <QString>

class QLabel;
class QVBoxLayout;

namespace quorvik::app {

class Card : public QFrame {
  Q_OBJECT

 public:
  // A null or empty title builds a card without a header label; else the
  // title is a source text marked QT_TRANSLATE_NOOP("Card", ...), shown in the
  // program's language. header_gap_below is the space between the header and
  // the first block of the card.
  explicit Card(const char* title = nullptr, QWidget* parent = nullptr, int header_gap_below = 10);

  // The header label, or nullptr for a card without one.
  QLabel* header_label() const { return _header_label; }

 protected:
  // The card's vertical layout. Blocks added here get the side margins of 15
  // by default; use _add_block() to keep them consistent.
  QVBoxLayout* _card_layout() const { return _layout; }
  // Adds a widget or layout with the card's side margins and the given space
  // above and below it.
  void _add_block(QWidget* block, int space_above, int space_below);

 private:
  QVBoxLayout* _layout = nullptr;
  QLabel* _header_label = nullptr;
};

}  // namespace quorvik::app

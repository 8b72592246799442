#include "quorvik/app/cards/card.h"

#include <QLabel>
#include <QVBoxLayout>

#include "quorvik/app/retranslate.h"
#include "quorvik/app/theme.h"

namespace quorvik::app {

Card::Card(const char* title, QWidget* parent, int header_gap_below) : QFrame(parent) {
  setProperty("card", true);
  // A card keeps the height its contents ask for at the width its column
  // gives it (wrapped texts ask for more lines when the column is narrow);
  // the stretch under the cards takes the rest of the column.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  _layout = new QVBoxLayout(this);
  _layout->setContentsMargins(15, 0, 15, 0);
  _layout->setSpacing(0);
  if (title && *title) {
    _header_label = new QLabel(this);
    QLabel* header = _header_label;
    when_language_changes(header, [header, title] { header->setText(translated("Card", title)); });
    _header_label->setObjectName(QStringLiteral("headerLabel"));
    _header_label->setFont(theme::font(14, true));
    _header_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    _add_block(_header_label, 15, header_gap_below);
  }
}

void Card::_add_block(QWidget* block, int space_above, int space_below) {
  _layout->addSpacing(space_above);
  _layout->addWidget(block);
  _layout->addSpacing(space_below);
}

}  // namespace quorvik::app

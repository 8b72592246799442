#include "quorvik/app/cards/mouse_move_stop_field.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <array>

#include "quorvik/app/retranslate.h"

namespace quorvik::app {
namespace {

constexpr std::array<std::int64_t, 5> OFFERED = {0, 20, 50, 100, 200};

}  // namespace

MouseMoveStopField::MouseMoveStopField(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("mouseMoveStopField"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(this);
  label->setObjectName(QStringLiteral("mouseMoveStopLabel"));
  _combo = new QComboBox(this);
  _combo->setObjectName(QStringLiteral("mouseMoveStopCombo"));
  label->setBuddy(_combo);
  for (const std::int64_t px : OFFERED) {
    _combo->addItem(QString(), QVariant::fromValue<qint64>(px));
  }
  when_language_changes(this, [this, label] {
    label->setText(tr("Stop when the mouse moves:"));
    _combo->setAccessibleName(tr("Stop when the mouse moves"));
    _combo->setToolTip(
        tr("Stops repetition once you move the mouse this far from where it was at the start, "
           "or from where Quorvik last put it. Quorvik's own moves never count."));
    for (int i = 0; i < _combo->count(); ++i) {
      _combo->setItemText(i, distance_text(_combo->itemData(i).toLongLong()));
    }
  });
  row->addWidget(label);
  row->addWidget(_combo);
  row->addStretch(1);
  // `activated` comes only from the user, never from set_distance.
  connect(_combo, &QComboBox::activated, this,
          [this](int index) { Q_EMIT distance_changed(_combo->itemData(index).toLongLong()); });
}

QString MouseMoveStopField::distance_text(std::int64_t px) {
  if (px <= 0) return tr("Off");
  return tr("%1 px").arg(static_cast<qint64>(px));
}

void MouseMoveStopField::set_distance(std::int64_t px) {
  px = std::max<std::int64_t>(px, 0);
  // A distance shown earlier that the menu does not offer goes, unless it is
  // this one again.
  for (int i = _combo->count() - 1; i >= 0; --i) {
    const std::int64_t value = _combo->itemData(i).toLongLong();
    if (value != px && std::find(OFFERED.begin(), OFFERED.end(), value) == OFFERED.end()) {
      _combo->removeItem(i);
    }
  }
  int index = _combo->findData(QVariant::fromValue<qint64>(px));
  if (index < 0) {
    index = 0;
    while (index < _combo->count() && _combo->itemData(index).toLongLong() < px) ++index;
    _combo->insertItem(index, distance_text(px), QVariant::fromValue<qint64>(px));
  }
  _combo->setCurrentIndex(index);
}

std::int64_t MouseMoveStopField::distance() const { return _combo->currentData().toLongLong(); }

}  // namespace quorvik::app

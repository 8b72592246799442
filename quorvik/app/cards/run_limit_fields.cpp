#include "quorvik/app/cards/run_limit_fields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "quorvik/app/retranslate.h"

namespace quorvik::app {
namespace {

int clamp_to(std::int64_t value, int maximum) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, maximum));
}

}  // namespace

RunLimitFields::RunLimitFields(QWidget* parent) : QFrame(parent) {
  setProperty("transparent", true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  _rounds = _add_row(QT_TR_NOOP("rounds"), QT_TR_NOOP("Stop after rounds"),
                     QStringLiteral("stopAfterRoundsSpin"), MAX_ROUNDS,
                     QT_TR_NOOP("Repetition stops by itself after this many rounds of the "
                                "whole cycle; 0: never."));
  _minutes = _add_row(QT_TR_NOOP("minutes"), QT_TR_NOOP("Stop after minutes"),
                      QStringLiteral("stopAfterMinutesSpin"), MAX_MINUTES,
                      QT_TR_NOOP("Repetition stops by itself this many minutes after its "
                                 "start, pauses included; 0: never."));
  connect(_rounds, &QSpinBox::valueChanged, this, [this](int v) { Q_EMIT rounds_changed(v); });
  connect(_minutes, &QSpinBox::valueChanged, this, [this](int v) { Q_EMIT minutes_changed(v); });
}

QSpinBox* RunLimitFields::_add_row(const char* unit, const char* spoken, const QString& object_name,
                                   int maximum, const char* description) {
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  auto* before = new QLabel(this);
  auto* spin = new QSpinBox(this);
  spin->setObjectName(object_name);
  spin->setRange(0, maximum);
  before->setBuddy(spin);
  auto* after = new QLabel(this);
  when_language_changes(spin, [=] {
    before->setText(tr("Stop after"));
    after->setText(tr(unit));
    spin->setSpecialValueText(tr("never"));
    spin->setToolTip(tr(description));
    spin->setAccessibleName(tr(spoken));
    spin->setAccessibleDescription(tr(description));
  });
  row->addWidget(before);
  row->addWidget(spin);
  row->addWidget(after);
  row->addStretch(1);
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
  return spin;
}

void RunLimitFields::set_limits(std::int64_t rounds, std::int64_t minutes) {
  const QSignalBlocker block_rounds(_rounds);
  const QSignalBlocker block_minutes(_minutes);
  _rounds->setValue(clamp_to(rounds, MAX_ROUNDS));
  _minutes->setValue(clamp_to(minutes, MAX_MINUTES));
}

std::int64_t RunLimitFields::rounds() const { return _rounds->value(); }
std::int64_t RunLimitFields::minutes() const { return _minutes->value(); }

}  // namespace quorvik::app

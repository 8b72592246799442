#include "quorvik/app/cards/settings_card.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "quorvik/app/cards/mouse_move_stop_field.h"
#include "quorvik/app/cards/run_limit_fields.h"
#include "quorvik/app/theme.h"

namespace quorvik::app {

QString SettingsCard::startup_text() {
#ifdef _WIN32
  return QStringLiteral("Start with Windows");
#else
  return QStringLiteral("Start at login");
#endif
}

QString SettingsCard::unavailable_note_text() {
#ifdef _WIN32
  return QStringLiteral("(Only available in packaged exe)");
#else
  return QStringLiteral("(Only available when installed)");
#endif
}

SettingsCard::SettingsCard(QWidget* parent) : SettingsCard(StartupControl{}, parent) {}

SettingsCard::SettingsCard(StartupControl startup, QWidget* parent)
    : Card(QStringLiteral("Application Settings"), parent, 10), _startup(std::move(startup)) {
  setObjectName(QStringLiteral("settingsCard"));

  auto* block = new QFrame(this);
  block->setProperty("transparent", true);
  auto* layout = new QVBoxLayout(block);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  _startup_checkbox = new QCheckBox(startup_text(), block);
  _startup_checkbox->setObjectName(QStringLiteral("startupCheck"));
  // The entry is read once; changes made by anything else later are not shown.
  _startup_checkbox->setChecked(_startup.is_enabled ? _startup.is_enabled() : false);
  layout->addSpacing(2);
  layout->addWidget(_startup_checkbox, 0, Qt::AlignLeft);
  layout->addSpacing(2);

  if (!_startup.available) {
    _startup_checkbox->setEnabled(false);
    _startup_label = new QLabel(unavailable_note_text(), block);
    _startup_label->setObjectName(QStringLiteral("startupNote"));
    _startup_label->setFont(theme::font(11));
    _startup_label->setStyleSheet(
        QStringLiteral("color: %1; padding-left: 25px;").arg(QLatin1String(theme::GRAY50)));
    layout->addWidget(_startup_label, 0, Qt::AlignLeft);
  }
  _add_block(block, 0, 15);

  connect(_startup_checkbox, &QCheckBox::clicked, this,
          [this](bool checked) { _on_startup_toggled(checked); });

  _add_press_length_block();
  _run_limit_fields = new RunLimitFields(this);
  _add_block(_run_limit_fields, 0, 15);
  _mouse_move_stop_field = new MouseMoveStopField(this);
  _add_block(_mouse_move_stop_field, 0, 15);
  _add_sound_block();
}

bool SettingsCard::is_startup_enabled() const { return _startup_checkbox->isChecked(); }

void SettingsCard::_on_startup_toggled(bool checked) {
  const bool ok = _startup.set_enabled ? _startup.set_enabled(checked) : false;
  // A failed write puts the tick back to what it showed before the toggle.
  if (!ok) _startup_checkbox->setChecked(!checked);
  Q_EMIT startup_changed(_startup_checkbox->isChecked());
}

// ---- Press length ----

const std::vector<std::int64_t>& SettingsCard::offered_press_lengths() {
  // 16 ms is one frame at 60 fps; a press held 33 ms spans a whole frame and
  // is seen by games that read the keyboard once a frame.
  static const std::vector<std::int64_t> LENGTHS = {0, 16, 33, 50};
  return LENGTHS;
}

QString SettingsCard::press_length_text(std::int64_t ms) {
  return QStringLiteral("%1 ms").arg(static_cast<qint64>(ms));
}

QString SettingsCard::press_length_unused_text() {
  return QStringLiteral("(Not used while humanized timing is on)");
}

void SettingsCard::_add_press_length_block() {
  auto* block = new QFrame(this);
  block->setProperty("transparent", true);
  auto* layout = new QVBoxLayout(block);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);

  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(QStringLiteral("Press length:"), block);
  label->setObjectName(QStringLiteral("pressLengthLabel"));
  _press_length_combo = new QComboBox(block);
  _press_length_combo->setObjectName(QStringLiteral("pressLengthCombo"));
  _press_length_combo->setToolTip(
      QStringLiteral("How long each key press and click is held down when humanized timing is "
                     "off. Games that read the keyboard once a frame miss shorter presses: "
                     "33 ms is seen at 30 frames per second and above. The time is part of the "
                     "delay, not added to it."));
  label->setBuddy(_press_length_combo);
  for (const std::int64_t ms : offered_press_lengths()) {
    _press_length_combo->addItem(press_length_text(ms), QVariant::fromValue<qint64>(ms));
  }
  row->addWidget(label);
  row->addWidget(_press_length_combo);
  row->addStretch(1);
  layout->addLayout(row);

  _press_length_note = new QLabel(press_length_unused_text(), block);
  _press_length_note->setObjectName(QStringLiteral("pressLengthNote"));
  _press_length_note->setFont(theme::font(11));
  _press_length_note->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(theme::GRAY50)));
  _press_length_note->setVisible(false);
  layout->addWidget(_press_length_note, 0, Qt::AlignLeft);
  _add_block(block, 0, 15);

  // `activated` comes only from the user (mouse or keyboard), never from
  // set_press_length_ms.
  connect(_press_length_combo, &QComboBox::activated, this, [this](int index) {
    Q_EMIT press_length_changed(_press_length_combo->itemData(index).toLongLong());
  });
}

void SettingsCard::set_press_length_ms(std::int64_t ms) {
  const auto& offered = offered_press_lengths();
  // A length shown earlier that the menu does not offer goes, unless it is
  // this one again.
  for (int i = _press_length_combo->count() - 1; i >= 0; --i) {
    const std::int64_t value = _press_length_combo->itemData(i).toLongLong();
    if (value != ms && std::find(offered.begin(), offered.end(), value) == offered.end()) {
      _press_length_combo->removeItem(i);
    }
  }
  int index = _press_length_combo->findData(QVariant::fromValue<qint64>(ms));
  if (index < 0) {
    // In order of length among the offered ones.
    index = 0;
    while (index < _press_length_combo->count() &&
           _press_length_combo->itemData(index).toLongLong() < ms) {
      ++index;
    }
    _press_length_combo->insertItem(index, press_length_text(ms), QVariant::fromValue<qint64>(ms));
  }
  _press_length_combo->setCurrentIndex(index);
}

std::int64_t SettingsCard::press_length_ms() const {
  return _press_length_combo->currentData().toLongLong();
}

void SettingsCard::set_press_length_in_use(bool in_use) {
  _press_length_combo->setEnabled(in_use);
  _press_length_note->setVisible(!in_use);
}

}  // namespace quorvik::app

namespace quorvik::app {

// ---- Sound cues ----

void SettingsCard::_add_sound_block() {
  auto* block = new QFrame(this);
  block->setProperty("transparent", true);
  auto* layout = new QVBoxLayout(block);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);

  _sound_checkbox = new QCheckBox(QStringLiteral("Sound cues"), block);
  _sound_checkbox->setObjectName(QStringLiteral("soundCuesCheck"));
  _sound_checkbox->setToolTip(
      QStringLiteral("A rising tone when repetition starts or resumes, a falling one when it "
                     "stops, a soft low tone when it pauses, two short beeps when a profile "
                     "hotkey switches the profile."));
  layout->addWidget(_sound_checkbox, 0, Qt::AlignLeft);

  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(QStringLiteral("Volume:"), block);
  label->setObjectName(QStringLiteral("soundVolumeLabel"));
  _volume_slider = new QSlider(Qt::Horizontal, block);
  _volume_slider->setObjectName(QStringLiteral("soundVolumeSlider"));
  _volume_slider->setRange(0, 100);
  _volume_slider->setSingleStep(5);
  _volume_slider->setPageStep(10);
  _volume_slider->setAccessibleName(QStringLiteral("Sound cue volume"));
  label->setBuddy(_volume_slider);
  row->addWidget(label);
  row->addWidget(_volume_slider, 1);
  layout->addLayout(row);
  _add_block(block, 0, 15);

  // `clicked` and `valueChanged` come from the user only: set_sound_settings
  // blocks the signals while it shows the store's values.
  connect(_sound_checkbox, &QCheckBox::clicked, this, [this](bool checked) {
    _volume_slider->setEnabled(checked);
    Q_EMIT sound_cues_changed(checked);
  });
  connect(_volume_slider, &QSlider::valueChanged, this,
          [this](int value) { Q_EMIT sound_volume_changed(value); });
}

void SettingsCard::set_sound_settings(bool cues, int volume) {
  const QSignalBlocker block_box(_sound_checkbox);
  const QSignalBlocker block_slider(_volume_slider);
  _sound_checkbox->setChecked(cues);
  _volume_slider->setValue(volume);
  _volume_slider->setEnabled(cues);
}

}  // namespace quorvik::app

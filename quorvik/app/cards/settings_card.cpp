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
#include "quorvik/app/cards/wrapping_check_box.h"
#include "quorvik/app/languages.h"
#include "quorvik/app/retranslate.h"
#include "quorvik/app/theme.h"

namespace quorvik::app {

QString SettingsCard::startup_text() {
#ifdef _WIN32
  return tr("Start with Windows");
#else
  return tr("Start at login");
#endif
}

QString SettingsCard::unavailable_note_text() {
#ifdef _WIN32
  return tr("(Only available in packaged exe)");
#else
  return tr("(Only available when installed)");
#endif
}

SettingsCard::SettingsCard(QWidget* parent) : SettingsCard(StartupControl{}, parent) {}

SettingsCard::SettingsCard(StartupControl startup, QWidget* parent)
    : Card(QT_TRANSLATE_NOOP("Card", "Application Settings"), parent, 10),
      _startup(std::move(startup)) {
  setObjectName(QStringLiteral("settingsCard"));

  auto* block = new QFrame(this);
  block->setProperty("transparent", true);
  auto* layout = new QVBoxLayout(block);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  _startup_checkbox = new WrappingCheckBox(block);
  _startup_checkbox->setObjectName(QStringLiteral("startupCheck"));
  // The entry is read once; changes made by anything else later are not shown.
  _startup_checkbox->setChecked(_startup.is_enabled ? _startup.is_enabled() : false);
  layout->addSpacing(2);
  layout->addWidget(_startup_checkbox, 0, Qt::AlignLeft);
  layout->addSpacing(2);

  if (!_startup.available) {
    _startup_checkbox->setEnabled(false);
    _startup_label = new QLabel(block);
    _startup_label->setWordWrap(true);
    _startup_label->setObjectName(QStringLiteral("startupNote"));
    _startup_label->setFont(theme::font(11));
    _startup_label->setStyleSheet(
        QStringLiteral("color: %1; padding-left: 25px;").arg(QLatin1String(theme::GRAY50)));
    layout->addWidget(_startup_label);
  }
  when_language_changes(block, [this] {
    _startup_checkbox->setText(startup_text());
    if (_startup_label) _startup_label->setText(unavailable_note_text());
  });
  _add_block(block, 0, 15);

  connect(_startup_checkbox, &QCheckBox::clicked, this,
          [this](bool checked) { _on_startup_toggled(checked); });

  _add_press_length_block();
  _run_limit_fields = new RunLimitFields(this);
  _add_block(_run_limit_fields, 0, 15);
  _mouse_move_stop_field = new MouseMoveStopField(this);
  _add_block(_mouse_move_stop_field, 0, 15);
  _add_sound_block();
  _add_language_block();
}

void SettingsCard::_on_startup_toggled(bool checked) {
  const bool ok = _startup.set_enabled ? _startup.set_enabled(checked) : false;
  // A failed write puts the tick back to what it showed before the toggle.
  if (!ok) _startup_checkbox->setChecked(!checked);
}

// ---- Press length ----

const std::vector<std::int64_t>& SettingsCard::offered_press_lengths() {
  // 16 ms is one frame at 60 fps; a press held 33 ms spans a whole frame and
  // is seen by games that read the keyboard once a frame.
  static const std::vector<std::int64_t> LENGTHS = {0, 16, 33, 50};
  return LENGTHS;
}

QString SettingsCard::press_length_text(std::int64_t ms) {
  return tr("%1 ms").arg(static_cast<qint64>(ms));
}

QString SettingsCard::press_length_unused_text() {
  return tr("(Not used while humanized timing is on)");
}

void SettingsCard::_add_press_length_block() {
  auto* block = new QFrame(this);
  block->setProperty("transparent", true);
  auto* layout = new QVBoxLayout(block);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);

  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(block);
  label->setObjectName(QStringLiteral("pressLengthLabel"));
  _press_length_combo = new QComboBox(block);
  _press_length_combo->setObjectName(QStringLiteral("pressLengthCombo"));

  label->setBuddy(_press_length_combo);
  for (const std::int64_t ms : offered_press_lengths()) {
    _press_length_combo->addItem(press_length_text(ms), QVariant::fromValue<qint64>(ms));
  }
  row->addWidget(label);
  row->addWidget(_press_length_combo);
  row->addStretch(1);
  layout->addLayout(row);

  _press_length_note = new QLabel(block);
  _press_length_note->setWordWrap(true);
  _press_length_note->setObjectName(QStringLiteral("pressLengthNote"));
  _press_length_note->setFont(theme::font(11));
  _press_length_note->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(theme::GRAY50)));
  _press_length_note->setVisible(false);
  layout->addWidget(_press_length_note);
  when_language_changes(block, [this, label] {
    label->setText(tr("Press length:"));
    _press_length_combo->setToolTip(
        tr("How long each key press and click is held down when humanized timing is "
           "off. Games that read the keyboard once a frame miss shorter presses: "
           "33 ms is seen at 30 frames per second and above. The time is part of the "
           "delay, not added to it."));
    for (int i = 0; i < _press_length_combo->count(); ++i) {
      _press_length_combo->setItemText(
          i, press_length_text(_press_length_combo->itemData(i).toLongLong()));
    }
    _press_length_note->setText(press_length_unused_text());
  });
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

  _sound_checkbox = new QCheckBox(block);
  _sound_checkbox->setObjectName(QStringLiteral("soundCuesCheck"));
  layout->addWidget(_sound_checkbox, 0, Qt::AlignLeft);

  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(block);
  label->setObjectName(QStringLiteral("soundVolumeLabel"));
  _volume_slider = new QSlider(Qt::Horizontal, block);
  _volume_slider->setObjectName(QStringLiteral("soundVolumeSlider"));
  _volume_slider->setRange(0, 100);
  _volume_slider->setSingleStep(5);
  _volume_slider->setPageStep(10);
  when_language_changes(block, [this, label] {
    _sound_checkbox->setText(tr("Sound cues"));
    _sound_checkbox->setToolTip(
        tr("A rising tone when repetition starts or resumes, a falling one when it "
           "stops, a soft low tone when it pauses, two short beeps when a profile "
           "hotkey switches the profile."));
    label->setText(tr("Volume:"));
    _volume_slider->setAccessibleName(tr("Sound cue volume"));
  });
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

namespace quorvik::app {

// ---- Language ----

void SettingsCard::_add_language_block() {
  auto* block = new QFrame(this);
  block->setProperty("transparent", true);
  auto* row = new QHBoxLayout(block);
  row->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(block);
  label->setObjectName(QStringLiteral("languageLabel"));
  _language_combo = new QComboBox(block);
  _language_combo->setObjectName(QStringLiteral("languageCombo"));
  // "System" first, then each language by its own name, which no
  // translation changes: a player finds their language in any of them.
  _language_combo->addItem(QString());
  for (const Language& language : languages()) {
    _language_combo->addItem(QString::fromUtf8(language.native_name),
                             QString::fromLatin1(language.code));
  }
  label->setBuddy(_language_combo);
  row->addWidget(label);
  row->addWidget(_language_combo);
  row->addStretch(1);
  _add_block(block, 0, 15);
  when_language_changes(block, [this, label] {
    label->setText(tr("Language:"));
    _language_combo->setItemText(0, tr("System"));
    _language_combo->setAccessibleName(tr("Language"));
  });
  // `activated` comes only from the user; set_language stays silent.
  connect(_language_combo, &QComboBox::activated, this, [this](int index) {
    const QString code = _language_combo->itemData(index).toString();
    Q_EMIT language_changed(code.isEmpty() ? std::nullopt
                                           : std::optional<std::string>(code.toStdString()));
  });
}

void SettingsCard::set_language(const std::optional<std::string>& code) {
  const int index = code ? _language_combo->findData(QString::fromStdString(*code)) : 0;
  _language_combo->setCurrentIndex(index < 0 ? 0 : index);
}

}  // namespace quorvik::app

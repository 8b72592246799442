#include "quorvik/app/cards/settings_card.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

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
}


bool SettingsCard::is_startup_enabled() const { return _startup_checkbox->isChecked(); }

void SettingsCard::_on_startup_toggled(bool checked) {
  const bool ok = _startup.set_enabled ? _startup.set_enabled(checked) : false;
  // A failed write puts the tick back to what it showed before the toggle.
  if (!ok) _startup_checkbox->setChecked(!checked);
  Q_EMIT startup_changed(_startup_checkbox->isChecked());
}

}  // namespace quorvik::app

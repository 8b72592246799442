#include "quorvik/app/cards/focus_settings_card.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>

#include "quorvik/app/cards/entry_commit.h"
#include "quorvik/app/cards/wrapping_check_box.h"
#include "quorvik/app/retranslate.h"

namespace quorvik::app {
namespace {

QString joined(const std::vector<std::string>& windows) {
  QStringList parts;
  for (const std::string& w : windows) parts << QString::fromStdString(w);
  return parts.join(QStringLiteral(", "));
}

}  // namespace

FocusSettingsCard::FocusSettingsCard(QWidget* parent) : FocusSettingsCard(SpamConfig{}, parent) {}

FocusSettingsCard::FocusSettingsCard(const SpamConfig& config, QWidget* parent)
    : Card(QT_TRANSLATE_NOOP("Card", "Focus & Timing"), parent, 10) {
  setObjectName(QStringLiteral("focusSettingsCard"));

  auto* windows = new QFrame(this);
  windows->setProperty("transparent", true);
  auto* windows_layout = new QVBoxLayout(windows);
  windows_layout->setContentsMargins(0, 0, 0, 0);
  windows_layout->setSpacing(0);
  auto* label = new QLabel(windows);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  windows_layout->addWidget(label);
  windows_layout->addSpacing(5);
  _windows_entry = new QLineEdit(windows);
  _windows_entry->setObjectName(QStringLiteral("windowsEntry"));
  // The placeholder names games by their own titles: it stays as it is.
  _windows_entry->setPlaceholderText(QStringLiteral("Diablo IV, Path of Exile"));
  _windows_entry->setFixedHeight(36);
  windows_layout->addWidget(_windows_entry);
  _add_block(windows, 0, 10);

  auto* checks = new QFrame(this);
  checks->setProperty("transparent", true);
  auto* checks_layout = new QVBoxLayout(checks);
  checks_layout->setContentsMargins(0, 0, 0, 0);
  checks_layout->setSpacing(4);
  _pause_on_focus_check = new WrappingCheckBox(checks);
  _pause_on_focus_check->setObjectName(QStringLiteral("pauseOnFocusCheck"));
  _humanize_check = new WrappingCheckBox(checks);
  when_language_changes(checks, [this, label] {
    label->setText(tr("Target windows (comma-separated):"));
    _pause_on_focus_check->setText(tr("Pause when game window unfocused"));
    _humanize_check->setText(tr("Humanize timing (natural key delays)"));
  });
  _humanize_check->setObjectName(QStringLiteral("humanizeCheck"));
  checks_layout->addWidget(_pause_on_focus_check, 0, Qt::AlignLeft);
  checks_layout->addWidget(_humanize_check, 0, Qt::AlignLeft);
  _add_block(checks, 0, 15);

  set_config(config);

  EntryCommitWatcher::watch(_windows_entry, [this] { _notify_change(); });
  // clicked() is the user's toggle only; set_config() stays silent.
  connect(_pause_on_focus_check, &QCheckBox::clicked, this, [this] { _notify_change(); });
  connect(_humanize_check, &QCheckBox::clicked, this, [this] { _notify_change(); });
}

std::vector<std::string> FocusSettingsCard::_target_windows() const {
  std::vector<std::string> windows;
  for (const QString& piece : _windows_entry->text().split(QLatin1Char(','))) {
    const QString trimmed = piece.trimmed();
    if (!trimmed.isEmpty()) windows.push_back(trimmed.toStdString());
  }
  return windows;
}

void FocusSettingsCard::set_config(const SpamConfig& config) {
  _windows_entry->setText(joined(config.target_windows));
  _pause_on_focus_check->setChecked(config.pause_on_focus_loss);
  _humanize_check->setChecked(config.humanize_timing);
}

void FocusSettingsCard::_notify_change() {
  Q_EMIT changed(FocusChoice{_target_windows(), _pause_on_focus_check->isChecked(),
                             _humanize_check->isChecked()});
}

}  // namespace quorvik::app

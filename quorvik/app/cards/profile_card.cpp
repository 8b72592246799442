#include "quorvik/app/cards/profile_card.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPushButton>

#include "quorvik/app/cards/wrapping_check_box.h"
#include "quorvik/app/key_bindings.h"
#include "quorvik/app/key_capture_field.h"
#include "quorvik/app/retranslate.h"
#include "quorvik/app/theme.h"

namespace quorvik::app {

ProfileCard::ProfileCard(QWidget* parent) : ProfileCard({}, std::nullopt, parent) {}

ProfileCard::ProfileCard(const std::vector<std::string>& profiles,
                         const std::optional<std::string>& active, QWidget* parent)
    : Card(QT_TRANSLATE_NOOP("Card", "Profiles"), parent, 10) {
  setObjectName(QStringLiteral("profileCard"));

  auto* row = new QFrame(this);
  row->setProperty("transparent", true);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  _dropdown = new QComboBox(row);
  _dropdown->setObjectName(QStringLiteral("profileDropdown"));
  _dropdown->setFixedSize(150, 32);
  // The option menu wears the accent like the buttons beside it; the style
  // draws it from the palette, arrow included.
  QPalette accent = _dropdown->palette();
  accent.setColor(QPalette::ButtonText, QColor(theme::TEXT));
  _dropdown->setPalette(accent);
  layout->addWidget(_dropdown);
  layout->addSpacing(10);

  _save_btn = new QPushButton(row);
  _save_btn->setObjectName(QStringLiteral("saveProfileButton"));
  _save_btn->setMinimumSize(60, 32);
  _save_btn->setMaximumHeight(32);
  layout->addWidget(_save_btn);
  layout->addSpacing(5);

  _delete_btn = new QPushButton(row);
  _delete_btn->setObjectName(QStringLiteral("deleteProfileButton"));
  _delete_btn->setMinimumSize(60, 32);
  _delete_btn->setMaximumHeight(32);
  theme::style_button(_delete_btn, QString::fromLatin1(theme::DANGER),
                      QString::fromLatin1(theme::DANGER_HOVER));
  layout->addWidget(_delete_btn);
  layout->addStretch(1);
  _add_block(row, 0, 8);

  _hotkey_field = new KeyCaptureField(binding_row(Binding::profile).look, this);
  _hotkey_field->setObjectName(QStringLiteral("profileHotkeyField"));
  _add_block(_hotkey_field, 0, 8);

  _load_with_game_check = new WrappingCheckBox(this);
  _load_with_game_check->setObjectName(QStringLiteral("loadWithGameCheck"));
  when_language_changes(this, [this] {
    _save_btn->setText(tr("Save"));
    _delete_btn->setText(tr("Delete"));
    _load_with_game_check->setText(tr("Load when its game is in front"));
    _load_with_game_check->setToolTip(
        tr("Load this profile by itself when a window of its target windows comes to "
           "the front, also while repetition runs."));
  });
  _load_with_game_check->setEnabled(false);
  _add_block(_load_with_game_check, 0, 15);
  // `clicked` comes only from the user (mouse or keyboard), never from
  // set_load_with_game.
  connect(_load_with_game_check, &QCheckBox::clicked, this,
          [this](bool checked) { Q_EMIT load_with_game_toggled(checked); });

  _set_values(profiles);
  if (active && !active->empty()) {
    _show_name(QString::fromStdString(*active));
  } else if (!profiles.empty()) {
    _show_name(QString::fromStdString(profiles.front()));
  } else {
    _show_name(QString());
  }

  // activated() is the user's pick only (also of the name already shown).
  connect(_dropdown, &QComboBox::activated, this, [this](int index) { _on_picked(index); });
  connect(_save_btn, &QPushButton::clicked, this, [this] { _on_save_clicked(); });
  connect(_delete_btn, &QPushButton::clicked, this, [this] { _on_delete_clicked(); });
}

void ProfileCard::_set_values(const std::vector<std::string>& profiles) {
  QSignalBlocker block(_dropdown);
  _dropdown->clear();
  if (profiles.empty()) {
    _dropdown->addItem(QString::fromLatin1(DEFAULT_VALUE));
  } else {
    for (const std::string& name : profiles) _dropdown->addItem(QString::fromStdString(name));
  }
}

void ProfileCard::_show_name(const QString& name) {
  QSignalBlocker block(_dropdown);
  _profile_var = name;
  const int index = name.isEmpty() ? -1 : _dropdown->findText(name, Qt::MatchExactly);
  if (index >= 0) {
    _dropdown->setCurrentIndex(index);
    _dropdown->setPlaceholderText(QString());
  } else {
    // A name that is not among the values (or none) shows as the menu's
    // placeholder, with no value chosen.
    _dropdown->setCurrentIndex(-1);
    _dropdown->setPlaceholderText(name);
  }
}

void ProfileCard::set_profiles(const std::vector<std::string>& profiles,
                               const std::optional<std::string>& active) {
  _set_values(profiles);
  if (active && !active->empty()) {
    _show_name(QString::fromStdString(*active));
  } else if (_dropdown->findText(_profile_var, Qt::MatchExactly) >= 0) {
    _show_name(_profile_var);
  } else {
    // The shown profile is gone (it was deleted): show no name rather than one
    // the store no longer has.
    _show_name(QString());
  }
}

void ProfileCard::set_hotkey(const std::optional<std::string>& name, bool available) {
  _hotkey_field->set_key(name);
  _hotkey_field->set_available(available);
}

void ProfileCard::set_load_with_game(bool checked, bool available) {
  _load_with_game_check->setChecked(checked && available);
  _load_with_game_check->setEnabled(available);
}

bool ProfileCard::load_with_game() const { return _load_with_game_check->isChecked(); }

std::string ProfileCard::selected() const { return _profile_var.toStdString(); }

std::vector<std::string> ProfileCard::values() const {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(_dropdown->count()));
  for (int i = 0; i < _dropdown->count(); ++i)
    names.push_back(_dropdown->itemText(i).toStdString());
  return names;
}

void ProfileCard::_on_picked(int index) {
  if (index < 0) return;
  const QString name = _dropdown->itemText(index);
  _show_name(name);
  Q_EMIT profile_selected(name.toStdString());
}

void ProfileCard::_on_save_clicked() {
  QInputDialog dialog(this);
  dialog.setObjectName(QStringLiteral("saveProfileDialog"));
  dialog.setWindowTitle(tr("Save Profile"));
  dialog.setLabelText(tr("Enter profile name:"));
  dialog.setInputMode(QInputDialog::TextInput);
  if (dialog.exec() != QDialog::Accepted) return;
  const QString name = dialog.textValue();  // exactly as typed, not trimmed
  if (!name.isEmpty()) Q_EMIT save_requested(name.toStdString());
}

void ProfileCard::_on_delete_clicked() {
  if (_profile_var.isEmpty()) return;
  Q_EMIT delete_requested(_profile_var.toStdString());
}

}  // namespace quorvik::app

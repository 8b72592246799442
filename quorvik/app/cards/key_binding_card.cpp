#include "quorvik/app/cards/key_binding_card.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "quorvik/app/theme.h"

namespace quorvik::app {

KeyBindingCard::KeyBindingCard(const Texts& texts, const std::optional<std::string>& initial_key,
                               bool enabled, QWidget* parent)
    : Card(texts.header, parent, 5), _texts(texts) {
  if (!texts.description.isEmpty()) {
    auto* description = new QLabel(texts.description, this);
    description->setObjectName(QStringLiteral("descriptionLabel"));
    description->setFont(theme::font(11));
    description->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(theme::GRAY)));
    description->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    add_block(description, 0, 5);
  }

  auto* row = new QFrame(this);
  row->setProperty("transparent", true);
  auto* row_layout = new QHBoxLayout(row);
  row_layout->setContentsMargins(0, 0, 0, 0);
  row_layout->setSpacing(0);

  if (texts.has_enable_check) {
    _enable_check = new QCheckBox(row);
    _enable_check->setObjectName(QStringLiteral("enableCheck"));
    _enable_check->setMinimumWidth(24);
    _enable_check->setChecked(enabled);
    // clicked() comes from the user only; set_enabled() stays silent.
    connect(_enable_check, &QCheckBox::clicked, this, [this] { _on_enable_toggled(); });
    row_layout->addWidget(_enable_check);
    row_layout->addSpacing(10);
  }

  _key_label = new QLabel(row);
  _key_label->setObjectName(QStringLiteral("keyLabel"));
  _key_label->setProperty("keyLabel", true);
  _key_label->setFont(theme::font(18, true));
  _key_label->setAlignment(Qt::AlignCenter);
  _key_label->setMinimumWidth(80);
  row_layout->addWidget(_key_label);
  row_layout->addSpacing(10);

  _capture_btn = new QPushButton(texts.capture_button, row);
  _capture_btn->setObjectName(QStringLiteral("captureButton"));
  _capture_btn->setFixedSize(texts.capture_button_width, 36);
  connect(_capture_btn, &QPushButton::clicked, this, [this] { _start_capture(); });
  row_layout->addWidget(_capture_btn);
  row_layout->addStretch(1);

  add_block(row, 0, 15);
  set_key(initial_key);
}

void KeyBindingCard::set_on_capture_start(std::function<void()> callback) {
  _on_capture_start = std::move(callback);
}

void KeyBindingCard::set_on_enabled_change(std::function<void(bool)> callback) {
  _on_enabled_change = std::move(callback);
}

void KeyBindingCard::set_key(const std::optional<std::string>& name) {
  _key_label->setText(name && !name->empty() ? QString::fromStdString(*name) : _texts.no_key_text);
  _capture_btn->setEnabled(true);
}

void KeyBindingCard::cancel_capture() { _capture_btn->setEnabled(true); }

std::optional<std::string> KeyBindingCard::get_key_name() const {
  // While the prompt shows (a capture runs, or one was cancelled) the binding
  // is still the one shown before it: a read in that time, such as the sync
  // at closing, must not store the prompt or lose the key.
  const QString text = _key_label->text() == QLatin1String(CAPTURE_PROMPT) ? _name_before_capture
                                                                           : _key_label->text();
  if (text == QLatin1String(NOT_SET)) return std::nullopt;
  return text.toStdString();
}

bool KeyBindingCard::get_enabled() const { return _enable_check && _enable_check->isChecked(); }

void KeyBindingCard::set_enabled(bool enabled) {
  if (_enable_check) _enable_check->setChecked(enabled);
}

bool KeyBindingCard::is_capturing() const { return !_capture_btn->isEnabled(); }

void KeyBindingCard::_start_capture() {
  if (_key_label->text() != QLatin1String(CAPTURE_PROMPT))
    _name_before_capture = _key_label->text();
  _key_label->setText(QString::fromLatin1(CAPTURE_PROMPT));
  _capture_btn->setEnabled(false);
  if (_on_capture_start) _on_capture_start();
}

void KeyBindingCard::_on_enable_toggled() {
  if (_on_enabled_change) _on_enabled_change(_enable_check->isChecked());
}

}  // namespace quorvik::app

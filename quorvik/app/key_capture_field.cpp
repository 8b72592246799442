#include "quorvik/app/key_capture_field.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "quorvik/app/cards/wrapping_check_box.h"
#include "quorvik/app/retranslate.h"
#include "quorvik/app/theme.h"

namespace quorvik::app {

KeyCaptureField::KeyCaptureField(CaptureFieldLook look, QWidget* parent)
    : QWidget(parent), _look(std::move(look)) {
  // Takes the focus only from the program, while it captures.
  setFocusPolicy(Qt::NoFocus);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  column->addLayout(row);

  if (_look.has_enable_check) {
    // Its text ("Hold Key:") wraps where a language makes the row too wide.
    _enable_check = new WrappingCheckBox(this);
    _enable_check->setObjectName(_look.check_name);
    _enable_check->setMinimumWidth(24);
    // clicked() comes from the user only; set_enabled_tick() stays silent.
    connect(_enable_check, &QCheckBox::clicked, this,
            [this] { Q_EMIT enabled_toggled(_enable_check->isChecked()); });
    row->addWidget(_enable_check);
    row->addSpacing(_look.enable_gap);
  }

  if (!_look.caption.isEmpty()) {
    _caption = new QLabel(this);
    QLabel* caption = _caption;
    caption->setObjectName(QStringLiteral("captionLabel"));
    row->addWidget(caption);
    row->addSpacing(_look.enable_gap);
  }

  _key_label = new QLabel(this);
  _key_label->setObjectName(_look.label_name);
  _key_label->setProperty(_look.small_label ? "smallKeyLabel" : "keyLabel", true);
  _key_label->setFont(theme::font(_look.label_font_size, true));
  _key_label->setAlignment(Qt::AlignCenter);
  _key_label->setMinimumWidth(_look.label_min_width);
  row->addWidget(_key_label);
  row->addSpacing(_look.label_gap);

  _capture_btn = new QPushButton(this);
  _capture_btn->setObjectName(_look.button_name);
  _capture_btn->setMinimumSize(_look.capture_width, _look.capture_height);
  _capture_btn->setMaximumHeight(_look.capture_height);
  connect(_capture_btn, &QPushButton::clicked, this, [this] {
    begin_capture();
    Q_EMIT capture_requested();
  });
  row->addWidget(_capture_btn);
  if (_look.has_clear_button) {
    _clear_btn = new QPushButton(this);
    _clear_btn->setObjectName(_look.clear_name);
    _clear_btn->setMinimumSize(_look.capture_width, _look.capture_height);
    _clear_btn->setMaximumHeight(_look.capture_height);
    connect(_clear_btn, &QPushButton::clicked, this, [this] {
      _show_note(QString());
      Q_EMIT clear_requested();
    });
    row->addSpacing(5);
    row->addWidget(_clear_btn);
  }
  row->addStretch(1);

  _note = new QLabel(this);
  _note->setObjectName(_look.note_name);
  _note->setWordWrap(true);
  _note->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(theme::PAUSED)));
  _note->hide();
  column->addWidget(_note);

  set_key(std::nullopt);
  when_language_changes(this, [this] { _retranslate(); });
}

void KeyCaptureField::_retranslate() {
  const auto text = [](const QString& source) { return translated("KeyBindings", source); };
  const QString purpose = text(_look.purpose);
  setAccessibleName(translated("KeyBindings", SPOKEN_CAPTURE_PROMPT));
  setAccessibleDescription(text(_look.spoken_capture));
  if (_enable_check) {
    _enable_check->setText(text(_look.enable_text));
    if (!_look.spoken_enable.isEmpty()) _enable_check->setAccessibleName(text(_look.spoken_enable));
    _enable_check->setAccessibleDescription(purpose);
  }
  if (_caption) _caption->setText(text(_look.caption));
  _capture_btn->setText(text(_look.capture_text));
  if (!purpose.isEmpty()) {
    _capture_btn->setAccessibleDescription(
        tr("%1. Press it, then the key or mouse button to use.").arg(purpose));
  }
  if (_clear_btn) {
    _clear_btn->setText(text(_look.clear_text));
    if (!_look.spoken_clear.isEmpty()) _clear_btn->setAccessibleName(text(_look.spoken_clear));
  }
  _show_key_label();
  _speak_key();
}

void KeyCaptureField::_show_key_label() {
  QString text;
  if (_prompt_shown) {
    text = translated("KeyBindings", _look.prompt);
  } else if (_shown_key) {
    text = *_shown_key;
  } else {
    text = translated("KeyBindings", _look.no_key_text);
  }
  _key_label->setText(text);
  // The whole text shows: a longer word of a language widens the label.
  _key_label->setMinimumWidth(std::max(_look.label_min_width, _key_label->sizeHint().width()));
}

namespace {

std::optional<QString> shown_name(const std::optional<std::string>& name) {
  if (!name || name->empty()) return std::nullopt;
  return QString::fromStdString(*name);
}

}  // namespace

void KeyCaptureField::set_key(const std::optional<std::string>& name) {
  _show_note(QString());
  _finish(shown_name(name));
}

void KeyCaptureField::replace_key(const std::optional<std::string>& name) {
  // The name takes the prompt's place; a running capture goes on.
  _shown_key = shown_name(name);
  _prompt_shown = false;
  _show_key_label();
  _speak_key();
}

std::optional<std::string> KeyCaptureField::key_name() const {
  // While the prompt shows (a capture runs, or one was cancelled) the binding
  // is still the one shown before it: a read in that time, such as the sync
  // at closing, must not store the prompt or lose the key.
  if (!_shown_key) return std::nullopt;
  return _shown_key->toStdString();
}

void KeyCaptureField::begin_capture() {
  _capturing = true;
  _show_note(QString());
  _prompt_shown = true;
  _show_key_label();
  // The field takes the focus before its button is disabled, so that the
  // focus (and the key that ends the capture) stays here.
  setFocusPolicy(Qt::StrongFocus);
  if (_capture_btn->hasFocus() || window()->isActiveWindow()) setFocus(Qt::OtherFocusReason);
  _capture_btn->setEnabled(false);
  if (_clear_btn) _clear_btn->setEnabled(false);
}

void KeyCaptureField::end_capture() {
  if (_capturing) _finish(_shown_key);
}

void KeyCaptureField::cancel_capture() {
  _capturing = false;
  _update_buttons();
  setFocusPolicy(Qt::NoFocus);
}

void KeyCaptureField::refuse_capture(const QString& reason) {
  _finish(_shown_key);
  _show_note(reason);
}

QString KeyCaptureField::note() const { return _note->isHidden() ? QString() : _note->text(); }

void KeyCaptureField::set_available(bool available) {
  _available = available;
  _update_buttons();
}

void KeyCaptureField::_update_buttons() {
  _capture_btn->setEnabled(_available && !_capturing);
  if (_clear_btn) _clear_btn->setEnabled(_available && !_capturing);
}

void KeyCaptureField::_show_note(const QString& text) {
  _note->setText(text);
  _note->setVisible(!text.isEmpty());
}

void KeyCaptureField::_speak_key() {
  if (_look.spoken_capture.isEmpty()) return;
  const QString key = _shown_key && !_shown_key->isEmpty() ? *_shown_key : tr("not set");
  const QString name = tr("%1, now %2").arg(translated("KeyBindings", _look.spoken_capture), key);
  // Every change is an event for the screen reader: only real ones.
  if (_capture_btn->accessibleName() != name) _capture_btn->setAccessibleName(name);
}

void KeyCaptureField::_finish(const std::optional<QString>& key) {
  _shown_key = key;
  _prompt_shown = false;
  _show_key_label();
  _speak_key();
  const bool had_focus = hasFocus();
  _capturing = false;
  _update_buttons();
  if (had_focus && _capture_btn->isEnabled()) _capture_btn->setFocus(Qt::OtherFocusReason);
  setFocusPolicy(Qt::NoFocus);
}

bool KeyCaptureField::enabled_tick() const { return _enable_check && _enable_check->isChecked(); }

void KeyCaptureField::set_enabled_tick(bool enabled) {
  if (_enable_check) _enable_check->setChecked(enabled);
}

}  // namespace quorvik::app

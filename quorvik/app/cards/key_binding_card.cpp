#include "quorvik/app/cards/key_binding_card.h"

#include <QLabel>

#include "quorvik/app/key_capture_field.h"
#include "quorvik/app/retranslate.h"
#include "quorvik/app/theme.h"

namespace quorvik::app {

KeyBindingCard::KeyBindingCard(Binding binding, const std::optional<std::string>& initial_key,
                               bool enabled, QWidget* parent)
    : Card(binding_row(binding).header, parent, 5), _binding(binding) {
  const BindingRow& row = binding_row(binding);
  setObjectName(QString::fromLatin1(row.card_name));
  if (row.description && *row.description) {
    auto* description = new QLabel(this);
    const char* source = row.description;
    when_language_changes(description, [description, source] {
      description->setText(translated("KeyBindings", source));
    });
    description->setWordWrap(true);
    description->setObjectName(QStringLiteral("descriptionLabel"));
    description->setFont(theme::font(11));
    description->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(theme::GRAY)));
    description->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    _add_block(description, 0, 5);
  }

  _field = new KeyCaptureField(row.look, this);
  _field->set_enabled_tick(enabled);
  _field->set_key(initial_key);
  _add_block(_field, 0, 15);
}

}  // namespace quorvik::app

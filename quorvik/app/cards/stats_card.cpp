#include "quorvik/app/cards/stats_card.h"

#include "quorvik/status_text.h"

#include <QGridLayout>
#include <QLabel>
#include <cmath>
#include <cstdio>

#include "quorvik/app/retranslate.h"
#include "quorvik/app/theme.h"

namespace quorvik::app {

StatsCard::StatsCard(QWidget* parent)
    : Card(QT_TRANSLATE_NOOP("Card", "Session Statistics"), parent, 10) {
  setObjectName(QStringLiteral("statsCard"));

  auto* grid_frame = new QFrame(this);
  grid_frame->setProperty("transparent", true);
  auto* grid = new QGridLayout(grid_frame);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(0);
  grid->setVerticalSpacing(2);

  struct Column {
    QLabel** value;
    const char* name;
    const char* initial;
    const char* caption;
  };
  const Column columns[] = {
      {&_keys_value, "keysValue", "0", QT_TR_NOOP("Keys")},
      {&_clicks_value, "clicksValue", "0", QT_TR_NOOP("Clicks")},
      {&_uptime_value, "uptimeValue", "0:00", QT_TR_NOOP("Uptime")},
  };
  int col = 0;
  for (const Column& c : columns) {
    auto* value = new QLabel(QString::fromLatin1(c.initial), grid_frame);
    value->setObjectName(QString::fromLatin1(c.name));
    value->setFont(theme::font(20, true));
    value->setAlignment(Qt::AlignCenter);
    *c.value = value;
    auto* caption = new QLabel(grid_frame);
    const char* source = c.caption;
    when_language_changes(caption, [caption, source] { caption->setText(tr(source)); });
    caption->setFont(theme::font(11));
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(theme::GRAY50)));
    caption->setAlignment(Qt::AlignCenter);
    grid->addWidget(value, 0, col, Qt::AlignCenter);
    grid->addWidget(caption, 1, col, Qt::AlignCenter);
    grid->setColumnStretch(col, 1);
    ++col;
  }
  _add_block(grid_frame, 0, 15);
}

void StatsCard::update_stats(std::int64_t keypresses, std::int64_t clicks,
                             std::optional<double> uptime_seconds) {
  _keys_value->setText(QString::fromStdString(format_count(keypresses)));
  _clicks_value->setText(QString::fromStdString(format_count(clicks)));
  _uptime_value->setText(QString::fromStdString(format_duration(uptime_seconds)));
}

QString StatsCard::keys_text() const { return _keys_value->text(); }
QString StatsCard::clicks_text() const { return _clicks_value->text(); }
QString StatsCard::uptime_text() const { return _uptime_value->text(); }

}  // namespace quorvik::app

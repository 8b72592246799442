#include "quorvik/app/cards/stats_card.h"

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
  _keys_value->setText(QString::fromStdString(_format_number(keypresses)));
  _clicks_value->setText(QString::fromStdString(_format_number(clicks)));
  _uptime_value->setText(QString::fromStdString(_format_uptime(uptime_seconds)));
}

std::string StatsCard::_format_number(std::int64_t n) {
  // The unit is chosen on the whole count; printf's %.1f rounds the double
  // quotient to nearest, ties to even, on the exact binary value.
  char buf[64];
  if (n >= 1000000) {
    std::snprintf(buf, sizeof buf, "%.1fM", static_cast<double>(n) / 1000000.0);
  } else if (n >= 1000) {
    std::snprintf(buf, sizeof buf, "%.1fK", static_cast<double>(n) / 1000.0);
  } else {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(n));
  }
  return buf;
}

std::string StatsCard::_format_uptime(std::optional<double> seconds) {
  if (!seconds || !std::isfinite(*seconds) || *seconds <= 0.0) return "0:00";
  const double s = *seconds;
  const double hours = std::floor(s / 3600.0);
  const int minutes = static_cast<int>(std::floor(std::fmod(s, 3600.0) / 60.0));
  const int secs = static_cast<int>(std::floor(std::fmod(s, 60.0)));
  char buf[64];
  if (hours > 0) {
    std::snprintf(buf, sizeof buf, "%.0f:%02d:%02d", hours, minutes, secs);
  } else {
    std::snprintf(buf, sizeof buf, "%d:%02d", minutes, secs);
  }
  return buf;
}

QString StatsCard::keys_text() const { return _keys_value->text(); }
QString StatsCard::clicks_text() const { return _clicks_value->text(); }
QString StatsCard::uptime_text() const { return _uptime_value->text(); }

}  // namespace quorvik::app

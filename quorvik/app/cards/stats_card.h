#pragma once
// Session statistics: total key presses, total clicks and the running time of
// the current run.

#include <cstdint>
#include <optional>
#include <string>

#include "quorvik/app/cards/card.h"

class QLabel;

namespace quorvik::app {

class StatsCard : public Card {
  Q_OBJECT

 public:
  explicit StatsCard(QWidget* parent = nullptr);

  // Shows the three values, uptime absent while the engine does not run.
  void update_stats(std::int64_t keypresses, std::int64_t clicks,
                    std::optional<double> uptime_seconds);

  QString keys_text() const;
  QString clicks_text() const;
  QString uptime_text() const;

 private:
  QLabel* _keys_value = nullptr;    // objectName "keysValue"
  QLabel* _clicks_value = nullptr;  // objectName "clicksValue"
  QLabel* _uptime_value = nullptr;  // objectName "uptimeValue"
};

}  // namespace quorvik::app

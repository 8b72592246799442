#pragma once
// "Stop after N rounds" and "Stop after M minutes": the two limits of a run
// that ends by itself, 0 meaning never. The fields only show and report; the
// controller stores the values.

#include <QFrame>
#include <cstdint>

class QSpinBox;

namespace quorvik::app {

class RunLimitFields : public QFrame {
  Q_OBJECT

 public:
  explicit RunLimitFields(QWidget* parent = nullptr);

  // Shows the values; calls nothing. Values beyond the fields' range are
  // shown at its end.
  void set_limits(std::int64_t rounds, std::int64_t minutes);
  std::int64_t rounds() const;
  std::int64_t minutes() const;

  static constexpr int MAX_ROUNDS = 1'000'000'000;
  static constexpr int MAX_MINUTES = 100'000;

 Q_SIGNALS:
  // The user changed a field (typing, arrows, wheel), with its new value.
  void rounds_changed(qint64 rounds);
  void minutes_changed(qint64 minutes);

 private:
  // unit, spoken and description are source texts of this class's context.
  QSpinBox* _add_row(const char* unit, const char* spoken, const QString& object_name, int maximum,
                     const char* description);

  QSpinBox* _rounds = nullptr;   // objectName "stopAfterRoundsSpin"
  QSpinBox* _minutes = nullptr;  // objectName "stopAfterMinutesSpin"
};

}  // namespace quorvik::app

#pragma once
// A run that ends by itself: after the record's stop_after_rounds rounds of
// the main cycle (the engine stops its worker exactly there) or
// stop_after_minutes after the run's start, pauses included, repetition stops
// as the toggle key stops it. While such a run goes on, the status card shows
// what remains; after the stop, why it stopped. The settings card's two
// fields edit the limits of the current record.
//
// Focus hold and right-click hold repeat a single key, not the cycle: they
// have no limits.

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "quorvik/app/control_protocol.h"
#include "quorvik/spam_engine.h"

class QTimer;

namespace quorvik {
class ConfigManager;
}  // namespace quorvik

namespace quorvik::app {

class RunLimitFields;
class StatusCard;

class RunLimitWatch : public QObject {
  Q_OBJECT

 public:
  struct Deps {
    SpamEngine& engine;
    ConfigManager& store;
    StatusCard& status_card;
    RunLimitFields& fields;
    // Runs work on the UI thread; called from any thread.
    std::function<void(std::function<void()>)> post;
  };

  RunLimitWatch(Deps deps, QObject* parent);

  static constexpr int REFRESH_PERIOD_MS = 500;

  // What remains of the current run; nullopt while none runs or it has no
  // limit.
  std::optional<control::RunRemaining> remaining() const;

  // "Stopped after 500 rounds", "Stopped after 1 minute".
  static QString stopped_after_rounds_text(std::int64_t rounds);
  static QString stopped_after_minutes_text(std::int64_t minutes);
  // "Remaining: 498 rounds or 12:30".
  static QString remaining_text(const control::RunRemaining& remaining);

 Q_SIGNALS:
  // Repetition was stopped because a limit was reached; `reason` is the
  // status card's line.
  void stopped_by_limit(const QString& reason);

 private:
  void _on_state(EngineState state);
  void _on_round_limit(std::int64_t rounds);
  void _stop_with_reason(const QString& reason);
  void _on_limits_edited();
  // The status line and the minute deadline, from the current record.
  void _refresh();

  Deps _deps;
  QTimer* _refresh_timer = nullptr;
  QTimer* _deadline_timer = nullptr;
  // The start of a run of the main cycle in progress.
  std::optional<std::chrono::steady_clock::time_point> _run_start;
  QString _stop_reason;                      // why the last run ended by itself
  std::vector<Subscription> _subscriptions;  // gone first
};

}  // namespace quorvik::app

#include "quorvik/app/run_limit_watch.h"

#include <QTimer>
#include <algorithm>

#include "quorvik/app/cards/run_limit_fields.h"
#include "quorvik/app/cards/status_card.h"
#include "quorvik/config_manager.h"
#include "quorvik/logging.h"
#include "quorvik/status_text.h"

namespace quorvik::app {
namespace {

using Clock = std::chrono::steady_clock;

auto logger() { return quorvik::logging::get("quorvik.app.run_limit_watch"); }

// English picks its own singular (no English catalogue is loaded); every
// language's catalogue has the plural forms of both texts.
int count(std::int64_t n) { return static_cast<int>(std::min<std::int64_t>(n, INT32_MAX)); }

QString rounds_text(std::int64_t n) {
  return n == 1 ? RunLimitWatch::tr("%n round", nullptr, count(n))
                : RunLimitWatch::tr("%n rounds", nullptr, count(n));
}

}  // namespace

RunLimitWatch::RunLimitWatch(Deps deps, QObject* parent) : QObject(parent), _deps(std::move(deps)) {
  _refresh_timer = new QTimer(this);
  _refresh_timer->setInterval(REFRESH_PERIOD_MS);
  _refresh_timer->setTimerType(Qt::CoarseTimer);
  connect(_refresh_timer, &QTimer::timeout, this, [this] { _refresh(); });
  _deadline_timer = new QTimer(this);
  _deadline_timer->setSingleShot(true);
  _deadline_timer->setTimerType(Qt::PreciseTimer);
  connect(_deadline_timer, &QTimer::timeout, this, [this] { _refresh(); });

  auto post = _deps.post;
  _subscriptions.push_back(_deps.engine.add_state_observer(
      [this, post](EngineState state) { post([this, state] { _on_state(state); }); }));
  _subscriptions.push_back(_deps.engine.add_round_limit_observer(
      [this, post](std::int64_t rounds) { post([this, rounds] { _on_round_limit(rounds); }); }));

  connect(&_deps.fields, &RunLimitFields::rounds_changed, this, [this] { _on_limits_edited(); });
  connect(&_deps.fields, &RunLimitFields::minutes_changed, this, [this] { _on_limits_edited(); });
  // The fields show the current record, whatever changed it (a profile, a
  // capture, the fields themselves).
  _subscriptions.push_back(_deps.store.add_observer([this](const SpamConfig& config) {
    _deps.fields.set_limits(config.stop_after_rounds, config.stop_after_minutes);
    if (_run_start) _refresh();
  }));
  const SpamConfig config = _deps.store.config();
  _deps.fields.set_limits(config.stop_after_rounds, config.stop_after_minutes);
}

std::optional<control::RunRemaining> RunLimitWatch::remaining() const {
  if (!_run_start) return std::nullopt;
  const SpamConfig config = _deps.store.config();
  control::RunRemaining left;
  if (config.stop_after_rounds > 0) {
    left.rounds = std::max<std::int64_t>(0, config.stop_after_rounds - _deps.engine.run_rounds());
  }
  if (config.stop_after_minutes > 0) {
    const auto limit = std::chrono::minutes(config.stop_after_minutes);
    const auto left_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(limit - (Clock::now() - *_run_start));
    // Whole seconds, rounded up: "0" only once the time is over.
    left.seconds = std::max<std::int64_t>(0, (left_ms.count() + 999) / 1000);
  }
  if (!left.rounds && !left.seconds) return std::nullopt;
  return left;
}

QString RunLimitWatch::stopped_after_rounds_text(std::int64_t rounds) {
  return rounds == 1 ? tr("Stopped after %n round", nullptr, count(rounds))
                     : tr("Stopped after %n rounds", nullptr, count(rounds));
}

QString RunLimitWatch::stopped_after_minutes_text(std::int64_t minutes) {
  return minutes == 1 ? tr("Stopped after %n minute", nullptr, count(minutes))
                      : tr("Stopped after %n minutes", nullptr, count(minutes));
}

QString RunLimitWatch::remaining_text(const control::RunRemaining& remaining) {
  QString left;
  const QString time =
      remaining.seconds
          ? QString::fromStdString(format_duration(static_cast<double>(*remaining.seconds)))
          : QString();
  if (remaining.rounds && remaining.seconds) {
    left = tr("%1 or %2").arg(rounds_text(*remaining.rounds), time);
  } else if (remaining.rounds) {
    left = rounds_text(*remaining.rounds);
  } else {
    left = time;
  }
  return tr("Remaining: %1").arg(left);
}

void RunLimitWatch::_on_state(EngineState state) {
  if (state == EngineState::RUNNING) {
    _stop_reason.clear();
    // A single held key or button repeats no cycle: no limit applies.
    const auto mode = _deps.engine.mode();
    const bool single_key = mode && !repeats_cycle(*mode);
    if (!single_key && !_run_start) _run_start = Clock::now();
    _refresh();
    return;
  }
  if (state != EngineState::STOPPED) return;
  _run_start.reset();
  _refresh_timer->stop();
  _deadline_timer->stop();
  _deps.status_card.set_run_limit_text(_stop_reason);
}

void RunLimitWatch::_on_round_limit(std::int64_t rounds) {
  // Only the run that reached it: a new run counts its rounds afresh.
  if (!_deps.engine.is_running() || _deps.engine.run_rounds() != rounds) return;
  stop_with_reason(stopped_after_rounds_text(rounds));
}

void RunLimitWatch::stop_with_reason(const QString& reason) {
  if (!_deps.engine.is_running()) return;
  logger()->info("{}", reason.toStdString());
  _stop_reason = reason;
  _deps.engine.stop();
  // The state change reaches _on_state later; the card says why at once.
  _deps.status_card.set_run_limit_text(reason);
  Q_EMIT stopped_by_limit(reason);
}

void RunLimitWatch::_on_limits_edited() {
  SpamConfig config = _deps.store.config();
  config.stop_after_rounds = _deps.fields.rounds();
  config.stop_after_minutes = _deps.fields.minutes();
  _deps.store.replace_config(config);
  // A running cycle counts with the new limits from its next round.
  if (_deps.engine.is_running()) _deps.engine.update_config(config);
}

void RunLimitWatch::_refresh() {
  const std::optional<control::RunRemaining> left = remaining();
  if (left && left->seconds && *left->seconds == 0) {
    stop_with_reason(stopped_after_minutes_text(_deps.store.config().stop_after_minutes));
    return;
  }
  _deps.status_card.set_run_limit_text(left ? remaining_text(*left) : _stop_reason);
  if (!left) {
    _refresh_timer->stop();
    _deadline_timer->stop();
    return;
  }
  if (!_refresh_timer->isActive()) _refresh_timer->start();
  if (left->seconds && _run_start) {
    const auto deadline =
        *_run_start + std::chrono::minutes(_deps.store.config().stop_after_minutes);
    const auto wait =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    _deadline_timer->start(
        static_cast<int>(std::clamp<std::int64_t>(wait.count(), 0, 24 * 3600 * 1000)));
  } else {
    _deadline_timer->stop();
  }
}

}  // namespace quorvik::app

#include "quorvik/app/mouse_move_watch.h"

#include <QTimer>
#include <utility>

#include "quorvik/app/cards/mouse_move_stop_field.h"
#include "quorvik/config_manager.h"

namespace quorvik::app {

MouseMoveWatch::MouseMoveWatch(Deps deps, QObject* parent)
    : QObject(parent), _deps(std::move(deps)) {
  _timer = new QTimer(this);
  _timer->setInterval(POLL_MS);
  _timer->setTimerType(Qt::PreciseTimer);
  connect(_timer, &QTimer::timeout, this, [this] { _poll(); });
  auto post = _deps.post;
  _state_subscription = _deps.engine.add_state_observer(
      [this, post](EngineState state) { post([this, state] { _on_state(state); }); });

  // The field shows the current record, whatever changed it.
  connect(&_deps.field, &MouseMoveStopField::distance_changed, this, [this](qint64 px) {
    SpamConfig config = _deps.store.config();
    config.stop_on_mouse_move_px = px;
    _deps.store.replace_config(config);
    // A run going on watches with the new distance at once.
    if (_deps.engine.is_running()) _on_state(EngineState::RUNNING);
  });
  _store_subscription = _deps.store.add_observer(
      [this](const SpamConfig& config) { _deps.field.set_distance(config.stop_on_mouse_move_px); });
  _deps.field.set_distance(_deps.store.config().stop_on_mouse_move_px);
}

QString MouseMoveWatch::stopped_text() { return tr("Stopped: you moved the mouse"); }

bool MouseMoveWatch::is_watching() const { return _timer->isActive(); }

void MouseMoveWatch::_on_state(EngineState state) {
  if (state == EngineState::RUNNING && _deps.engine.is_running()) {
    const auto distance = _deps.store.config().stop_on_mouse_move_px;
    if (!_deps.tracker || distance <= 0) {
      _timer->stop();
      return;
    }
    // From where the pointer is now; our own moves since the start are
    // where we put it, so they do not count either way.
    _deps.tracker->begin_run(static_cast<double>(distance));
    _timer->start();
    return;
  }
  if (state == EngineState::STOPPED) _timer->stop();
}

void MouseMoveWatch::_poll() {
  if (!_deps.engine.is_running()) {
    _timer->stop();
    return;
  }
  if (!_deps.tracker->player_took_mouse()) return;
  _timer->stop();
  _deps.stop(stopped_text());
}

}  // namespace quorvik::app

#include "quorvik/app/recording_session.h"

#include <utility>

#include "quorvik/click_point.h"
#include "quorvik/hotkey_manager.h"
#include "quorvik/logging.h"
#include "quorvik/pause_detector.h"
#include "quorvik/spam_engine.h"

namespace quorvik::app {
namespace {

auto logger() { return logging::get("quorvik.recording"); }

}  // namespace

RecordingSession::RecordingSession(RecordingSessionDeps deps, QObject* parent)
    : QObject(parent), _deps(std::move(deps)) {
  _store_subscription =
      _deps.store.add_observer([this](const SpamConfig& config) { _on_store_change(config); });
}

RecordingSession::~RecordingSession() {
  _input.reset();
  _store_subscription.reset();
}

std::optional<std::string> RecordingSession::start() {
  if (is_recording()) return std::nullopt;
  const std::string unavailable =
      _deps.listening_unavailable ? _deps.listening_unavailable() : std::string();
  if (!unavailable.empty()) {
    logger()->warn("A recording cannot start: {}", unavailable);
    return unavailable;
  }
  // Nothing of a run stays held while the player records.
  if (_deps.engine.is_running()) _deps.engine.stop();
  _recorder.emplace(_deps.hotkeys.answered_keys());
  const unsigned generation = ++_generation;
  _input = _deps.hotkeys.on_input([this, generation, post = _deps.post](const InputEvent& event) {
    post([this, generation, event] {
      if (generation == _generation) _on_input(event);
    });
  });
  logger()->info("Recording started");
  Q_EMIT started();
  Q_EMIT state_changed();
  return std::nullopt;
}

void RecordingSession::_on_input(const InputEvent& event) {
  if (!_recorder) return;
  Recorder::Context context;
  context.counts = !(_deps.is_own_window_input && _deps.is_own_window_input(event)) &&
                   _deps.detector.is_game_in_front();
  if (event.key.is_mouse() && event.pressed && event.pointer && _deps.pointer) {
    if (const auto area = _deps.pointer->focused_client_area()) {
      context.at = fractions_in_area(*area, *event.pointer);
    }
  }
  const Recorder::Outcome outcome = _recorder->feed(event, context);
  if (outcome == Recorder::Outcome::cancel) {
    cancel();
  } else if (outcome == Recorder::Outcome::recorded) {
    Q_EMIT state_changed();
  }
}

void RecordingSession::_end() {
  _input.reset();
  ++_generation;
  _recorder.reset();
}

bool RecordingSession::finish(std::optional<std::uint32_t> own_click) {
  if (!_recorder) return false;
  if (own_click) _recorder->forget_clicks_at(*own_click);
  const std::vector<KeySlot> slots = _recorder->slots();
  _end();
  if (slots.empty()) {
    logger()->info("Recording ended without a press: the slots stay as they were");
  } else {
    const SpamConfig before = _deps.store.config();
    SpamConfig config = before;
    config.key_slots = slots;
    config.spam_spacebar = false;
    config.spam_left_click = false;
    config.spam_right_click = false;
    _write(config);
    _undo = Undo{before.key_slots,        before.spam_spacebar, before.spam_left_click,
                 before.spam_right_click, _deps.store.config(), _deps.store.active_profile()};
    logger()->info("Recording kept: {} slots", slots.size());
  }
  Q_EMIT ended(true);
  Q_EMIT state_changed();
  return true;
}

bool RecordingSession::cancel() {
  if (!_recorder) return false;
  _end();
  logger()->info("Recording thrown away");
  Q_EMIT ended(false);
  Q_EMIT state_changed();
  return true;
}

bool RecordingSession::undo() {
  if (!_undo || is_recording()) return false;
  const Undo undo = std::move(*_undo);
  _undo.reset();
  SpamConfig config = _deps.store.config();
  config.key_slots = undo.key_slots;
  config.spam_spacebar = undo.spacebar;
  config.spam_left_click = undo.left_click;
  config.spam_right_click = undo.right_click;
  _write(config);
  logger()->info("Recording undone");
  Q_EMIT state_changed();
  return true;
}

void RecordingSession::_write(const SpamConfig& config) {
  _writing = true;
  _deps.store.replace_config(config);
  _writing = false;
}

void RecordingSession::_on_store_change(const SpamConfig& config) {
  // A change that leaves the record as the recording wrote it (the cards
  // sending what they show) keeps the undo; any other ends it.
  if (_writing || !_undo) return;
  if (config == _undo->written && _deps.store.active_profile() == _undo->profile) return;
  _undo.reset();
  Q_EMIT state_changed();
}

}  // namespace quorvik::app

#include "quorvik/engine_worker.h"

#include <algorithm>
#include <iterator>

#include "quorvik/logging.h"

namespace quorvik::engine_detail {
namespace {

using logging::current_error;

std::shared_ptr<spdlog::logger> logger() {
  static const auto LOG = logging::get("quorvik.spam_engine");
  return LOG;
}

// Every loop is the same skeleton of rounds: the pause gate (while the
// detector holds repetition, it asks again every PAUSE_POLL), the round's
// record, the round's actions, and the round's tally added to the counters in
// one step when the round reached its end.
struct Tally {
  std::int64_t keys = 0;
  std::int64_t clicks = 0;
  bool nothing_to_do = false;  // rest before the next round
};

// Counted: the tally goes to the counters. Abandoned: nothing of the round
// counts and the next one follows. Stopped: the worker ends, nothing counted.
enum class RoundEnd { counted, abandoned, stopped };

// How long a press holds: a set length, or (empty) a humanized hold time
// drawn once the press went out. A humanized hold moves the deadline chain
// on; a set length lies inside the interval.
struct Hold {
  std::optional<std::chrono::nanoseconds> length;
  bool moves_chain = false;
};

// One run's worker: its loops, its presses and its announcements.
class Worker {
 public:
  explicit Worker(Run& run) : _run(run), _shared(*run.shared), _synth(*run.shared->synthesizer) {}

  void run_rounds();

 private:
  // One round of the run's loop, given the round's record and the focus key
  // (or null); it adds what it did to the tally.
  RoundEnd _round(const SpamConfig& config, const CapturedKey* focus_key, Tally& tally);
  // The main cycle: the slots, Space, the left and the right click, each
  // checked for a pause before it goes.
  RoundEnd _cycle_round(const SpamConfig& config, Tally& tally);
  // Focus hold: the held key or button, once, then the global delay.
  RoundEnd _focus_round(const SpamConfig& config, const CapturedKey* focus_key, Tally& tally);
  // Right-click hold: a right click, then the global delay.
  RoundEnd _right_click_round(const SpamConfig& config, Tally& tally);

  void _count_round(const Tally& tally);
  // Counts a completed round of the main cycle; true (and the observers told)
  // when it is the last one the record allows.
  bool _round_limit_reached(const SpamConfig& config);
  bool _pause_gate();
  bool _check_pause_and_skip();
  void _set_pause(std::optional<PauseCause> cause);
  // The wait after an action with that base: fixed, or humanized.
  bool _wait_after(const SpamConfig& config, double base_ms);

  template <typename F>
  bool _guarded(F&& call);
  // In a handler: reports the exception being handled (once per run).
  void _input_failed();

  // The press operations. `interval_ms` is the base of the delay that
  // follows the press: a set press length never holds past it.
  // A slot's key text: its chord, or nothing when the text names no key.
  bool _try_press_slot(const std::string& text, const SpamConfig& config, double interval_ms);
  // A slot's chord: the modifiers not already down, the key with its hold,
  // then the modifiers up in reverse order.
  bool _try_press_chord(const KeyChord& chord, const SpamConfig& config, double interval_ms);
  // One keyboard key, held as the record says: a humanized hold, the press
  // length, or a tap.
  bool _try_press_key(const KeyIdentity& key, const SpamConfig& config, double interval_ms);
  bool _try_click(const MouseButton& button, const SpamConfig& config, double interval_ms);
  // Down, the hold, up; the key is in the ledger in between, so that a stop
  // or the engine's end releases it.
  bool _try_press_hold_release(const KeyIdentity& key, const Hold& hold);
  // The hold itself, counted from the moment the press reached the system.
  void _hold(const Hold& hold);
  // How long a press holds its key or button with humanized timing off: the
  // record's press length, at most the interval; zero means a plain tap.
  static std::chrono::nanoseconds _press_length(const SpamConfig& config, double interval_ms);

  Run& _run;
  Shared& _shared;
  InputSynthesizer& _synth;
};

constexpr const char* thread_name(RunMode mode) {
  switch (mode) {
    case RunMode::cycle:
    case RunMode::hold:
      return "SpamEngineWorker";
    case RunMode::focus_hold:
      return "SpamEngineFocusWorker";
    case RunMode::right_click_hold:
      return "SpamEngineRightClickWorker";
  }
  return "SpamEngineWorker";
}

// ---------------------------------------------------------------------------
// Announcements

void Worker::_set_pause(std::optional<PauseCause> cause) {
  {
    std::lock_guard lock(_shared.lock);
    // A worker of an earlier run, or one that is being stopped, has no say:
    // the stop itself ends the pause. A new cause while paused is news too:
    // the window says why it waits.
    if (_shared.run_id != _run.id || _shared.state != EngineState::RUNNING) return;
    if (_shared.pause == cause) return;
    _shared.pause = cause;
    if (_shared.closed) return;
  }
  _shared.pause_observers.notify(cause);
}

bool Worker::_round_limit_reached(const SpamConfig& config) {
  std::int64_t rounds = 0;
  bool closed = false;
  {
    std::lock_guard lock(_shared.lock);
    if (_shared.run_id != _run.id) return false;
    rounds = ++_shared.run_rounds;
    if (config.stop_after_rounds <= 0 || rounds < config.stop_after_rounds) return false;
    closed = _shared.closed;
  }
  if (!closed) _shared.round_limit_observers.notify(rounds);
  return true;
}

// The synthesiser promises not to throw; a backend that does anyway counts
// as a failed call rather than ending the worker, and the user hears of it.
template <typename F>
bool Worker::_guarded(F&& call) {
  try {
    return call();
  } catch (...) {
    _input_failed();
    return false;
  }
}

void Worker::_input_failed() {
  const std::string what = current_error();
  if (_run.input_error_reported) return;
  _run.input_error_reported = true;
  report_error(_shared, "Sending input failed: " + what);
}

// ---------------------------------------------------------------------------
// The pause

bool Worker::_check_pause_and_skip() {
  std::shared_ptr<PauseCheck> detector;
  {
    std::lock_guard lock(_shared.lock);
    detector = _shared.pause_detector;
  }
  if (!detector) return false;
  std::optional<PauseCause> cause;
  try {
    cause = detector->check();
  } catch (...) {
    // A detector that cannot tell does not hold the user up; the user hears
    // once per run that the pause does not work.
    const std::string what = current_error();
    if (!_run.detector_error_reported) {
      _run.detector_error_reported = true;
      report_error(_shared, "The pause check failed, so repetition does not pause: " + what);
    }
    return false;
  }
  if (!cause) return false;
  _set_pause(cause);
  _run.chain.break_chain();
  return true;
}

bool Worker::_pause_gate() {
  if (!_check_pause_and_skip()) return false;
  _run.chain.rest(SpamEngine::PAUSE_POLL);
  return true;
}

// ---------------------------------------------------------------------------
// Presses

std::chrono::nanoseconds Worker::_press_length(const SpamConfig& config, double interval_ms) {
  // Humanized timing draws its own holds; a set length applies without it.
  if (config.humanize_timing) return std::chrono::nanoseconds::zero();
  // The release comes at the latest when the next press is due, so a length
  // at or over the delay holds for the whole interval, and a delay of zero
  // keeps the plain tap.
  return std::min(wait_duration_ms(static_cast<double>(config.press_length_ms)),
                  wait_duration_ms(interval_ms));
}

bool Worker::_try_click(const MouseButton& button, const SpamConfig& config, double interval_ms) {
  const auto length = _press_length(config, interval_ms);
  if (length > std::chrono::nanoseconds::zero()) {
    return _try_press_hold_release(KeyIdentity::mouse(button), Hold{length, false});
  }
  const bool clicked = _guarded([&] { return _synth.click(button); });
  _run.chain.anchor(_run.chain.now());
  _run.chain.note_release(std::chrono::nanoseconds::zero());
  return clicked;
}

bool Worker::_try_press_key(const KeyIdentity& key, const SpamConfig& config, double interval_ms) {
  if (config.humanize_timing) return _try_press_hold_release(key, Hold{std::nullopt, true});
  if (const auto length = _press_length(config, interval_ms);
      length > std::chrono::nanoseconds::zero()) {
    return _try_press_hold_release(key, Hold{length, false});
  }
  // No hold: both halves in one call, which the backend may send at once.
  InputSynthesizer::TapResult tap;
  try {
    tap = _synth.tap(key);
  } catch (...) {
    // As in _guarded: a failed call, reported once per run. Whether the
    // press went out is unknown, so the key counts as down.
    _input_failed();
    tap.pressed = true;
  }
  _run.chain.anchor(_run.chain.now());
  _run.chain.note_release(std::chrono::nanoseconds::zero());
  // Retried once at stop, and at the end.
  if (tap.pressed && !tap.released) _shared.held.tap_release_failed(key);
  return tap.pressed && tap.released;
}

void Worker::_hold(const Hold& hold) {
  // Counted from when the press reached the system, not from when it was
  // sent: a display server that is slow to take it must not shorten the
  // hold the game sees. A failed sync (the display is gone) counts from now;
  // the release that follows fails and is dealt with as every failed release.
  _guarded([&] { return _synth.sync(); });
  const auto arrival = _run.chain.now();
  const auto length = hold.length ? *hold.length : wait_duration_ms(_run.timing.key_hold_ms());
  _run.chain.hold_from(arrival, length, hold.moves_chain);
}

bool Worker::_try_press_hold_release(const KeyIdentity& key, const Hold& hold) {
  if (!_guarded([&] { return _synth.press(key); })) return false;
  const auto entry = _shared.held.pressed(key);
  // A stop cuts the hold short (every hold is a wait on the stop signal);
  // the release follows at once either way.
  _hold(hold);
  const bool released = _guarded([&] { return _synth.release(key); });
  _run.chain.note_release(hold.moves_chain || !hold.length ? std::chrono::nanoseconds::zero()
                                                           : *hold.length);
  _shared.held.released(entry, released);
  return released;
}

bool Worker::_try_press_slot(const std::string& text, const SpamConfig& config,
                             double interval_ms) {
  // A text that names no key (several characters, an unknown modifier) is
  // not pressable.
  const std::optional<KeyChord> chord = parse_key_chord(text);
  if (!chord) return false;
  return _try_press_chord(*chord, config, interval_ms);
}

bool Worker::_try_press_chord(const KeyChord& chord, const SpamConfig& config, double interval_ms) {
  // The modifiers go down first, in order, and come up last, in reverse. A
  // modifier the user already holds is left alone both ways; a stop before
  // the key goes down presses nothing more and lifts what is down.
  std::vector<std::pair<KeyIdentity, HeldKeyLedger::Entry>> pressed;
  bool ok = true;
  for (const KeyIdentity& modifier : chord.modifiers) {
    if (_run.stop->is_set()) {
      ok = false;
      break;
    }
    if (_guarded([&] { return _synth.key_is_down(modifier); })) continue;
    if (!_guarded([&] { return _synth.press(modifier); })) {
      ok = false;
      break;
    }
    pressed.emplace_back(modifier, _shared.held.pressed(modifier));
  }
  if (ok && !pressed.empty() && _run.stop->is_set()) ok = false;
  if (ok) ok = _try_press_key(chord.key, config, interval_ms);
  for (auto it = pressed.rbegin(); it != pressed.rend(); ++it) {
    const bool released = _guarded([&] { return _synth.release(it->first); });
    _shared.held.released(it->second, released);
    ok = ok && released;
  }
  if (!pressed.empty()) _run.chain.note_later_release();
  return ok;
}

// ---------------------------------------------------------------------------
// Rounds

void Worker::run_rounds() {
  while (!_run.stop->is_set()) {
    if (_pause_gate()) continue;
    _set_pause(std::nullopt);

    // The record (and focus key) of this round: changes count from the next.
    std::shared_ptr<const SpamConfig> record;
    std::shared_ptr<const CapturedKey> focus_key;
    {
      std::lock_guard lock(_shared.lock);
      if (_shared.state != EngineState::RUNNING) return;
      record = _shared.config;
      focus_key = _shared.focus_key;
    }

    Tally tally;
    switch (_round(*record, focus_key.get(), tally)) {
      case RoundEnd::stopped:
        return;
      case RoundEnd::abandoned:
        continue;
      case RoundEnd::counted:
        break;
    }
    _count_round(tally);
    if (repeats_cycle(_run.mode) && _round_limit_reached(*record)) return;
    // A round with nothing in it would otherwise spin a core.
    if (tally.nothing_to_do) _run.chain.rest(_shared.empty_cycle_rest);
  }
}

RoundEnd Worker::_round(const SpamConfig& config, const CapturedKey* focus_key, Tally& tally) {
  switch (_run.mode) {
    case RunMode::cycle:
    case RunMode::hold:
      return _cycle_round(config, tally);
    case RunMode::focus_hold:
      return _focus_round(config, focus_key, tally);
    case RunMode::right_click_hold:
      return _right_click_round(config, tally);
  }
  return RoundEnd::stopped;
}

void Worker::_count_round(const Tally& tally) {
  std::lock_guard lock(_shared.lock);
  _shared.stats.total_keypresses += tally.keys;
  _shared.stats.total_clicks += tally.clicks;
  _shared.stats.cycles_completed += 1;
}

bool Worker::_wait_after(const SpamConfig& config, double base_ms) {
  const double ms = _run.timing.delay_ms(base_ms, config.humanize_timing, config.timing_variance);
  return _run.chain.wait_step(wait_duration_ms(ms));
}

RoundEnd Worker::_cycle_round(const SpamConfig& config, Tally& tally) {
  static const KeyIdentity SPACE = KeyIdentity::special("space");
  StopSignal& stop = *_run.stop;

  for (const KeySlot& slot : config.key_slots) {
    if (stop.is_set()) return RoundEnd::stopped;
    // A pause found among the slots skips the rest of them only.
    if (_check_pause_and_skip()) break;
    const double base = static_cast<double>(slot.delay_ms ? *slot.delay_ms : config.delay_ms);
    if (_try_press_slot(slot.key, config, base)) ++tally.keys;
    if (_wait_after(config, base)) return RoundEnd::stopped;
  }

  // Space, left click, right click: each with its own pause check. A pause
  // found here abandons the round; a stop found before the action lets the
  // round count what it did.
  struct Action {
    bool enabled = false;
    std::optional<MouseButton> button;  // none: Space
  };
  const Action actions[] = {
      {config.spam_spacebar, std::nullopt},
      {config.spam_left_click, MouseButton::left()},
      {config.spam_right_click, MouseButton::right()},
  };
  const auto global_base = static_cast<double>(config.delay_ms);
  for (const Action& action : actions) {
    if (!action.enabled || stop.is_set()) continue;
    if (_check_pause_and_skip()) return RoundEnd::abandoned;
    if (action.button) {
      if (_try_click(*action.button, config, global_base)) ++tally.clicks;
    } else if (_try_press_key(SPACE, config, global_base)) {
      ++tally.keys;
    }
    if (_wait_after(config, global_base)) return RoundEnd::stopped;
  }

  tally.nothing_to_do = config.key_slots.empty() && !config.spam_spacebar &&
                        !config.spam_left_click && !config.spam_right_click;
  return RoundEnd::counted;
}

RoundEnd Worker::_focus_round(const SpamConfig& config, const CapturedKey* focus_key,
                              Tally& tally) {
  if (focus_key == nullptr) return RoundEnd::stopped;  // the focus hold was released
  if (_run.stop->is_set()) return RoundEnd::stopped;
  // The round's pause gate was its one question to the detector.
  const auto base = static_cast<double>(config.delay_ms);
  if (focus_key->key.is_mouse()) {
    if (_try_click(focus_key->key.button(), config, base)) ++tally.clicks;
  } else if (_try_press_key(focus_key->key, config, base)) {
    ++tally.keys;
  }
  if (_wait_after(config, base)) return RoundEnd::stopped;
  return RoundEnd::counted;
}

RoundEnd Worker::_right_click_round(const SpamConfig& config, Tally& tally) {
  if (_run.stop->is_set()) return RoundEnd::stopped;
  // The round's pause gate was its one question to the detector.
  const auto base = static_cast<double>(config.delay_ms);
  if (_try_click(MouseButton::right(), config, base)) ++tally.clicks;
  if (_wait_after(config, base)) return RoundEnd::stopped;
  return RoundEnd::counted;
}

}  // namespace

void run_worker(Run& run) {
  if (run.shared->on_worker_start) {
    try {
      run.shared->on_worker_start(thread_name(run.mode));
    } catch (...) {
      // Naming and tuning the thread is a nicety: the run goes on without it.
      logger()->warn("Setting up the worker thread failed: {}", current_error());
    }
  }
  try {
    Worker(run).run_rounds();
  } catch (...) {
    // Out of memory or the like: the worker ends, the state stays until stop.
    report_error(*run.shared, "Repetition stopped after an error: " + current_error());
  }
}

void report_error(Shared& shared, const std::string& message) {
  logger()->error("{}", message);
  {
    std::lock_guard lock(shared.lock);
    if (shared.closed) return;
  }
  shared.error_observers.notify(message);
}

bool release_guarded(InputSynthesizer& synthesizer, const KeyIdentity& key) {
  try {
    return synthesizer.release(key);
  } catch (...) {
    logger()->error("Releasing a key failed: {}", current_error());
    return false;
  }
}

}  // namespace quorvik::engine_detail

#include "quorvik/spam_engine.h"

#include <algorithm>
#include <mutex>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "quorvik/timing.h"

namespace quorvik {

namespace {

constexpr const char* MAIN_WORKER_NAME = "SpamEngineWorker";
constexpr const char* FOCUS_WORKER_NAME = "SpamEngineFocusWorker";
constexpr const char* RIGHT_CLICK_WORKER_NAME = "SpamEngineRightClickWorker";

double wall_clock_seconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Spreads consecutive run numbers over the whole seed space.
std::uint64_t splitmix64(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// The synthesiser promises not to throw; a backend that does anyway counts
// as a failed call rather than ending the worker.
template <typename F>
bool guarded(F&& call) {
  try {
    return call();
  } catch (...) {
    return false;
  }
}

}  // namespace

const char* to_string(EngineState state) {
  switch (state) {
    case EngineState::STOPPED:
      return "STOPPED";
    case EngineState::RUNNING:
      return "RUNNING";
    case EngineState::STOPPING:
      return "STOPPING";
  }
  return "STOPPED";
}

// A key the engine has pressed and not yet released successfully.
struct HeldKey {
  std::uint64_t id;
  KeyIdentity key;
  bool release_failed;
};

struct SpamEngine::Shared {
  // Set at construction, read without the lock.
  std::shared_ptr<InputSynthesizer> synthesizer;
  std::function<void(std::string_view)> on_worker_start;
  std::chrono::nanoseconds empty_cycle_rest{};

  mutable std::mutex lock;
  EngineState state = EngineState::STOPPED;
  std::shared_ptr<const SpamConfig> config = std::make_shared<const SpamConfig>();
  EngineStats stats;
  std::shared_ptr<PauseCheck> pause_detector;
  bool is_paused = false;
  bool hold_mode = false;
  bool focus_mode = false;
  std::shared_ptr<const CapturedKey> focus_key;
  bool right_click_hold_mode = false;
  std::vector<std::pair<ObserverId, StateObserver>> state_observers;
  std::vector<PauseObserver> pause_observers;
  ObserverId next_observer_id = 1;
  // The engine is gone: a worker left behind calls no observer any more.
  bool closed = false;

  // Keys down, under a lock of their own: taken around every press, it
  // stays out of the way of the control operations.
  std::mutex held_lock;
  std::vector<HeldKey> held_keys;
  std::uint64_t next_held_id = 1;
};

struct SpamEngine::Run {
  std::shared_ptr<Shared> shared;
  std::shared_ptr<StopSignal> stop;
  TimingModel timing;

  // True when the wait ended because of a stop.
  bool wait_ms(double ms) { return wait_on(*stop, wait_duration_ms(ms)); }
  bool wait(std::chrono::nanoseconds d) { return wait_on(*stop, d); }
};

struct SpamEngine::Worker {
  std::thread thread;
  // Set by the worker as its very last step, so that joins can be bounded.
  std::shared_ptr<CondVarStopSignal> done = std::make_shared<CondVarStopSignal>();
};

// ---------------------------------------------------------------------------
// Construction and destruction

SpamEngine::SpamEngine(std::shared_ptr<InputSynthesizer> synthesizer,
                       std::shared_ptr<PauseCheck> pause_detector, SpamEngineOptions options)
    : _shared(std::make_shared<Shared>()),
      _stop_signal_factory(std::move(options.stop_signal_factory)) {
  if (!synthesizer) throw std::invalid_argument("SpamEngine needs an input synthesiser");
  _shared->synthesizer = std::move(synthesizer);
  _shared->pause_detector = std::move(pause_detector);
  _shared->on_worker_start = std::move(options.on_worker_start);
  _shared->empty_cycle_rest = options.empty_cycle_rest;
  if (!_stop_signal_factory) _stop_signal_factory = make_condvar_stop_signal;
  _next_seed = options.seed
                   ? *options.seed
                   : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
}

SpamEngine::~SpamEngine() {
  {
    std::lock_guard lock(_shared->lock);
    _shared->closed = true;
    _shared->state_observers.clear();
    _shared->pause_observers.clear();
  }
  _stop(/*notify=*/false);
  if (_worker_thread && _worker_thread->thread.joinable()) _join_worker(STOP_JOIN_BOUND);

  // Last chance for anything still down: a release that failed twice, or a
  // key of a worker that had to be left behind.
  std::vector<HeldKey> held;
  {
    std::lock_guard lock(_shared->held_lock);
    held.swap(_shared->held_keys);
  }
  for (const HeldKey& h : held) {
    guarded([&] { return _shared->synthesizer->release(h.key); });
  }
}

// ---------------------------------------------------------------------------
// Accessors

EngineState SpamEngine::state() const {
  std::lock_guard lock(_shared->lock);
  return _shared->state;
}

bool SpamEngine::is_running() const { return state() == EngineState::RUNNING; }

bool SpamEngine::is_paused() const {
  std::lock_guard lock(_shared->lock);
  return _shared->is_paused;
}

EngineStats SpamEngine::stats() const {
  std::lock_guard lock(_shared->lock);
  return _shared->stats;
}

bool SpamEngine::is_hold_mode() const {
  std::lock_guard lock(_shared->lock);
  return _shared->hold_mode;
}

bool SpamEngine::is_focus_mode() const {
  std::lock_guard lock(_shared->lock);
  return _shared->focus_mode;
}

std::optional<CapturedKey> SpamEngine::focus_key() const {
  std::lock_guard lock(_shared->lock);
  if (!_shared->focus_key) return std::nullopt;
  return *_shared->focus_key;
}

bool SpamEngine::is_right_click_hold_mode() const {
  std::lock_guard lock(_shared->lock);
  return _shared->right_click_hold_mode;
}

// ---------------------------------------------------------------------------
// Observers

SpamEngine::ObserverId SpamEngine::add_state_observer(StateObserver observer) {
  std::lock_guard lock(_shared->lock);
  const ObserverId id = _shared->next_observer_id++;
  _shared->state_observers.emplace_back(id, std::move(observer));
  return id;
}

void SpamEngine::remove_state_observer(ObserverId id) {
  std::lock_guard lock(_shared->lock);
  auto& list = _shared->state_observers;
  auto it = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e.first == id; });
  if (it != list.end()) list.erase(it);
}

void SpamEngine::add_pause_observer(PauseObserver observer) {
  std::lock_guard lock(_shared->lock);
  _shared->pause_observers.push_back(std::move(observer));
}

void SpamEngine::_notify_state_change(EngineState state) {
  std::vector<std::pair<ObserverId, StateObserver>> observers;
  {
    std::lock_guard lock(_shared->lock);
    observers = _shared->state_observers;
  }
  for (auto& [id, observer] : observers) {
    try {
      if (observer) observer(state);
    } catch (...) {
      // An observer's failure is its own; the others still hear the change.
    }
  }
}

void SpamEngine::_set_paused(Shared& shared, bool paused, const std::string& reason) {
  std::vector<PauseObserver> observers;
  {
    std::lock_guard lock(shared.lock);
    if (shared.is_paused == paused) return;
    shared.is_paused = paused;
    if (shared.closed) return;
    observers = shared.pause_observers;
  }
  for (auto& observer : observers) {
    try {
      if (observer) observer(paused, reason);
    } catch (...) {
    }
  }
}

// ---------------------------------------------------------------------------
// Control

void SpamEngine::set_pause_detector(std::shared_ptr<PauseCheck> pause_detector) {
  std::lock_guard lock(_shared->lock);
  _shared->pause_detector = std::move(pause_detector);
}

void SpamEngine::update_config(const SpamConfig& config) {
  auto record = std::make_shared<const SpamConfig>(config);
  std::lock_guard lock(_shared->lock);
  _shared->config = std::move(record);
}

void SpamEngine::reset_stats() {
  std::lock_guard lock(_shared->lock);
  _shared->stats = EngineStats{};
}

bool SpamEngine::start(std::optional<SpamConfig> config) {
  return _start_worker(Loop::main, [&](Shared& shared) {
    if (shared.state == EngineState::RUNNING) return false;
    if (config) shared.config = std::make_shared<const SpamConfig>(std::move(*config));
    return true;
  });
}

bool SpamEngine::stop() { return _stop(/*notify=*/true); }

EngineState SpamEngine::toggle(std::optional<SpamConfig> config) {
  if (is_running()) {
    stop();
  } else {
    {
      std::lock_guard lock(_shared->lock);
      _shared->hold_mode = false;
    }
    start(std::move(config));
  }
  return state();
}

bool SpamEngine::start_hold(std::optional<SpamConfig> config) {
  {
    std::lock_guard lock(_shared->lock);
    _shared->hold_mode = true;
  }
  return start(std::move(config));
}

bool SpamEngine::stop_hold() {
  {
    std::lock_guard lock(_shared->lock);
    if (!_shared->hold_mode) return false;
    _shared->hold_mode = false;
  }
  return stop();
}

bool SpamEngine::start_focus_hold(const CapturedKey& key, std::optional<SpamConfig> config) {
  return _start_worker(Loop::focus, [&](Shared& shared) {
    if (shared.state == EngineState::RUNNING) return false;
    shared.focus_mode = true;
    shared.focus_key = std::make_shared<const CapturedKey>(key);
    if (config) shared.config = std::make_shared<const SpamConfig>(std::move(*config));
    return true;
  });
}

bool SpamEngine::stop_focus_hold() {
  {
    std::lock_guard lock(_shared->lock);
    if (!_shared->focus_mode) return false;
    _shared->focus_mode = false;
    _shared->focus_key.reset();
  }
  return stop();
}

bool SpamEngine::start_right_click_hold(std::optional<SpamConfig> config) {
  return _start_worker(Loop::right_click, [&](Shared& shared) {
    if (shared.state == EngineState::RUNNING) return false;
    shared.right_click_hold_mode = true;
    if (config) shared.config = std::make_shared<const SpamConfig>(std::move(*config));
    return true;
  });
}

bool SpamEngine::stop_right_click_hold() {
  {
    std::lock_guard lock(_shared->lock);
    if (!_shared->right_click_hold_mode) return false;
    _shared->right_click_hold_mode = false;
  }
  return stop();
}

bool SpamEngine::_start_worker(Loop loop, const std::function<bool(Shared&)>& prepare_locked) {
  // A fresh signal per run: the previous worker keeps its own, already set.
  std::shared_ptr<StopSignal> stop_signal = _stop_signal_factory();
  if (!stop_signal) stop_signal = make_condvar_stop_signal();
  {
    std::lock_guard lock(_shared->lock);
    if (!prepare_locked(*_shared)) return false;
    _shared->state = EngineState::RUNNING;
    _shared->stats.session_start_time = wall_clock_seconds();
  }
  _stop_event = stop_signal;

  _join_worker(START_JOIN_BOUND);

  auto worker = std::make_unique<Worker>();
  Run run{_shared, stop_signal, TimingModel(splitmix64(_next_seed++))};
  try {
    worker->thread = std::thread([run = std::move(run), loop, done = worker->done]() mutable {
      _run_worker(run, loop);
      done->set();
    });
  } catch (...) {
    std::lock_guard lock(_shared->lock);
    _shared->state = EngineState::STOPPED;
    throw;
  }
  _worker_thread = std::move(worker);

  _notify_state_change(EngineState::RUNNING);
  return true;
}

bool SpamEngine::_stop(bool notify) {
  {
    std::lock_guard lock(_shared->lock);
    if (_shared->state == EngineState::STOPPED) return false;
    _shared->state = EngineState::STOPPING;
  }
  if (_stop_event) _stop_event->set();
  _join_worker(STOP_JOIN_BOUND);
  _retry_failed_releases();
  {
    std::lock_guard lock(_shared->lock);
    _shared->state = EngineState::STOPPED;
  }
  if (notify) _notify_state_change(EngineState::STOPPED);
  return true;
}

bool SpamEngine::_join_worker(std::chrono::milliseconds bound) {
  if (!_worker_thread) return true;
  Worker& w = *_worker_thread;
  // A worker left behind by an earlier stop is still waited for, within the bound.
  if (!w.thread.joinable()) return wait_on(*w.done, bound);
  if (wait_on(*w.done, bound)) {
    w.thread.join();  // the worker has finished its loop; this returns at once
    return true;
  }
  // Stuck in a synthesiser or detector call: leave it behind. It owns what
  // it touches (the shared block, its stop signal), and its stop stays set.
  w.thread.detach();
  return false;
}

void SpamEngine::_retry_failed_releases() {
  std::vector<HeldKey> failed;
  {
    std::lock_guard lock(_shared->held_lock);
    for (const HeldKey& h : _shared->held_keys) {
      if (h.release_failed) failed.push_back(h);
    }
  }
  for (const HeldKey& h : failed) {
    if (guarded([&] { return _shared->synthesizer->release(h.key); })) {
      std::lock_guard lock(_shared->held_lock);
      auto& list = _shared->held_keys;
      list.erase(
          std::remove_if(list.begin(), list.end(), [&](const HeldKey& e) { return e.id == h.id; }),
          list.end());
    }
  }
}

// ---------------------------------------------------------------------------
// Worker side

void SpamEngine::_run_worker(Run& run, Loop loop) {
  const char* name = loop == Loop::main    ? MAIN_WORKER_NAME
                     : loop == Loop::focus ? FOCUS_WORKER_NAME
                                           : RIGHT_CLICK_WORKER_NAME;
  if (run.shared->on_worker_start) {
    try {
      run.shared->on_worker_start(name);
    } catch (...) {
    }
  }
  try {
    switch (loop) {
      case Loop::main:
        _spam_loop(run);
        break;
      case Loop::focus:
        _focus_spam_loop(run);
        break;
      case Loop::right_click:
        _right_click_spam_loop(run);
        break;
    }
  } catch (...) {
    // Out of memory or the like: the worker ends, the state stays until stop.
  }
}

bool SpamEngine::_check_pause_and_skip(Run& run) {
  std::shared_ptr<PauseCheck> detector;
  {
    std::lock_guard lock(run.shared->lock);
    detector = run.shared->pause_detector;
  }
  if (!detector) return false;
  std::string reason;
  try {
    if (!detector->should_pause()) return false;
    reason = detector->last_reason().reason;
  } catch (...) {
    return false;  // a detector that cannot tell does not hold the user up
  }
  _set_paused(*run.shared, true, reason);
  return true;
}

bool SpamEngine::_pause_gate(Run& run) {
  if (!_check_pause_and_skip(run)) return false;
  run.wait(PAUSE_POLL);
  return true;
}

bool SpamEngine::_try_click(Run& run, const MouseButton& button) {
  return guarded([&] { return run.shared->synthesizer->click(button); });
}

bool SpamEngine::_try_press_and_release(Run& run, const KeyIdentity& key,
                                        const SpamConfig& config) {
  Shared& shared = *run.shared;
  if (!guarded([&] { return shared.synthesizer->press(key); })) return false;
  std::uint64_t id;
  {
    std::lock_guard lock(shared.held_lock);
    id = shared.next_held_id++;
    shared.held_keys.push_back(HeldKey{id, key, false});
  }
  // A stop cuts the hold short; the release follows at once either way.
  if (config.humanize_timing) run.wait_ms(run.timing.key_hold_ms());
  const bool released = guarded([&] { return shared.synthesizer->release(key); });
  {
    std::lock_guard lock(shared.held_lock);
    auto& list = shared.held_keys;
    auto it = std::find_if(list.begin(), list.end(), [id](const HeldKey& h) { return h.id == id; });
    if (it != list.end()) {
      if (released) {
        list.erase(it);
      } else {
        it->release_failed = true;  // retried once at stop, and at the end
      }
    }
  }
  return released;
}

bool SpamEngine::_try_press_key_humanized(Run& run, const std::string& text,
                                          const SpamConfig& config) {
  // Only a text of exactly one character is pressable.
  const std::optional<KeyIdentity> key = KeyIdentity::from_text(text);
  if (!key) return false;
  return _try_press_and_release(run, *key, config);
}

bool SpamEngine::_try_press_special_key_humanized(Run& run, const KeyIdentity& key,
                                                  const SpamConfig& config) {
  return _try_press_and_release(run, key, config);
}

bool SpamEngine::_try_press_captured_key(Run& run, const CapturedKey& key,
                                         const SpamConfig& config) {
  if (key.key.is_mouse()) return false;
  return _try_press_and_release(run, key.key, config);
}

void SpamEngine::_spam_loop(Run& run) {
  Shared& shared = *run.shared;
  StopSignal& stop = *run.stop;
  static const KeyIdentity SPACE = KeyIdentity::special("space");

  while (!stop.is_set()) {
    if (_pause_gate(run)) continue;
    _set_paused(shared, false, "none");

    std::shared_ptr<const SpamConfig> record;
    {
      std::lock_guard lock(shared.lock);
      if (shared.state != EngineState::RUNNING) return;
      record = shared.config;
    }
    const SpamConfig& config = *record;
    const auto global_delay = [&] {
      return run.timing.delay_ms(static_cast<double>(config.delay_ms), config.humanize_timing,
                                 config.timing_variance);
    };

    std::int64_t keys = 0;
    std::int64_t clicks = 0;

    for (const KeySlot& slot : config.key_slots) {
      if (stop.is_set()) return;
      if (_check_pause_and_skip(run)) break;
      if (_try_press_key_humanized(run, slot.key, config)) ++keys;
      const double base = static_cast<double>(slot.delay_ms ? *slot.delay_ms : config.delay_ms);
      if (run.wait_ms(run.timing.delay_ms(base, config.humanize_timing, config.timing_variance))) {
        return;
      }
    }

    // Space, left click, right click: each with its own pause check. A pause
    // found here abandons the cycle; a stop found before the action lets the
    // cycle count what it did.
    enum class Step { done, abandon, end };
    const auto action = [&](bool enabled, auto&& perform, std::int64_t& count) {
      if (!enabled || stop.is_set()) return Step::done;
      if (_check_pause_and_skip(run)) return Step::abandon;
      if (perform()) ++count;
      if (run.wait_ms(global_delay())) return Step::end;
      return Step::done;
    };
    Step step = action(
        config.spam_spacebar, [&] { return _try_press_special_key_humanized(run, SPACE, config); },
        keys);
    if (step == Step::end) return;
    if (step == Step::abandon) continue;
    step = action(
        config.spam_left_click, [&] { return _try_click(run, MouseButton::left()); }, clicks);
    if (step == Step::end) return;
    if (step == Step::abandon) continue;
    step = action(
        config.spam_right_click, [&] { return _try_click(run, MouseButton::right()); }, clicks);
    if (step == Step::end) return;
    if (step == Step::abandon) continue;

    {
      std::lock_guard lock(shared.lock);
      shared.stats.total_keypresses += keys;
      shared.stats.total_clicks += clicks;
      shared.stats.cycles_completed += 1;
    }

    // A cycle with nothing in it would otherwise spin a core.
    if (config.key_slots.empty() && !config.spam_spacebar && !config.spam_left_click &&
        !config.spam_right_click) {
      run.wait(shared.empty_cycle_rest);
    }
  }
}

void SpamEngine::_focus_spam_loop(Run& run) {
  Shared& shared = *run.shared;
  StopSignal& stop = *run.stop;

  while (!stop.is_set()) {
    if (_pause_gate(run)) continue;
    _set_paused(shared, false, "none");

    std::shared_ptr<const SpamConfig> record;
    std::shared_ptr<const CapturedKey> key;
    {
      std::lock_guard lock(shared.lock);
      if (shared.state != EngineState::RUNNING) return;
      record = shared.config;
      key = shared.focus_key;
    }
    if (!key) return;  // the focus hold was released; stop() follows
    const SpamConfig& config = *record;

    std::int64_t keys = 0;
    std::int64_t clicks = 0;
    if (stop.is_set()) return;
    if (_check_pause_and_skip(run)) continue;

    if (key->is_mouse) {
      // A key flagged as a button that holds no button produces no input.
      if (key->key.is_mouse() && _try_click(run, key->key.button())) ++clicks;
    } else if (_try_press_captured_key(run, *key, config)) {
      ++keys;
    }
    if (run.wait_ms(run.timing.delay_ms(static_cast<double>(config.delay_ms),
                                        config.humanize_timing, config.timing_variance))) {
      return;
    }

    std::lock_guard lock(shared.lock);
    shared.stats.total_keypresses += keys;
    shared.stats.total_clicks += clicks;
    shared.stats.cycles_completed += 1;
  }
}

void SpamEngine::_right_click_spam_loop(Run& run) {
  Shared& shared = *run.shared;
  StopSignal& stop = *run.stop;

  while (!stop.is_set()) {
    if (_pause_gate(run)) continue;
    _set_paused(shared, false, "none");

    std::shared_ptr<const SpamConfig> record;
    {
      std::lock_guard lock(shared.lock);
      if (shared.state != EngineState::RUNNING) return;
      record = shared.config;
    }
    const SpamConfig& config = *record;

    std::int64_t clicks = 0;
    if (stop.is_set()) return;
    if (_check_pause_and_skip(run)) continue;
    if (_try_click(run, MouseButton::right())) ++clicks;
    if (run.wait_ms(run.timing.delay_ms(static_cast<double>(config.delay_ms),
                                        config.humanize_timing, config.timing_variance))) {
      return;
    }

    std::lock_guard lock(shared.lock);
    shared.stats.total_clicks += clicks;
    shared.stats.cycles_completed += 1;
  }
}

}  // namespace quorvik

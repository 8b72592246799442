#include "quorvik/spam_engine.h"

#include <algorithm>
#include <mutex>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "quorvik/logging.h"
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

std::shared_ptr<spdlog::logger> logger() {
  static const auto LOG = logging::get("quorvik.spam_engine");
  return LOG;
}

using logging::current_error;

// Calls each observer in order with the arguments, outside any lock. An
// observer's failure is swallowed without a word, as for every callback list
// of the program: the others still hear of it and the caller goes on.
template <typename Observers, typename... Args>
void notify_each(const Observers& observers, const Args&... args) {
  for (const auto& entry : observers) {
    try {
      if constexpr (requires { entry.second; }) {
        if (entry.second) entry.second(args...);
      } else {
        if (entry) entry(args...);
      }
    } catch (...) {
      // Swallowed, see above.
    }
  }
}

// A release outside any run (the engine's end): a backend that throws counts
// as a failed release, and says why in the log.
template <typename F>
bool release_guarded(F&& call) {
  try {
    return call();
  } catch (...) {
    logger()->error("Releasing a key failed: {}", current_error());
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
  std::shared_ptr<ClickPlacer> click_placer;  // puts the pointer on click points

  mutable std::mutex lock;
  EngineState state = EngineState::STOPPED;
  std::shared_ptr<const SpamConfig> config = std::make_shared<const SpamConfig>();
  EngineStats stats;
  std::shared_ptr<PauseCheck> pause_detector;
  bool is_paused = false;
  std::string pause_reason;  // the word announced with the pause, while paused
  bool hold_mode = false;
  bool focus_mode = false;
  std::shared_ptr<const CapturedKey> focus_key;
  bool right_click_hold_mode = false;
  std::vector<std::pair<ObserverId, StateObserver>> state_observers;
  std::vector<PauseObserver> pause_observers;
  std::vector<ErrorObserver> error_observers;
  std::vector<RoundLimitObserver> round_limit_observers;
  std::int64_t run_rounds = 0;  // main-cycle rounds of the latest run
  ObserverId next_observer_id = 1;
  // The number of the latest run; a worker of an earlier run announces nothing.
  std::uint64_t run_id = 0;
  // The engine is gone: a worker left behind calls no observer any more.
  bool closed = false;

  // Keys down, under a lock of their own: taken around every press, it
  // stays out of the way of the control operations.
  std::mutex held_lock;
  std::vector<HeldKey> held_keys;
  std::uint64_t next_held_id = 1;
};

struct SpamEngine::Run {
  using Clock = std::chrono::steady_clock;

  Run(std::shared_ptr<Shared> shared_block, std::shared_ptr<StopSignal> stop_signal,
      std::uint64_t seed, std::uint64_t run_id)
      : shared(std::move(shared_block)), stop(std::move(stop_signal)), timing(seed), id(run_id) {}

  std::shared_ptr<Shared> shared;
  std::shared_ptr<StopSignal> stop;
  TimingModel timing;
  std::uint64_t id = 0;
  // When the current action was due: the anchor of the deadline chain.
  // Empty at the start of a run and after a pause or a rest; the first press
  // that goes out anchors it at the moment it left, so a slow first call
  // does not shorten the interval to the second press.
  std::optional<Clock::time_point> due;
  // When the latest press was released, and how much of its interval its
  // hold took: the wait after it keeps the gap the settings make.
  std::optional<Clock::time_point> released_at;
  std::chrono::nanoseconds hold_in_interval{};
  // Each kind of failure is reported once per run.
  bool input_error_reported = false;
  bool detector_error_reported = false;

  void anchor(Clock::time_point at) {
    if (!due) due = at;
  }
  void break_chain() { due.reset(); }
  void note_release(std::chrono::nanoseconds held_in_interval) {
    released_at = Clock::now();
    hold_in_interval = held_in_interval;
  }

  // The wait after an action: until the previous deadline plus the delay.
  // True when the wait ended because of a stop. Behind by more than one
  // delay, the chain starts afresh from now and the next action comes at
  // once, instead of a burst that would make up for the lost time. Behind
  // by less, the chain catches up, but never brings the next press closer
  // to the release before it than the settings do or MIN_RELEASE_GAP,
  // whichever is less: a game that reads the keyboard once a frame would
  // see the two presses as one.
  bool wait_step_ms(double ms) {
    const auto step = wait_duration_ms(ms);
    const auto now = Clock::now();
    anchor(now);
    std::optional<Clock::time_point> earliest;
    if (released_at) {
      const auto gap = std::clamp(step - hold_in_interval, std::chrono::nanoseconds::zero(),
                                  std::chrono::nanoseconds(MIN_RELEASE_GAP));
      earliest = *released_at + gap;
      released_at.reset();
    }
    if (step <= Clock::duration::zero()) return stop->is_set();  // no wait at all
    *due += step;
    if (now - *due > step) *due = now;
    const auto deadline = earliest ? std::max(*due, *earliest) : *due;
    if (deadline <= now) return stop->is_set();
    return stop->wait_until(deadline);
  }

  // A hold: the key went down and reached the system at `arrival`, and stays
  // down for `length` from then, so that the hold the game sees is never
  // shorter than asked, however late the press arrived. A humanized hold is
  // part of the action and moves the chain on (`moves_chain`); a hold of set
  // length lies inside the interval and leaves the chain alone.
  bool hold_from(Clock::time_point arrival, std::chrono::nanoseconds length, bool moves_chain) {
    anchor(arrival);
    const auto until = std::max(arrival, *due) + length;
    if (moves_chain) *due += length;
    if (until <= Clock::now()) return stop->is_set();
    return stop->wait_until(until);
  }

  // A wait outside the chain (the pause poll, the rest of an empty cycle).
  bool rest(std::chrono::nanoseconds d) {
    break_chain();
    return wait_on(*stop, d);
  }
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
  _shared->click_placer = std::make_shared<ClickPlacer>(std::move(options.pointer), _next_seed);
}

SpamEngine::~SpamEngine() {
  {
    std::lock_guard lock(_shared->lock);
    _shared->closed = true;
    _shared->state_observers.clear();
    _shared->pause_observers.clear();
    _shared->error_observers.clear();
  }
  _stop(/*notify=*/false);
  // Every worker ends before the engine does: a worker stuck in a call past
  // the stop bound may still be calling an observer copied before the lists
  // were cleared, and its owner is about to go.
  if (_worker_thread) _ended_late.push_back(std::move(_worker_thread));
  for (auto& worker : _ended_late) {
    if (worker->thread.joinable()) worker->thread.join();
  }
  _ended_late.clear();

  // Last chance for anything still down: a release that failed twice, or a
  // key of a worker that had to be left behind.
  std::vector<HeldKey> held;
  {
    std::lock_guard lock(_shared->held_lock);
    held.swap(_shared->held_keys);
  }
  for (const HeldKey& h : held) {
    release_guarded([&] { return _shared->synthesizer->release(h.key); });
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

std::int64_t SpamEngine::run_rounds() const {
  std::lock_guard lock(_shared->lock);
  return _shared->run_rounds;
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

void SpamEngine::add_error_observer(ErrorObserver observer) {
  std::lock_guard lock(_shared->lock);
  _shared->error_observers.push_back(std::move(observer));
}

void SpamEngine::add_round_limit_observer(RoundLimitObserver observer) {
  std::lock_guard lock(_shared->lock);
  _shared->round_limit_observers.push_back(std::move(observer));
}

void SpamEngine::_notify_state_change(EngineState state) {
  std::vector<std::pair<ObserverId, StateObserver>> observers;
  {
    std::lock_guard lock(_shared->lock);
    observers = _shared->state_observers;
  }
  notify_each(observers, state);
}

void SpamEngine::_set_paused(Run& run, bool paused, const std::string& reason) {
  Shared& shared = *run.shared;
  std::vector<PauseObserver> observers;
  {
    std::lock_guard lock(shared.lock);
    // A worker of an earlier run, or one that is being stopped, has no say:
    // the stop itself ends the pause.
    if (shared.run_id != run.id || shared.state != EngineState::RUNNING) return;
    // A new reason while paused is news too: the window says why it waits.
    if (shared.is_paused == paused && (!paused || shared.pause_reason == reason)) return;
    shared.is_paused = paused;
    shared.pause_reason = paused ? reason : std::string();
    if (shared.closed) return;
    observers = shared.pause_observers;
  }
  notify_each(observers, paused, reason);
}

bool SpamEngine::_round_limit_reached(Run& run, const SpamConfig& config) {
  Shared& shared = *run.shared;
  std::vector<RoundLimitObserver> observers;
  std::int64_t rounds = 0;
  {
    std::lock_guard lock(shared.lock);
    if (shared.run_id != run.id) return false;
    rounds = ++shared.run_rounds;
    if (config.stop_after_rounds <= 0 || rounds < config.stop_after_rounds) return false;
    if (!shared.closed) observers = shared.round_limit_observers;
  }
  notify_each(observers, rounds);
  return true;
}

void SpamEngine::_report_error(Shared& shared, const std::string& message) {
  logger()->error("{}", message);
  std::vector<ErrorObserver> observers;
  {
    std::lock_guard lock(shared.lock);
    if (shared.closed) return;
    observers = shared.error_observers;
  }
  notify_each(observers, message);
}

// The synthesiser promises not to throw; a backend that does anyway counts
// as a failed call rather than ending the worker, and the user hears of it.
template <typename F>
bool SpamEngine::_guarded(Run& run, F&& call) {
  try {
    return call();
  } catch (...) {
    _input_failed(run);
    return false;
  }
}

void SpamEngine::_input_failed(Run& run) {
  const std::string what = current_error();
  if (run.input_error_reported) return;
  run.input_error_reported = true;
  _report_error(*run.shared, "Sending input failed: " + what);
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
  std::uint64_t run_id = 0;
  {
    std::lock_guard lock(_shared->lock);
    if (!prepare_locked(*_shared)) return false;
    _shared->state = EngineState::RUNNING;
    _shared->stats.session_start_time = wall_clock_seconds();
    _shared->run_rounds = 0;
    // A run starts unpaused; its first check announces a pause that holds.
    _shared->is_paused = false;
    run_id = ++_shared->run_id;
  }
  _stop_event = stop_signal;

  _join_worker(START_JOIN_BOUND);

  auto worker = std::make_unique<Worker>();
  Run run(_shared, stop_signal, splitmix64(_next_seed++), run_id);
  try {
    worker->thread = std::thread([run = std::move(run), loop, done = worker->done]() mutable {
      _run_worker(run, loop);
      done->set();
    });
  } catch (...) {
    // No thread to be had (the system's limit): the start fails.
    const std::string what = current_error();
    {
      std::lock_guard lock(_shared->lock);
      _shared->state = EngineState::STOPPED;
    }
    stop_signal->set();
    _report_error(*_shared, "Repetition could not start: " + what);
    return false;
  }
  _worker_thread = std::move(worker);

  _notify_state_change(EngineState::RUNNING);
  // The caller (the UI thread) would otherwise run on into the window's
  // update for a slice of its own while the new worker waits for the
  // processor: its first press came about a millisecond late. Stepping aside
  // lets the worker take it now. After the observers, so that what they post
  // comes before anything the worker reports.
  std::this_thread::yield();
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
  bool was_paused = false;
  std::vector<PauseObserver> pause_observers;
  {
    std::lock_guard lock(_shared->lock);
    _shared->state = EngineState::STOPPED;
    // The pause ends with the run, so that the next run announces its own.
    was_paused = _shared->is_paused;
    _shared->is_paused = false;
    if (was_paused && notify && !_shared->closed) pause_observers = _shared->pause_observers;
  }
  notify_each(pause_observers, false, std::string("none"));
  if (notify) _notify_state_change(EngineState::STOPPED);
  return true;
}

bool SpamEngine::_join_worker(std::chrono::milliseconds bound) {
  bool ended = true;
  if (_worker_thread) {
    if (wait_on(*_worker_thread->done, bound)) {
      _worker_thread->thread.join();  // it has finished its loop: returns at once
    } else {
      // Stuck in a synthesiser, detector or observer call: keep it, and join
      // it once it has ended. Its stop stays set; it touches only what it
      // co-owns (the shared block, its stop signal).
      logger()->warn("A worker did not end within {} ms; it is joined later", bound.count());
      _ended_late.push_back(std::move(_worker_thread));
      ended = false;
    }
    _worker_thread.reset();
  } else if (!_ended_late.empty()) {
    // The previous run's worker is still busy: give it the bound once more.
    ended = wait_on(*_ended_late.back()->done, bound);
  }
  _reap_workers();
  return ended;
}

void SpamEngine::_reap_workers() {
  auto ended = std::remove_if(_ended_late.begin(), _ended_late.end(), [](auto& worker) {
    if (!worker->done->is_set()) return false;
    worker->thread.join();
    return true;
  });
  _ended_late.erase(ended, _ended_late.end());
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
    if (release_guarded([&] { return _shared->synthesizer->release(h.key); })) {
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
  struct LoopEntry {
    Loop loop;
    const char* thread_name;
    Round round;
  };
  static constexpr LoopEntry LOOPS[] = {
      {Loop::main, MAIN_WORKER_NAME, &SpamEngine::_cycle_round},
      {Loop::focus, FOCUS_WORKER_NAME, &SpamEngine::_focus_round},
      {Loop::right_click, RIGHT_CLICK_WORKER_NAME, &SpamEngine::_right_click_round},
  };
  const LoopEntry& entry = *std::find_if(std::begin(LOOPS), std::end(LOOPS),
                                         [loop](const LoopEntry& e) { return e.loop == loop; });
  if (run.shared->on_worker_start) {
    try {
      run.shared->on_worker_start(entry.thread_name);
    } catch (...) {
      // Naming and tuning the thread is a nicety: the run goes on without it.
      logger()->warn("Setting up the worker thread failed: {}", current_error());
    }
  }
  try {
    _run_rounds(run, entry.round);
  } catch (...) {
    // Out of memory or the like: the worker ends, the state stays until stop.
    _report_error(*run.shared, "Repetition stopped after an error: " + current_error());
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
    // A detector that cannot tell does not hold the user up; the user hears
    // once per run that the pause does not work.
    const std::string what = current_error();
    if (!run.detector_error_reported) {
      run.detector_error_reported = true;
      _report_error(*run.shared, "The pause check failed, so repetition does not pause: " + what);
    }
    return false;
  }
  _set_paused(run, true, reason);
  run.break_chain();
  return true;
}

bool SpamEngine::_pause_gate(Run& run) {
  if (!_check_pause_and_skip(run)) return false;
  run.rest(PAUSE_POLL);
  return true;
}

std::chrono::nanoseconds SpamEngine::_press_length(const SpamConfig& config, double interval_ms) {
  // Humanized timing draws its own holds; a set length applies without it.
  if (config.humanize_timing) return std::chrono::nanoseconds::zero();
  // The release comes at the latest when the next press is due, so a length
  // at or over the delay holds for the whole interval, and a delay of zero
  // keeps the plain tap.
  return std::min(wait_duration_ms(static_cast<double>(config.press_length_ms)),
                  wait_duration_ms(interval_ms));
}

bool SpamEngine::_try_click(Run& run, const MouseButton& button, const SpamConfig& config,
                            double interval_ms) {
  const auto length = _press_length(config, interval_ms);
  if (length > std::chrono::nanoseconds::zero()) {
    return _try_press_hold_release(run, KeyIdentity::mouse(button), Hold{length, false});
  }
  const bool clicked = _guarded(run, [&] { return run.shared->synthesizer->click(button); });
  run.anchor(Run::Clock::now());
  run.note_release(std::chrono::nanoseconds::zero());
  return clicked;
}

bool SpamEngine::_try_press_key(Run& run, const KeyIdentity& key, const SpamConfig& config,
                                double interval_ms) {
  Shared& shared = *run.shared;
  if (config.humanize_timing) {
    return _try_press_hold_release(run, key, Hold{std::nullopt, true});
  }
  if (const auto length = _press_length(config, interval_ms);
      length > std::chrono::nanoseconds::zero()) {
    return _try_press_hold_release(run, key, Hold{length, false});
  }
  // No hold: both halves in one call, which the backend may send at once.
  InputSynthesizer::TapResult tap;
  try {
    tap = shared.synthesizer->tap(key);
  } catch (...) {
    // As in _guarded: a failed call, reported once per run. Whether the
    // press went out is unknown, so the key counts as down.
    _input_failed(run);
    tap.pressed = true;
  }
  run.anchor(Run::Clock::now());
  run.note_release(std::chrono::nanoseconds::zero());
  if (tap.pressed && !tap.released) {
    // Retried once at stop, and at the end; one entry per key is enough.
    std::lock_guard lock(shared.held_lock);
    auto& list = shared.held_keys;
    if (std::none_of(list.begin(), list.end(),
                     [&](const HeldKey& h) { return h.release_failed && h.key == key; })) {
      list.push_back(HeldKey{shared.next_held_id++, key, true});
    }
  }
  return tap.pressed && tap.released;
}

void SpamEngine::_hold(Run& run, const Hold& hold) {
  // Counted from when the press reached the system, not from when it was
  // sent: a display server that is slow to take it must not shorten the
  // hold the game sees. A failed sync (the display is gone) counts from now;
  // the release that follows fails and is dealt with as every failed release.
  _guarded(run, [&] { return run.shared->synthesizer->sync(); });
  const auto arrival = Run::Clock::now();
  const auto length = hold.length ? *hold.length : wait_duration_ms(run.timing.key_hold_ms());
  run.hold_from(arrival, length, hold.moves_chain);
}

bool SpamEngine::_try_press_hold_release(Run& run, const KeyIdentity& key, const Hold& hold) {
  Shared& shared = *run.shared;
  if (!_guarded(run, [&] { return shared.synthesizer->press(key); })) return false;
  const std::uint64_t id = _track_down(shared, key);
  // A stop cuts the hold short (every hold is a wait on the stop signal);
  // the release follows at once either way.
  _hold(run, hold);
  const bool released = _guarded(run, [&] { return shared.synthesizer->release(key); });
  run.note_release(hold.moves_chain || !hold.length ? std::chrono::nanoseconds::zero()
                                                    : *hold.length);
  _track_release(shared, id, released);
  return released;
}

void SpamEngine::_press_slot(Run& run, const KeySlot& slot, const SpamConfig& config,
                             double interval_ms, Tally& tally) {
  // A text that names no key (several characters that are no key name, an
  // unknown modifier) is not pressable.
  const std::optional<KeyChord> chord = parse_key_chord(slot.key);
  if (!chord) return;
  // A mouse slot with a point clicks there or not at all.
  if (run.shared->click_placer->place(slot, *chord) == ClickPlacer::Result::failed) return;
  if (!_try_press_chord(run, *chord, config, interval_ms)) return;
  ++(chord->key.is_mouse() ? tally.clicks : tally.keys);
}

bool SpamEngine::_try_press_chord(Run& run, const KeyChord& chord, const SpamConfig& config,
                                  double interval_ms) {
  Shared& shared = *run.shared;
  // The modifiers go down first, in order, and come up last, in reverse. A
  // modifier the user already holds is left alone both ways; a stop before
  // the key goes down presses nothing more and lifts what is down.
  std::vector<std::pair<KeyIdentity, std::uint64_t>> pressed;
  bool ok = true;
  for (const KeyIdentity& modifier : chord.modifiers) {
    if (run.stop->is_set()) {
      ok = false;
      break;
    }
    if (_guarded(run, [&] { return shared.synthesizer->key_is_down(modifier); })) continue;
    if (!_guarded(run, [&] { return shared.synthesizer->press(modifier); })) {
      ok = false;
      break;
    }
    pressed.emplace_back(modifier, _track_down(shared, modifier));
  }
  if (ok && !pressed.empty() && run.stop->is_set()) ok = false;
  if (ok) ok = _try_press_key(run, chord.key, config, interval_ms);
  for (auto it = pressed.rbegin(); it != pressed.rend(); ++it) {
    const bool released = _guarded(run, [&] { return shared.synthesizer->release(it->first); });
    _track_release(shared, it->second, released);
    ok = ok && released;
  }
  if (!pressed.empty()) run.released_at = Run::Clock::now();
  return ok;
}

std::uint64_t SpamEngine::_track_down(Shared& shared, const KeyIdentity& key) {
  std::lock_guard lock(shared.held_lock);
  const std::uint64_t id = shared.next_held_id++;
  shared.held_keys.push_back(HeldKey{id, key, false});
  return id;
}

void SpamEngine::_track_release(Shared& shared, std::uint64_t id, bool released) {
  std::lock_guard lock(shared.held_lock);
  auto& list = shared.held_keys;
  auto it = std::find_if(list.begin(), list.end(), [id](const HeldKey& h) { return h.id == id; });
  if (it == list.end()) return;
  if (released) {
    list.erase(it);
  } else {
    it->release_failed = true;  // retried once at stop, and at the end
  }
}

void SpamEngine::_run_rounds(Run& run, Round round) {
  Shared& shared = *run.shared;
  while (!run.stop->is_set()) {
    if (_pause_gate(run)) continue;
    _set_paused(run, false, "none");

    // The record (and focus key) of this round: changes count from the next.
    std::shared_ptr<const SpamConfig> record;
    std::shared_ptr<const CapturedKey> focus_key;
    {
      std::lock_guard lock(shared.lock);
      if (shared.state != EngineState::RUNNING) return;
      record = shared.config;
      focus_key = shared.focus_key;
    }

    Tally tally;
    switch (round(run, *record, focus_key.get(), tally)) {
      case RoundEnd::stopped:
        return;
      case RoundEnd::abandoned:
        continue;
      case RoundEnd::counted:
        break;
    }
    _count_round(shared, tally);
    if (round == &_cycle_round && _round_limit_reached(run, *record)) return;
    // A round with nothing in it would otherwise spin a core.
    if (tally.nothing_to_do) run.rest(shared.empty_cycle_rest);
  }
}

void SpamEngine::_count_round(Shared& shared, const Tally& tally) {
  std::lock_guard lock(shared.lock);
  shared.stats.total_keypresses += tally.keys;
  shared.stats.total_clicks += tally.clicks;
  shared.stats.cycles_completed += 1;
}

double SpamEngine::_delay_after(Run& run, const SpamConfig& config, double base_ms) {
  return run.timing.delay_ms(base_ms, config.humanize_timing, config.timing_variance);
}

SpamEngine::RoundEnd SpamEngine::_cycle_round(Run& run, const SpamConfig& config,
                                              const CapturedKey* /*focus_key*/, Tally& tally) {
  static const KeyIdentity SPACE = KeyIdentity::special("space");
  StopSignal& stop = *run.stop;

  for (const KeySlot& slot : config.key_slots) {
    if (stop.is_set()) return RoundEnd::stopped;
    // A pause found among the slots skips the rest of them only.
    if (_check_pause_and_skip(run)) break;
    const double base = static_cast<double>(slot.delay_ms ? *slot.delay_ms : config.delay_ms);
    _press_slot(run, slot, config, base, tally);
    if (run.wait_step_ms(_delay_after(run, config, base))) return RoundEnd::stopped;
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
    if (_check_pause_and_skip(run)) return RoundEnd::abandoned;
    if (action.button) {
      if (_try_click(run, *action.button, config, global_base)) ++tally.clicks;
    } else if (_try_press_key(run, SPACE, config, global_base)) {
      ++tally.keys;
    }
    if (run.wait_step_ms(_delay_after(run, config, global_base))) return RoundEnd::stopped;
  }

  tally.nothing_to_do = config.key_slots.empty() && !config.spam_spacebar &&
                        !config.spam_left_click && !config.spam_right_click;
  return RoundEnd::counted;
}

SpamEngine::RoundEnd SpamEngine::_focus_round(Run& run, const SpamConfig& config,
                                              const CapturedKey* focus_key, Tally& tally) {
  if (focus_key == nullptr)
    return RoundEnd::stopped;  // the focus hold was released; stop() follows
  if (run.stop->is_set()) return RoundEnd::stopped;
  // The round's pause gate was its one question to the detector.
  const auto base = static_cast<double>(config.delay_ms);
  if (focus_key->key.is_mouse()) {
    if (_try_click(run, focus_key->key.button(), config, base)) ++tally.clicks;
  } else if (_try_press_key(run, focus_key->key, config, base)) {
    ++tally.keys;
  }
  if (run.wait_step_ms(_delay_after(run, config, base))) return RoundEnd::stopped;
  return RoundEnd::counted;
}

SpamEngine::RoundEnd SpamEngine::_right_click_round(Run& run, const SpamConfig& config,
                                                    const CapturedKey* /*focus_key*/,
                                                    Tally& tally) {
  if (run.stop->is_set()) return RoundEnd::stopped;
  // The round's pause gate was its one question to the detector.
  const auto base = static_cast<double>(config.delay_ms);
  if (_try_click(run, MouseButton::right(), config, base)) ++tally.clicks;
  if (run.wait_step_ms(_delay_after(run, config, base))) return RoundEnd::stopped;
  return RoundEnd::counted;
}

}  // namespace quorvik

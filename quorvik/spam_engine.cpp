#include "quorvik/spam_engine.h"

#include <algorithm>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "quorvik/engine_worker.h"
#include "quorvik/logging.h"
#include "quorvik/parked_thread.h"
#include "quorvik/timing.h"

namespace quorvik {

using engine_detail::release_guarded;
using engine_detail::report_error;

namespace {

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

unsigned claim_bit(RunMode mode) { return 1U << static_cast<unsigned>(mode); }

// A bounded wait for a worker's end, on the real clock: a join bound is about
// the threads, not about the repetition's time.
bool wait_for(const ParkedThread& thread, std::chrono::milliseconds bound) {
  return thread.wait_idle(std::chrono::steady_clock::now() + bound);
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

const char* to_string(RunMode mode) {
  switch (mode) {
    case RunMode::cycle:
      return "cycle";
    case RunMode::hold:
      return "hold";
    case RunMode::focus_hold:
      return "focus_hold";
    case RunMode::right_click_hold:
      return "right_click_hold";
  }
  return "cycle";
}

// ---------------------------------------------------------------------------
// Construction and destruction

SpamEngine::SpamEngine(std::shared_ptr<InputSynthesizer> synthesizer,
                       std::shared_ptr<PauseCheck> pause_detector, SpamEngineOptions options)
    : _shared(std::make_shared<engine_detail::Shared>()),
      _stop_signal_factory(std::move(options.stop_signal_factory)) {
  if (!synthesizer) throw std::invalid_argument("SpamEngine needs an input synthesiser");
  _shared->synthesizer = std::move(synthesizer);
  _shared->clock = options.clock ? std::move(options.clock) : steady_clock_source();
  _shared->gate_detector.set(pause_detector);
  _shared->pause_detector = std::move(pause_detector);
  _shared->on_worker_start = std::move(options.on_worker_start);
  _shared->empty_cycle_rest = options.empty_cycle_rest;
  if (!_stop_signal_factory) _stop_signal_factory = make_condvar_stop_signal;
  _next_seed = options.seed
                   ? *options.seed
                   : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
  _shared->click_placer = std::make_shared<ClickPlacer>(std::move(options.pointer), _next_seed);
  // The pause check runs before every action; the synthesiser asks once more,
  // as late as its system allows, whether the window it looked at is still in
  // front, so that a focus change in between holds the press back.
  _shared->synthesizer->set_send_gate([weak = std::weak_ptr<engine_detail::Shared>(_shared)] {
    const auto shared = weak.lock();
    if (!shared) return true;
    // Not under the engine's lock: a synthesiser may be called with it held.
    const std::shared_ptr<PauseCheck> detector = shared->gate_detector.get();
    return !detector || detector->still_as_checked();
  });
}

SpamEngine::~SpamEngine() {
  {
    std::lock_guard lock(_shared->lock);
    _shared->closed = true;
  }
  _shared->state_observers.clear();
  _shared->pause_observers.clear();
  _shared->error_observers.clear();
  _shared->round_limit_observers.clear();
  _stop(/*notify=*/false);
  // Every worker ends before the engine does: a worker stuck in a call past
  // the stop bound may still be calling an observer copied before the lists
  // were cleared, and its owner is about to go.
  _spare.reset();
  if (_worker_thread) _ended_late.push_back(std::move(_worker_thread));
  _ended_late.clear();  // each thread's end waits for its job's

  // Last chance for anything still down: a release that failed twice, or a
  // key of a worker that had to be left behind.
  for (const auto& h : _shared->held.take_all()) release_guarded(*_shared->synthesizer, h.key);
  _shared->synthesizer->set_send_gate(nullptr);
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
  return _shared->pause.has_value();
}

EngineStats SpamEngine::stats() const {
  std::lock_guard lock(_shared->lock);
  return _shared->stats;
}

std::int64_t SpamEngine::run_rounds() const {
  std::lock_guard lock(_shared->lock);
  return _shared->run_rounds;
}

std::optional<RunMode> SpamEngine::mode() const {
  std::lock_guard lock(_shared->lock);
  return _shared->mode;
}

// ---------------------------------------------------------------------------
// Observers

Subscription SpamEngine::add_state_observer(StateObserver observer) {
  return _shared->state_observers.add(std::move(observer));
}

Subscription SpamEngine::add_pause_observer(PauseObserver observer) {
  return _shared->pause_observers.add(std::move(observer));
}

Subscription SpamEngine::add_error_observer(ErrorObserver observer) {
  return _shared->error_observers.add(std::move(observer));
}

Subscription SpamEngine::add_round_limit_observer(RoundLimitObserver observer) {
  return _shared->round_limit_observers.add(std::move(observer));
}

void SpamEngine::_notify_state_change(EngineState state) { _shared->state_observers.notify(state); }

// ---------------------------------------------------------------------------
// Control

void SpamEngine::set_pause_detector(std::shared_ptr<PauseCheck> pause_detector) {
  std::lock_guard lock(_shared->lock);
  _shared->gate_detector.set(pause_detector);
  _shared->pause_detector = std::move(pause_detector);
}

void SpamEngine::update_config(const SpamConfig& config) {
  auto record = std::make_shared<const SpamConfig>(config);
  std::lock_guard lock(_shared->lock);
  _shared->config = std::move(record);
}

bool SpamEngine::start(RunMode mode, std::optional<SpamConfig> config,
                       std::optional<CapturedKey> focus_key) {
  // A fresh signal per run: the previous worker keeps its own, already set.
  std::shared_ptr<StopSignal> stop_signal = _stop_signal_factory();
  if (!stop_signal) stop_signal = make_condvar_stop_signal();
  std::uint64_t run_id = 0;
  {
    std::lock_guard lock(_shared->lock);
    // The hold binding's release stops whatever runs, also when this start
    // finds another run running.
    if (mode == RunMode::hold) _shared->claims |= claim_bit(mode);
    if (_shared->state == EngineState::RUNNING) return false;
    if (mode == RunMode::focus_hold && !focus_key) return false;
    if (config) _shared->config = std::make_shared<const SpamConfig>(std::move(*config));
    if (mode == RunMode::focus_hold) {
      _shared->focus_key = std::make_shared<const CapturedKey>(std::move(*focus_key));
    }
    if (mode != RunMode::cycle) _shared->claims |= claim_bit(mode);
    _shared->mode = mode;
    _shared->state = EngineState::RUNNING;
    _shared->stats.session_start_time = wall_clock_seconds();
    _shared->run_rounds = 0;
    // A run starts unpaused; its first check announces a pause that holds.
    _shared->pause.reset();
    run_id = ++_shared->run_id;
  }
  _stop_event = stop_signal;

  _join_worker(START_JOIN_BOUND);

  // The worker of the last run, parked since its end, takes the new one: a
  // thread of its own per run cost the first press its creation.
  std::unique_ptr<ParkedThread> worker = std::move(_spare);
  auto run = std::make_shared<engine_detail::Run>(_shared, stop_signal, splitmix64(_next_seed++),
                                                  run_id, mode);
  try {
    if (!worker) worker = std::make_unique<ParkedThread>();
    const bool taken = worker->run([run]() mutable {
      engine_detail::run_worker(*run);
      run.reset();
    });
    if (!taken) throw std::logic_error("the worker thread was still busy");
  } catch (...) {
    // No thread to be had (the system's limit): the start fails.
    const std::string what = logging::current_error();
    {
      std::lock_guard lock(_shared->lock);
      _shared->state = EngineState::STOPPED;
      _shared->mode.reset();
    }
    stop_signal->set();
    report_error(*_shared, "Repetition could not start: " + what);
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

bool SpamEngine::stop(std::optional<RunMode> mode) {
  if (mode && *mode != RunMode::cycle) {
    // A hold binding's release: it lets go of its claim and stops whatever
    // runs; without a claim it has nothing to stop.
    std::lock_guard lock(_shared->lock);
    if ((_shared->claims & claim_bit(*mode)) == 0) return false;
    _shared->claims &= ~claim_bit(*mode);
    if (*mode == RunMode::focus_hold) _shared->focus_key.reset();
  } else if (mode) {
    std::lock_guard lock(_shared->lock);
    if (_shared->mode != RunMode::cycle) return false;
  }
  return _stop(/*notify=*/true);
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
  bool closed = false;
  {
    std::lock_guard lock(_shared->lock);
    _shared->state = EngineState::STOPPED;
    _shared->mode.reset();
    // The pause ends with the run, so that the next run announces its own.
    was_paused = _shared->pause.has_value();
    _shared->pause.reset();
    closed = _shared->closed;
  }
  if (was_paused && notify && !closed) _shared->pause_observers.notify(std::nullopt);
  if (notify) _notify_state_change(EngineState::STOPPED);
  return true;
}

bool SpamEngine::_join_worker(std::chrono::milliseconds bound) {
  bool ended = true;
  if (_worker_thread) {
    if (wait_for(*_worker_thread, bound)) {
      // It has finished its run: it waits, parked, for the next.
      _spare = std::move(_worker_thread);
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
    ended = wait_for(*_ended_late.back(), bound);
  }
  _reap_workers();
  return ended;
}

void SpamEngine::_reap_workers() {
  // An ended one ends its thread as it goes (at once: its job is over).
  std::erase_if(_ended_late, [](const auto& worker) { return worker->idle(); });
}

void SpamEngine::_retry_failed_releases() {
  for (const auto& h : _shared->held.failed()) {
    if (release_guarded(*_shared->synthesizer, h.key)) _shared->held.forget(h.id);
  }
}

}  // namespace quorvik

#pragma once
// The spam engine: one worker thread at a time that presses keys and clicks
// mouse buttons in cycles, in one of the run modes (the toggled main cycle,
// hold, focus hold, right-click hold), with its counters, its state machine
// and its observers.
//
// Threads. Control operations (start, stop, update_config,
// set_pause_detector, observer registration) are
// called one at a time, by the window on its UI thread. The accessors may be
// called from any thread. State observers run on the thread that called start
// or stop; pause observers run on the worker. No lock is held while an
// observer, the pause detector or the synthesiser is called, or while a
// thread waits or joins.
//
// Every run has its own stop signal, so a worker that was told to stop stays
// stopped even when the next start comes before it has ended. The engine owns
// every worker thread it started: a stop waits for its worker within the stop
// bound, a worker still busy after that (stuck in a synthesiser or observer
// call) is kept and joined later, at the latest by the destructor, so that no
// worker ever calls an observer after the engine is gone.
//
// Timing. Every wait ends at an absolute deadline on the engine's clock (the
// steady clock, or a test's virtual one), chained as DeadlineChain says.
//
// Presses. Every hold counts from the moment the press reached the system
// (InputSynthesizer::sync), so that the game sees the whole of it however
// late the press arrived. With humanized timing a key is held for a drawn
// hold time that moves the chain on (the hold adds to the interval). Without
// it, a press holds its key or button for the record's press_length_ms (0: a
// tap, press and release in one call, as fast as the backend can); that hold
// lies inside the interval, which stays the delay. A press length at or over
// the delay is cut to the delay, so the release always comes before the next
// press, and a slot delay of 0 keeps the tap. Every hold is a wait on the
// stop signal: a stop releases at once.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quorvik/clock.h"
#include "quorvik/config.h"
#include "quorvik/deadline_chain.h"
#include "quorvik/key_identity.h"
#include "quorvik/pause_reason.h"
#include "quorvik/pointer_tracker.h"
#include "quorvik/run_mode.h"
#include "quorvik/seams.h"
#include "quorvik/subscription.h"

namespace quorvik {

class ParkedThread;

namespace engine_detail {
struct Shared;
}

enum class EngineState { STOPPED, RUNNING, STOPPING };

// "STOPPED", "RUNNING", "STOPPING".
const char* to_string(EngineState state);

struct EngineStats {
  // Successful key presses of the cycles that reached their end.
  std::int64_t total_keypresses = 0;
  // Successful mouse clicks of the cycles that reached their end.
  std::int64_t total_clicks = 0;
  // Cycles (and hold-mode iterations) that reached their end.
  std::int64_t cycles_completed = 0;
  // Wall-clock seconds since the Unix epoch of the latest start; absent
  // before the first start.
  std::optional<double> session_start_time;

  bool operator==(const EngineStats&) const = default;
};

// Knobs for the platform and for tests; the defaults suit the program.
struct SpamEngineOptions {
  // Makes each run's stop signal. Empty: the portable condition-variable
  // signal (CondVarStopSignal). Windows passes its high-resolution one.
  StopSignalFactory stop_signal_factory;
  // The clock of every deadline; its stop signals must wait on its time.
  // Empty: the steady clock.
  std::shared_ptr<const Clock> clock;
  // Called first thing on every worker thread with the thread's name
  // ("SpamEngineWorker", "SpamEngineFocusWorker",
  // "SpamEngineRightClickWorker"). Platform code names the thread and tunes
  // its timer precision here; the core makes no OS call itself.
  std::function<void(std::string_view thread_name)> on_worker_start;
  // Seed of the humanized timing. Empty: a fresh random seed.
  std::optional<std::uint64_t> seed;
  // How long a cycle with nothing to do (no slots, Space and both clicks
  // off) rests on the stop signal before the next one, so that it does not
  // spin a core.
  std::chrono::nanoseconds empty_cycle_rest = std::chrono::milliseconds(50);
  // Moves the pointer to a mouse slot's click point before its press. Null:
  // the pointer cannot be moved, and slots with a point do not click (a
  // click elsewhere could do harm in the game; see ClickPlacer).
  std::shared_ptr<PointerTracker> pointer;
};

class SpamEngine {
 public:
  using StateObserver = std::function<void(EngineState)>;
  // Told when a pause begins, when its cause changes (with the cause) and
  // when it ends (nullopt).
  using PauseObserver = std::function<void(std::optional<PauseCause> cause)>;
  // Told of a failure the user should know about (the message is meant for
  // the user): input that could not be sent, a pause check that failed, a
  // worker that could not start or ended by an error. Called on the thread
  // where the failure happened (the worker, or the caller of start), with no
  // lock held, at most once per run and kind of failure.
  using ErrorObserver = std::function<void(const std::string& message)>;
  // Told on the worker, with no lock held, when a run of the main cycle has
  // completed the record's stop_after_rounds rounds: the worker has ended
  // without beginning another round, and the caller stops the engine.
  using RoundLimitObserver = std::function<void(std::int64_t rounds)>;

  // The synthesiser is required (std::invalid_argument when null). Without a
  // pause detector the engine never pauses.
  explicit SpamEngine(std::shared_ptr<InputSynthesizer> synthesizer,
                      std::shared_ptr<PauseCheck> pause_detector = nullptr,
                      SpamEngineOptions options = {});
  // Stops a running worker without notifying the observers (they may be gone
  // by now), waits for every worker thread to end (no bound: a worker never
  // outlives the engine), and releases any key that is still down.
  ~SpamEngine();

  SpamEngine(const SpamEngine&) = delete;
  SpamEngine& operator=(const SpamEngine&) = delete;

  // --- accessors (any thread) ---
  EngineState state() const;
  bool is_running() const;
  bool is_paused() const;
  EngineStats stats() const;
  // Rounds of the main cycle completed since the latest start.
  std::int64_t run_rounds() const;
  // The mode of the run that runs (or is stopping); nullopt while stopped.
  std::optional<RunMode> mode() const;

  // --- observers ---
  // Each observer hears for as long as its Subscription lives (see
  // CallbackList). State observers run on the thread that called start or
  // stop, the others where the news was found.
  Subscription add_state_observer(StateObserver observer);
  // A run starts unpaused: a start while the detector still holds repetition
  // announces the pause again, and a stop of a paused run announces its end.
  Subscription add_pause_observer(PauseObserver observer);
  // Every failure is also logged.
  Subscription add_error_observer(ErrorObserver observer);
  Subscription add_round_limit_observer(RoundLimitObserver observer);

  // --- control (one caller at a time, the UI thread) ---
  // The worker uses the new detector from its next check.
  void set_pause_detector(std::shared_ptr<PauseCheck> pause_detector);
  // A running worker uses the new record from its next cycle.
  void update_config(const SpamConfig& config);
  // Starts a run of that mode with the record (or the one it has); a focus
  // hold repeats `focus_key`. False (and the record is not taken) when a run
  // is running, or when no worker thread could be made (error observers are
  // told).
  //
  // The hold modes answer to a binding that is held down. From the start of
  // its run (for the hold binding: from its press, even when another run was
  // running and the start failed) until stop with its mode, the binding owns
  // whatever runs: stop(mode) is its release, and stops whatever runs then,
  // also a run that the toggle started after a plain stop in between.
  bool start(RunMode mode, std::optional<SpamConfig> config = std::nullopt,
             std::optional<CapturedKey> focus_key = std::nullopt);
  // Without a mode: stops whatever runs. With RunMode::cycle: stops a run of
  // the main cycle's toggle. With a hold mode: that binding's release (see
  // start). False when nothing was stopped.
  bool stop(std::optional<RunMode> mode = std::nullopt);

  // The bounds within which a start waits for the previous worker and a stop
  // waits for the current one.
  static constexpr std::chrono::milliseconds START_JOIN_BOUND{500};
  static constexpr std::chrono::milliseconds STOP_JOIN_BOUND{1000};
  // How often a paused worker asks the detector again.
  static constexpr std::chrono::milliseconds PAUSE_POLL{100};
  static constexpr std::chrono::milliseconds MIN_RELEASE_GAP = DeadlineChain::MIN_RELEASE_GAP;

 private:
  bool _stop(bool notify);
  // Waits within the bound for the latest worker to end; a worker that has
  // not is kept for a later join. Joins every kept worker that has ended.
  bool _join_worker(std::chrono::milliseconds bound);
  void _reap_workers();
  void _retry_failed_releases();
  void _notify_state_change(EngineState state);

  std::shared_ptr<engine_detail::Shared> _shared;
  StopSignalFactory _stop_signal_factory;
  std::shared_ptr<StopSignal> _stop_event;       // the current run's
  std::unique_ptr<ParkedThread> _worker_thread;  // the current or last run's
  std::unique_ptr<ParkedThread> _spare;          // idle, for the next run
  // Workers still busy after their stop bound; joined once they end.
  std::vector<std::unique_ptr<ParkedThread>> _ended_late;
  std::uint64_t _next_seed = 0;
};

}  // namespace quorvik

#pragma once
// The spam engine: one worker thread at a time that presses keys and clicks
// mouse buttons in cycles, in one of four loops (the toggled main cycle, hold,
// focus hold, right-click hold), with its counters, its state machine and its
// observers.
//
// Threads. Control operations (start, stop, toggle, the hold-mode operations,
// update_config, reset_stats, set_pause_detector, observer registration) are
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
// Timing. Every wait ends at an absolute deadline on the steady clock, and
// the deadlines of one run are chained: each delay (and each humanized key
// hold) is added to the previous deadline, not to the time at which the work
// before it ended, so the time spent pressing and checking for a pause does
// not add to the intervals. The chain starts when the first press of a run
// (or after a pause) has gone out. A run that falls behind by more than one
// delay (a slow call, a busy machine) starts a fresh chain instead of
// catching up in a burst; behind by less, it catches up, but never brings a
// press closer to the release before it than the settings do or
// MIN_RELEASE_GAP, whichever is less.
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
#include <thread>
#include <vector>

#include "quorvik/click_placer.h"
#include "quorvik/config.h"
#include "quorvik/key_identity.h"
#include "quorvik/pause_reason.h"
#include "quorvik/platform.h"
#include "quorvik/pointer_tracker.h"

namespace quorvik {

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
  // before the first start and after reset_stats.
  std::optional<double> session_start_time;

  bool operator==(const EngineStats&) const = default;
};

// Knobs for the platform and for tests; the defaults suit the program.
struct SpamEngineOptions {
  // Makes each run's stop signal. Empty: the portable condition-variable
  // signal (CondVarStopSignal). Windows passes its high-resolution one.
  StopSignalFactory stop_signal_factory;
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
  using PauseObserver = std::function<void(bool paused, const std::string& reason)>;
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
  // Identifies one registration of a state observer.
  using ObserverId = std::uint64_t;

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
  bool is_hold_mode() const;
  bool is_focus_mode() const;
  std::optional<CapturedKey> focus_key() const;
  bool is_right_click_hold_mode() const;

  // --- observers ---
  // Registers a state observer; the same callable registered twice is called
  // twice. The id removes exactly that registration.
  ObserverId add_state_observer(StateObserver observer);
  // Removes that registration; nothing happens for an unknown id.
  void remove_state_observer(ObserverId id);
  // Pause observers cannot be removed. A run starts unpaused: a start while
  // the detector still holds repetition announces the pause again, and a stop
  // of a paused run announces its end ("none").
  void add_pause_observer(PauseObserver observer);
  // Error observers cannot be removed; every failure is also logged.
  void add_error_observer(ErrorObserver observer);
  // Round-limit observers cannot be removed.
  void add_round_limit_observer(RoundLimitObserver observer);

  // --- control (one caller at a time, the UI thread) ---
  // The worker uses the new detector from its next check.
  void set_pause_detector(std::shared_ptr<PauseCheck> pause_detector);
  // A running worker uses the new record from its next cycle.
  void update_config(const SpamConfig& config);
  // Starts the main cycle; false (and the record is not taken) when running,
  // or when no worker thread could be made (error observers are told).
  bool start(std::optional<SpamConfig> config = std::nullopt);
  // Stops whatever runs, in any mode; false when already stopped.
  bool stop();
  // Stops if running, otherwise clears hold mode and starts; the state after.
  EngineState toggle(std::optional<SpamConfig> config = std::nullopt);
  // Counters back to zero and no start time, also while running.
  void reset_stats();

  // Hold: the main cycle for as long as the hold binding is down. The flag
  // is set even when the start fails, so that the release stops whatever runs.
  bool start_hold(std::optional<SpamConfig> config = std::nullopt);
  bool stop_hold();
  // Focus hold: repeats the held key or button itself.
  bool start_focus_hold(const CapturedKey& key, std::optional<SpamConfig> config = std::nullopt);
  bool stop_focus_hold();
  // Right-click hold: repeats right clicks.
  bool start_right_click_hold(std::optional<SpamConfig> config = std::nullopt);
  bool stop_right_click_hold();

  // The bounds within which a start waits for the previous worker and a stop
  // waits for the current one.
  static constexpr std::chrono::milliseconds START_JOIN_BOUND{500};
  static constexpr std::chrono::milliseconds STOP_JOIN_BOUND{1000};
  // How often a paused worker asks the detector again.
  static constexpr std::chrono::milliseconds PAUSE_POLL{100};
  // The least time between a release and the next press when a run catches
  // up after a late press (one frame at 60 Hz), unless the settings leave
  // less.
  static constexpr std::chrono::milliseconds MIN_RELEASE_GAP{16};

 private:
  struct Shared;  // everything the worker shares with the engine
  struct Run;     // one worker's own things: stop signal, timing, the shared block
  struct Worker;  // the control side's handle of one worker thread
  enum class Loop { main, focus, right_click };

  bool _start_worker(Loop loop, const std::function<bool(Shared&)>& prepare_locked);
  bool _stop(bool notify);
  // Waits within the bound for the latest worker to end; a worker that has
  // not is kept for a later join. Joins every kept worker that has ended.
  bool _join_worker(std::chrono::milliseconds bound);
  void _reap_workers();
  void _retry_failed_releases();
  void _notify_state_change(EngineState state);

  // Worker side; static, so that they reach the engine only through the Run.
  //
  // Every loop is the same skeleton of rounds: the pause gate (while the
  // detector holds repetition, it asks again every PAUSE_POLL), the round's
  // record, the round's actions, and the round's tally added to the counters
  // in one step when the round reached its end.
  struct Tally {
    std::int64_t keys = 0;
    std::int64_t clicks = 0;
    bool nothing_to_do = false;  // rest before the next round
  };
  // Counted: the tally goes to the counters. Abandoned: nothing of the round
  // counts and the next one follows. Stopped: the worker ends, nothing counted.
  enum class RoundEnd { counted, abandoned, stopped };
  // One round of a loop, given the round's record and the focus key (or
  // null); it adds what it did to the tally.
  using Round = RoundEnd (*)(Run& run, const SpamConfig& config, const CapturedKey* focus_key,
                             Tally& tally);
  static void _run_worker(Run& run, Loop loop);
  static void _run_rounds(Run& run, Round round);
  static void _count_round(Shared& shared, const Tally& tally);
  // The main cycle: the slots, Space, the left and the right click, each
  // checked for a pause before it goes.
  static RoundEnd _cycle_round(Run& run, const SpamConfig& config, const CapturedKey* focus_key,
                               Tally& tally);
  // Focus hold: the held key or button, once, then the global delay.
  static RoundEnd _focus_round(Run& run, const SpamConfig& config, const CapturedKey* focus_key,
                               Tally& tally);
  // Right-click hold: a right click, then the global delay.
  static RoundEnd _right_click_round(Run& run, const SpamConfig& config,
                                     const CapturedKey* focus_key, Tally& tally);
  // The delay after an action of that base: fixed, or humanized.
  static double _delay_after(Run& run, const SpamConfig& config, double base_ms);
  static bool _pause_gate(Run& run);
  static bool _check_pause_and_skip(Run& run);
  static void _set_paused(Run& run, bool paused, const std::string& reason);
  static void _report_error(Shared& shared, const std::string& message);
  // Counts a completed round of the main cycle; true (and the observers told)
  // when it is the last one the record allows.
  static bool _round_limit_reached(Run& run, const SpamConfig& config);
  template <typename F>
  static bool _guarded(Run& run, F&& call);
  // In a handler: reports the exception being handled (once per run).
  static void _input_failed(Run& run);
  // The press operations. `interval_ms` is the base of the delay that
  // follows the press: a set press length never holds past it.
  // A slot: its chord (a key or a mouse button, with modifiers), counted
  // as a key press or a click when it succeeded; nothing when the slot's
  // text names no key.
  static void _press_slot(Run& run, const KeySlot& slot, const SpamConfig& config,
                          double interval_ms, Tally& tally);
  // A slot's chord: the modifiers not already down, the key with its hold,
  // then the modifiers up in reverse order.
  static bool _try_press_chord(Run& run, const KeyChord& chord, const SpamConfig& config,
                               double interval_ms);
  // Keys down are tracked from the press until a release succeeds, so that
  // a stop or the engine's end releases them.
  static std::uint64_t _track_down(Shared& shared, const KeyIdentity& key);
  static void _track_release(Shared& shared, std::uint64_t id, bool released);
  // One keyboard key, held as the record says: a humanized hold, the press
  // length, or a tap.
  static bool _try_press_key(Run& run, const KeyIdentity& key, const SpamConfig& config,
                             double interval_ms);
  static bool _try_click(Run& run, const MouseButton& button, const SpamConfig& config,
                         double interval_ms);
  // How long a press holds: a set length, or (empty) a humanized hold time
  // drawn once the press went out. A humanized hold moves the deadline chain
  // on; a set length lies inside the interval.
  struct Hold {
    std::optional<std::chrono::nanoseconds> length;
    bool moves_chain = false;
  };
  // Down, the hold, up; the key is tracked as held in between, so that a
  // stop or the engine's end releases it.
  static bool _try_press_hold_release(Run& run, const KeyIdentity& key, const Hold& hold);
  // The hold itself, counted from the moment the press reached the system.
  static void _hold(Run& run, const Hold& hold);
  // How long a press holds its key or button with humanized timing off: the
  // record's press length, at most the interval; zero means a plain tap.
  static std::chrono::nanoseconds _press_length(const SpamConfig& config, double interval_ms);

  std::shared_ptr<Shared> _shared;
  StopSignalFactory _stop_signal_factory;
  std::shared_ptr<StopSignal> _stop_event;  // the current run's
  std::unique_ptr<Worker> _worker_thread;
  // Workers still busy after their stop bound; joined once they end.
  std::vector<std::unique_ptr<Worker>> _ended_late;
  std::uint64_t _next_seed = 0;
};

}  // namespace quorvik

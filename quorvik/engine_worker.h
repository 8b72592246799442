#pragma once
// The worker side of the spam engine: what one run's thread does, and the
// block of state it shares with the engine's control side. Only spam_engine.cpp
// and engine_worker.cpp include this header.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quorvik/click_placer.h"
#include "quorvik/clock.h"
#include "quorvik/config.h"
#include "quorvik/deadline_chain.h"
#include "quorvik/held_key_ledger.h"
#include "quorvik/key_identity.h"
#include "quorvik/pause_reason.h"
#include "quorvik/run_mode.h"
#include "quorvik/seams.h"
#include "quorvik/spam_engine.h"
#include "quorvik/subscription.h"
#include "quorvik/timing.h"

namespace quorvik::engine_detail {

// Everything a worker shares with the engine; it outlives both.
struct Shared {
  // Set at construction, read without the lock.
  std::shared_ptr<InputSynthesizer> synthesizer;
  std::shared_ptr<const Clock> clock;
  std::function<void(std::string_view)> on_worker_start;
  std::chrono::nanoseconds empty_cycle_rest{};
  std::shared_ptr<ClickPlacer> click_placer;  // puts the pointer on click points

  mutable std::mutex lock;
  EngineState state = EngineState::STOPPED;
  std::shared_ptr<const SpamConfig> config = std::make_shared<const SpamConfig>();
  EngineStats stats;
  std::shared_ptr<PauseCheck> pause_detector;
  // The same check for the synthesiser's send gate, behind a lock of its
  // own: a backend may send while `lock` is held on its thread.
  class GateDetector {
   public:
    void set(std::shared_ptr<PauseCheck> detector) {
      const std::lock_guard guard(_lock);
      _detector = std::move(detector);
    }
    std::shared_ptr<PauseCheck> get() const {
      const std::lock_guard guard(_lock);
      return _detector;
    }

   private:
    mutable std::mutex _lock;
    std::shared_ptr<PauseCheck> _detector;
  } gate_detector;
  // While paused: why. A run starts unpaused.
  std::optional<PauseCause> pause;
  // The running (or stopping) run's mode; empty while stopped.
  std::optional<RunMode> mode;
  // The hold bindings that are down and own whatever runs: a hold's binding
  // once it went down (also while another run ran), a focus or right-click
  // hold's once its run started. Only the binding's release (stop with its
  // mode) lets go, so a run started in between ends with that release too.
  unsigned claims = 0;
  std::shared_ptr<const CapturedKey> focus_key;
  CallbackList<EngineState> state_observers;
  CallbackList<std::optional<PauseCause>> pause_observers;
  CallbackList<std::string> error_observers;
  CallbackList<std::int64_t> round_limit_observers;
  std::int64_t run_rounds = 0;  // main-cycle rounds of the latest run
  // The number of the latest run; a worker of an earlier run announces nothing.
  std::uint64_t run_id = 0;
  // The engine is gone: a worker left behind calls no observer any more.
  bool closed = false;

  HeldKeyLedger held;
};

// One worker's own things: its stop signal, timing and deadline chain.
struct Run {
  Run(std::shared_ptr<Shared> shared_block, std::shared_ptr<StopSignal> stop_signal,
      std::uint64_t seed, std::uint64_t run_id, RunMode run_mode)
      : shared(std::move(shared_block)),
        stop(std::move(stop_signal)),
        timing(seed),
        chain(*shared->clock, *stop),
        id(run_id),
        mode(run_mode) {}

  std::shared_ptr<Shared> shared;
  std::shared_ptr<StopSignal> stop;
  TimingModel timing;
  DeadlineChain chain;
  std::uint64_t id = 0;
  RunMode mode = RunMode::cycle;
  // Each kind of failure is reported once per run.
  bool input_error_reported = false;
  bool detector_error_reported = false;
};

// The thread's body: names the thread, then the rounds of its mode's loop
// until the run's stop signal is set.
void run_worker(Run& run);

// Logs the failure and tells the error observers (unless the engine is gone).
void report_error(Shared& shared, const std::string& message);

// A release outside any run (a stop, the engine's end): a backend that
// throws counts as a failed release, and says why in the log.
bool release_guarded(InputSynthesizer& synthesizer, const KeyIdentity& key);

}  // namespace quorvik::engine_detail

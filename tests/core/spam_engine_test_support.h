#pragma once
// What the engine tests share: a stop signal that records every wait and can
// end a run at an exact wait, an observer log, and a fixture that builds an
// engine over the recording synthesiser and the fake detector, on virtual time
// or on the real clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fakes/fake_pause_check.h"
#include "fakes/recording_synthesizer.h"
#include "fakes/virtual_clock.h"
#include "quorvik/config.h"
#include "quorvik/spam_engine.h"
#include "quorvik/timing.h"

namespace quorvik::testing {

using namespace std::chrono_literals;

// Polls a condition until it holds or a generous deadline passes.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds timeout = 10s) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Shared by every stop signal that one factory makes. Waits are numbered
// across the engine's life in the order they begin; only waits of more than
// zero reach the signal (a zero wait is just a test of the flag).
class StopScript {
 public:
  enum class Trigger {
    none,
    during,  // the numbered wait is ended by a stop
    after,   // the numbered wait runs out, then a stop arrives at once
  };

  // With a virtual clock every wait returns at once as if it had run out, so
  // the loops run without sleeping and their waits are only recorded. A wait
  // that runs out moves the virtual clock to its deadline, so the engine's
  // chained deadlines are recorded exactly as the steps it asked for. Without
  // one, waits are real waits on the steady clock.
  explicit StopScript(std::shared_ptr<fakes::VirtualClock> clock = nullptr)
      : _state(std::make_shared<State>()) {
    _state->clock = std::move(clock);
  }

  void stop_at_wait(int index, Trigger trigger) {
    std::lock_guard lock(_state->mutex);
    _state->trigger_index = index;
    _state->trigger = trigger;
  }

  std::vector<double> waits_ms() const {
    std::lock_guard lock(_state->mutex);
    return _state->waits_ms;
  }
  int signals_made() const {
    std::lock_guard lock(_state->mutex);
    return static_cast<int>(_state->signals.size());
  }
  std::shared_ptr<CondVarStopSignal> signal(int run) const {
    std::lock_guard lock(_state->mutex);
    return _state->signals.at(run);
  }

  StopSignalFactory factory() {
    return [state = _state] { return std::make_unique<Signal>(state); };
  }

 private:
  // Shared with the signals: a worker left behind by a test may still wait
  // on its signal after the test's fixture is gone.
  struct State {
    std::mutex mutex;
    std::shared_ptr<fakes::VirtualClock> clock;  // null: the real clock
    std::vector<double> waits_ms;
    std::vector<std::shared_ptr<CondVarStopSignal>> signals;
    int trigger_index = -1;
    Trigger trigger = Trigger::none;
  };

  class Signal : public StopSignal {
   public:
    explicit Signal(std::shared_ptr<State> state)
        : _state(std::move(state)), _inner(std::make_shared<CondVarStopSignal>()) {
      std::lock_guard lock(_state->mutex);
      _state->signals.push_back(_inner);
    }
    void set() override { _inner->set(); }
    bool is_set() const override { return _inner->is_set(); }
    bool wait_until(std::chrono::steady_clock::time_point deadline) override {
      Trigger trigger = Trigger::none;
      std::shared_ptr<fakes::VirtualClock> clock;
      {
        std::lock_guard lock(_state->mutex);
        clock = _state->clock;
        const auto now = clock ? clock->now() : std::chrono::steady_clock::now();
        const auto asked = deadline - now;
        const int index = static_cast<int>(_state->waits_ms.size());
        _state->waits_ms.push_back(std::chrono::duration<double, std::milli>(asked).count());
        if (index == _state->trigger_index) trigger = _state->trigger;
      }
      if (trigger == Trigger::during) _inner->set();
      bool stopped = false;
      if (clock) {
        // A stop ends the wait before its time: the clock stays.
        stopped = _inner->is_set();
        if (!stopped) clock->advance_to(deadline);
      } else {
        stopped = _inner->wait_until(deadline);
      }
      if (trigger == Trigger::after) _inner->set();
      return stopped;
    }

   private:
    std::shared_ptr<State> _state;
    std::shared_ptr<CondVarStopSignal> _inner;
  };

  std::shared_ptr<State> _state;
};

// Everything the observers heard, in order: "RUNNING", "STOPPED",
// "pause true focus", "pause false none".
class ObserverLog {
 public:
  void attach(SpamEngine& engine) {
    _subscriptions.push_back(
        engine.add_state_observer([this](EngineState s) { add(to_string(s)); }));
    _subscriptions.push_back(engine.add_pause_observer([this](std::optional<PauseCause> cause) {
      add(std::string("pause ") + (cause ? "true " : "false ") + std::string(pause_word(cause)));
    }));
  }
  void add(std::string event) {
    std::lock_guard lock(_mutex);
    _events.push_back(std::move(event));
  }
  std::vector<std::string> events() const {
    std::lock_guard lock(_mutex);
    return _events;
  }

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _events;
  std::vector<Subscription> _subscriptions;
};

// A record for tests: no humanizing, no target-window business.
inline SpamConfig plain_config(std::vector<KeySlot> slots, bool space, bool left, bool right,
                               std::int64_t delay_ms, bool humanize = false) {
  return SpamConfig{.key_slots = std::move(slots),
                    .spam_spacebar = space,
                    .spam_left_click = left,
                    .spam_right_click = right,
                    .delay_ms = delay_ms,
                    .humanize_timing = humanize};
}

class EngineTest : public ::testing::Test {
 protected:
  // A fresh engine, on virtual time or on the real clock.
  void _make_engine(bool virtual_time = false, bool with_detector = true) {
    _clock = virtual_time ? std::make_shared<fakes::VirtualClock>() : nullptr;
    _synth->use_clock(_clock);
    _script = std::make_unique<StopScript>(_clock);
    SpamEngineOptions options;
    options.stop_signal_factory = _script->factory();
    if (_clock) options.clock = _clock;
    options.seed = 1234;
    options.empty_cycle_rest = 2ms;
    _engine = std::make_unique<SpamEngine>(_synth, with_detector ? _detector : nullptr,
                                           std::move(options));
    _log.attach(*_engine);
  }

  void TearDown() override {
    if (_engine) _engine->stop();
    _engine.reset();
  }

  // The worker ended by itself (a scripted stop): it makes no more calls.
  void _wait_for_worker_end() {
    ASSERT_TRUE(eventually([&] { return _script->signals_made() > 0; }));
    auto signal = _script->signal(_script->signals_made() - 1);
    ASSERT_TRUE(eventually([&] { return signal->is_set(); }));
  }

  std::shared_ptr<fakes::RecordingSynthesizer> _synth =
      std::make_shared<fakes::RecordingSynthesizer>();
  std::shared_ptr<fakes::FakePauseCheck> _detector = std::make_shared<fakes::FakePauseCheck>();
  std::shared_ptr<fakes::VirtualClock> _clock;  // null on the real clock
  std::unique_ptr<StopScript> _script;
  ObserverLog _log;
  std::unique_ptr<SpamEngine> _engine;
};

inline KeyIdentity ch(char c) { return KeyIdentity::character(static_cast<char32_t>(c)); }

}  // namespace quorvik::testing

// Engine timing figures, run by hand:
//   build-<you>/bench/engine_bench [--quick]
// Prints, with the recording synthesiser and no humanizing:
//   - the measured period between presses for delays 0, 1, 5, 20 and 50 ms
//     (median and p99 of the error against the asked delay),
//   - the latency of stop() (median, p99),
//   - CPU time per 1000 actions, and the CPU an idle, a paused and an empty
//     engine uses.
// On Linux the worker threads get a timer slack of 1 ns (the program does the
// same); the 20 ms row is repeated with the default slack for comparison.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "fakes/fake_pause_check.h"
#include "fakes/recording_synthesizer.h"
#include "quorvik/spam_engine.h"

#if defined(__linux__)
#include "quorvik/platform/linux/thread_tuning.h"
#endif

namespace {

using namespace std::chrono_literals;
using quorvik::KeySlot;
using quorvik::SpamConfig;
using quorvik::SpamEngine;
using quorvik::SpamEngineOptions;
using quorvik::fakes::RecordingSynthesizer;
using quorvik::fakes::SynthCall;
using Clock = std::chrono::steady_clock;

double cpu_seconds() {
#if defined(__linux__)
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
#else
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
#endif
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

SpamEngineOptions options(bool tuned) {
  SpamEngineOptions o;
  o.seed = 1;
#if defined(__linux__)
  if (tuned) o.on_worker_start = quorvik::platform::engine_worker_hook();
#else
  (void)tuned;
#endif
  return o;
}

SpamConfig one_key(std::int64_t delay_ms) {
  return SpamConfig{.key_slots = {KeySlot{"a"}},
                    .spam_spacebar = false,
                    .spam_left_click = false,
                    .spam_right_click = false,
                    .delay_ms = delay_ms,
                    .humanize_timing = false};
}

void period_row(std::int64_t delay_ms, std::size_t presses, bool tuned) {
  auto synth = std::make_shared<RecordingSynthesizer>();
  synth->reserve(2 * presses + 1000);
  SpamEngine engine(synth, nullptr, options(tuned));
  engine.start(quorvik::RunMode::cycle, one_key(delay_ms));
  synth->wait_for_count(2 * presses + 2,
                        std::chrono::milliseconds(presses * (delay_ms + 5) + 5000));
  engine.stop();

  std::vector<Clock::time_point> times;
  for (const SynthCall& c : synth->calls()) {
    if (c.kind == SynthCall::Kind::press) times.push_back(c.time);
  }
  std::vector<double> errors;
  // The first period is skipped: it includes the thread's start.
  for (std::size_t i = 2; i < times.size(); ++i) {
    const double period =
        std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count();
    errors.push_back(period - static_cast<double>(delay_ms));
  }
  std::printf(
      "  %3lld ms  %-13s %6zu periods   error median %7.4f ms   p99 %7.4f ms   max %7.3f ms\n",
      static_cast<long long>(delay_ms), tuned ? "slack 1 ns" : "default slack", errors.size(),
      percentile(errors, 0.5), percentile(errors, 0.99), percentile(errors, 1.0));
}

void stop_latency(int rounds) {
  std::vector<double> latencies;
  std::mt19937 random(3);
  auto synth = std::make_shared<RecordingSynthesizer>();
  SpamEngine engine(synth, nullptr, options(true));
  for (int i = 0; i < rounds; ++i) {
    engine.start(quorvik::RunMode::cycle, one_key(50));
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(random)));
    const auto t0 = Clock::now();
    engine.stop();
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  std::printf("  stop() over %d stops at random points: median %.4f ms, p99 %.4f ms, max %.4f ms\n",
              rounds, percentile(latencies, 0.5), percentile(latencies, 0.99),
              percentile(latencies, 1.0));
}

void cpu_per_actions(std::int64_t delay_ms, std::chrono::milliseconds run_for) {
  auto synth = std::make_shared<RecordingSynthesizer>();
  synth->reserve(2'000'000);
  SpamEngine engine(synth, nullptr, options(true));
  const SpamConfig config = SpamConfig{.key_slots = {KeySlot{"a"}},
                                       .spam_spacebar = true,
                                       .spam_left_click = true,
                                       .spam_right_click = false,
                                       .delay_ms = delay_ms,
                                       .humanize_timing = false};
  const double c0 = cpu_seconds();
  const auto t0 = Clock::now();
  engine.start(quorvik::RunMode::cycle, config);
  std::this_thread::sleep_for(run_for);
  const auto s0 = Clock::now();
  engine.stop();
  const double stop_ms = std::chrono::duration<double, std::milli>(Clock::now() - s0).count();
  const double cpu = cpu_seconds() - c0;
  const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
  std::size_t actions = 0;
  for (const SynthCall& c : synth->calls()) {
    if (c.kind != SynthCall::Kind::release) ++actions;
  }
  std::printf(
      "  delay %2lld ms: %8zu actions in %.2f s, CPU %.3f s (%.1f %% of a core) = %.3f ms CPU per "
      "1000 actions (stop took %.3f ms)\n",
      static_cast<long long>(delay_ms), actions, wall, cpu, 100.0 * cpu / wall,
      actions ? cpu * 1e6 / static_cast<double>(actions) : 0.0, stop_ms);
}

void idle_cpu(const char* what, const std::function<void(SpamEngine&)>& setup,
              std::shared_ptr<quorvik::PauseCheck> detector, std::chrono::milliseconds span) {
  auto synth = std::make_shared<RecordingSynthesizer>();
  SpamEngine engine(synth, std::move(detector), options(true));
  setup(engine);
  std::this_thread::sleep_for(200ms);  // let it settle into its state
  const double c0 = cpu_seconds();
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(span);
  const double cpu = cpu_seconds() - c0;
  const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
  engine.stop();
  std::printf("  %-38s CPU %.4f s over %.1f s = %.4f %% of a core\n", what, cpu, wall,
              100.0 * cpu / wall);
}

}  // namespace

int main(int argc, char** argv) {
  const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
  const std::size_t scale = quick ? 5 : 1;

  std::printf("Period between presses of one key slot, humanizing off (error = period - delay):\n");
  period_row(0, 20000 / scale, true);
  period_row(1, 2000 / scale, true);
  period_row(5, 1000 / scale, true);
  period_row(20, 500 / scale, true);
  period_row(50, 200 / scale, true);
#if defined(__linux__)
  period_row(20, 200 / scale, false);
#endif

  std::printf("\nStop latency (worker waiting in a 50 ms delay or pressing):\n");
  stop_latency(quick ? 50 : 300);

  std::printf("\nCPU per 1000 actions (slot, Space, left click; recording synthesiser):\n");
  cpu_per_actions(0, 500ms);  // the recording grows fast at full speed
  cpu_per_actions(1, quick ? 500ms : 2000ms);

  std::printf("\nIdle CPU:\n");
  const auto span = quick ? 1000ms : 3000ms;
  idle_cpu(
      "stopped engine", [](SpamEngine&) {}, nullptr, span);
  auto paused = std::make_shared<quorvik::fakes::FakePauseCheck>();
  paused->set(quorvik::PauseCause::focus);
  idle_cpu(
      "running, paused (100 ms poll)",
      [](SpamEngine& e) { e.start(quorvik::RunMode::cycle, one_key(50)); }, paused, span);
  idle_cpu(
      "running, nothing to do (empty cycle)",
      [](SpamEngine& e) {
        e.start(quorvik::RunMode::cycle, SpamConfig{.key_slots = {},
                                                    .spam_spacebar = false,
                                                    .spam_left_click = false,
                                                    .spam_right_click = false});
      },
      nullptr, span);
  return 0;
}

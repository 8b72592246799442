// From the toggle key in the low-level hook to the first SendInput of the run,
// inside the program: the real hook, hotkey manager, engine and synthesiser
// of quorvik.exe, without the window. The key is sent with SendInput (without
// our tag, so it counts as the user's); the stages are timed with the
// performance counter:
//   sent      -> toggle callback: the system's way into the hook, our queue
//                and the delivering thread
//   callback  -> worker running: the engine's start, the thread's creation
//   worker    -> first SendInput: the first press of the cycle
// In quorvik.exe one hop onto the UI thread lies between the callback and
// the start. Prints medians and p90; run by hand (Wine or Windows):
//   tests/win32/wine_run.sh build/mingw-app/bench/win32_hook_bench.exe

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "quorvik/hotkey_manager.h"
#include "quorvik/platform/win32/win32_input_hook.h"
#include "quorvik/platform/win32/win32_input_synthesizer.h"
#include "quorvik/platform/win32/win32_stop_signal.h"
#include "quorvik/platform/win32/win32_thread_tuning.h"
#include "quorvik/spam_engine.h"

namespace {

double now_ms() {
  static const double FREQUENCY = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / FREQUENCY;
}

// The moments of one trial, written by the threads that see them.
struct Marks {
  std::atomic<double> callback{0};
  std::atomic<double> worker{0};
  std::atomic<double> first_input{0};
};

// The real synthesiser, noting when the first press of a run leaves.
class TimedSynthesizer : public quorvik::InputSynthesizer {
 public:
  explicit TimedSynthesizer(Marks& marks) : _marks(marks) {}
  bool press(const quorvik::KeyIdentity& key) override {
    double expected = 0;
    _marks.first_input.compare_exchange_strong(expected, now_ms());
    return _real.press(key);
  }
  bool release(const quorvik::KeyIdentity& key) override { return _real.release(key); }
  bool click(const quorvik::MouseButton& button) override { return _real.click(button); }

 private:
  Marks& _marks;
  quorvik::platform::SendInputSynthesizer _real;
};

void send_f6() {
  INPUT keys[2] = {};
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_F6;
    key.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_F6, MAPVK_VK_TO_VSC));
  }
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
}

double percentile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(q * values.size()))];
}

}  // namespace

int main() {
  constexpr int trials = 30;
  Marks marks;
  quorvik::SpamEngineOptions options;
  options.stop_signal_factory = quorvik::platform::win32_stop_signal_factory();
  const auto tune = quorvik::platform::engine_worker_hook();
  options.on_worker_start = [&marks, tune](std::string_view name) {
    marks.worker = now_ms();
    tune(name);
  };
  auto synthesizer = std::make_shared<TimedSynthesizer>(marks);
  quorvik::SpamEngine engine(synthesizer, nullptr, options);
  quorvik::SpamConfig config;
  // One key every 50 ms (into whatever window has the focus: run it on a
  // desktop of its own), no humanized timing.
  config.key_slots = {{"1", std::nullopt}};
  config.spam_spacebar = config.spam_left_click = config.spam_right_click = false;
  config.humanize_timing = false;
  config.delay_ms = 50;

  quorvik::HotkeyManager hotkeys(std::make_shared<quorvik::platform::LowLevelInputHook>());
  auto kept16 = hotkeys.on_event([&](const quorvik::HotkeyEvent& event) {
    if (event.kind != quorvik::HotkeyEvent::Kind::press ||
        event.binding != quorvik::Binding::toggle) {
      return;
    }
    marks.callback = now_ms();
    engine.is_running() ? engine.stop() : engine.start(quorvik::RunMode::cycle, config);
  });
  hotkeys.start();

  std::vector<double> to_callback, to_worker, to_input, total;
  for (int trial = 0; trial < trials; ++trial) {
    marks.callback = 0;
    marks.worker = 0;
    marks.first_input = 0;
    const double sent = now_ms();
    send_f6();
    const double deadline = sent + 2000;
    while (marks.first_input == 0 && now_ms() < deadline) Sleep(1);
    if (marks.first_input == 0 || marks.callback == 0) {
      std::printf("trial %d: no first input within 2 s\n", trial);
      engine.stop();
      continue;
    }
    to_callback.push_back(marks.callback - sent);
    to_worker.push_back(marks.worker - marks.callback);
    to_input.push_back(marks.first_input - marks.worker);
    total.push_back(marks.first_input - marks.callback);
    engine.stop();
    Sleep(100);
  }
  hotkeys.stop();
  if (total.empty()) return 1;
  const auto row = [](const char* what, const std::vector<double>& v) {
    std::printf("  %-34s median %7.3f ms, p90 %7.3f ms\n", what, percentile(v, 0.5),
                percentile(v, 0.9));
  };
  std::printf("hook -> first SendInput inside the program (%zu toggles)\n", total.size());
  row("F6 sent -> toggle callback", to_callback);
  row("toggle callback -> worker running", to_worker);
  row("worker running -> first SendInput", to_input);
  row("toggle callback -> first SendInput", total);
  return 0;
}

// X11 backends through a real X server (a private Xvfb with a window manager):
//  - hotkey latency: an outside XTest press of the toggle key until the hotkey
//    manager's toggle callback runs (median, p99 over 1000 presses);
//  - synthesiser throughput: press+release pairs per second, until the server
//    has handled them;
//  - window probe: cost per foreground-window query.
// Run by hand: build-x/bench/x11_bench [presses]

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "quorvik/hotkey_manager.h"
#include "quorvik/platform/x11/sent_input_ledger.h"
#include "quorvik/platform/x11/x11_input_hook.h"
#include "quorvik/platform/x11/x11_input_synthesizer.h"
#include "quorvik/platform/x11/x11_window_probe.h"
#include "tests/x11/xvfb_session.h"

// Xlib last: it defines Status, None, True and False as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using Clock = std::chrono::steady_clock;
using quorvik::platform::ForegroundStatus;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

struct Summary {
  double median = 0;
  double p99 = 0;
  double max = 0;
};

Summary summarize(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  Summary s;
  if (values.empty()) return s;
  s.median = values[values.size() / 2];
  s.p99 = values[std::min(values.size() - 1, values.size() * 99 / 100)];
  s.max = values.back();
  return s;
}

void hotkey_latency(int presses) {
  auto ledger = std::make_shared<quorvik::platform::SentInputLedger>();
  auto hook = std::make_shared<quorvik::platform::X11InputHook>(ledger);
  quorvik::HotkeyManager manager(hook);  // toggle key F6

  std::mutex mutex;
  std::condition_variable cv;
  int toggles = 0;
  Clock::time_point toggled_at;
  auto kept17 = manager.on_event([&](const quorvik::HotkeyEvent& event) {
    if (event.binding != quorvik::Binding::toggle) return;
    const auto now = Clock::now();
    {
      const std::lock_guard lock(mutex);
      ++toggles;
      toggled_at = now;
    }
    cv.notify_one();
  });
  manager.start();

  Display* outside = XOpenDisplay(nullptr);
  const unsigned f6 = XKeysymToKeycode(outside, XK_F6);
  std::vector<double> latencies;
  const int warmup = 50;
  int lost = 0;
  for (int i = 0; i < warmup + presses; ++i) {
    int expected = 0;
    {
      const std::lock_guard lock(mutex);
      expected = toggles + 1;
    }
    const auto sent_at = Clock::now();
    XTestFakeKeyEvent(outside, f6, True, CurrentTime);
    XTestFakeKeyEvent(outside, f6, False, CurrentTime);
    XFlush(outside);
    std::unique_lock lock(mutex);
    if (!cv.wait_for(lock, std::chrono::seconds(2), [&] { return toggles >= expected; })) {
      ++lost;
      continue;
    }
    if (i >= warmup) latencies.push_back(micros(toggled_at - sent_at));
  }
  manager.stop();
  XCloseDisplay(outside);
  const Summary s = summarize(latencies);
  std::printf(
      "hotkey latency (XTest press -> toggle callback), %zu presses: median %.1f us, "
      "p99 %.1f us, max %.1f us, lost %d\n",
      latencies.size(), s.median, s.p99, s.max, lost);
}

void synthesizer_throughput(bool with_hook) {
  auto ledger = std::make_shared<quorvik::platform::SentInputLedger>();
  quorvik::platform::X11InputHook hook(ledger);
  if (with_hook) hook.start({});
  quorvik::platform::X11InputSynthesizer synth(ledger);
  const auto key = quorvik::KeyIdentity::character(U'a');
  synth.sync();  // connect outside the measurement
  const int pairs = 20000;
  int failed = 0;
  const auto start = Clock::now();
  for (int i = 0; i < pairs; ++i) {
    if (!synth.press(key) || !synth.release(key)) ++failed;
  }
  synth.sync();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (with_hook) hook.stop();
  std::printf(
      "synthesiser (%s): %d press+release pairs in %.3f s = %.0f pairs/s, %.2f us per "
      "pair, %d failed\n",
      with_hook ? "hook listening, ledger in use" : "no listener", pairs, seconds, pairs / seconds,
      seconds * 1e6 / pairs, failed);
}

void probe_cost() {
  // A titled window for the probe to find.
  Display* display = XOpenDisplay(nullptr);
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 200, 100, 0, 0, 0);
  const std::string title = "Diablo IV \xE2\x80\x94 bench";
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()),
                  static_cast<int>(title.size()));
  XMapRaised(display, window);
  XSync(display, False);

  quorvik::platform::X11WindowProbe probe;
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    const auto w = probe.foreground_window();
    if (w.status == ForegroundStatus::title && w.title == title) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const int queries = 10000;
  std::vector<double> each;
  each.reserve(queries);
  int wrong = 0;
  for (int i = 0; i < queries; ++i) {
    const auto t0 = Clock::now();
    const auto w = probe.foreground_window();
    each.push_back(micros(Clock::now() - t0));
    if (w.status != ForegroundStatus::title || w.title != title) ++wrong;
  }
  const Summary s = summarize(each);
  double total = 0;
  for (double v : each) total += v;
  std::printf(
      "window probe, %d queries: mean %.1f us, median %.1f us, p99 %.1f us, max %.1f us, "
      "%d wrong answers\n",
      queries, total / queries, s.median, s.p99, s.max, wrong);
  XDestroyWindow(display, window);
  XCloseDisplay(display);
}

}  // namespace

int main(int argc, char** argv) {
  const int presses = argc > 1 ? std::atoi(argv[1]) : 1000;
  quorvik::testing::XvfbSession session(true);
  setenv("DISPLAY", session.display_name().c_str(), 1);
  std::printf("X server: Xvfb %s with matchbox-window-manager\n", session.display_name().c_str());
  hotkey_latency(presses);
  synthesizer_throughput(false);
  synthesizer_throughput(true);
  probe_cost();
  return 0;
}

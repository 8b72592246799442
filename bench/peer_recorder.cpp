// The "game" of bench/peer_bench.sh: a window that records when each key event
// reaches it, and drives one program that types into it.
//
//   peer_recorder quorvik <pid> <delay ms> <presses> <rounds> <idle s>
//     Quorvik (already running, toggle key F6, one key slot "a") is started and
//     stopped <rounds> times by an outside XTest press of F6. Measures the idle
//     CPU first, then per round the start latency (F6 sent -> first "a"
//     arrives), the intervals between presses, the CPU per press (the whole
//     process, between the first and the last press of a round) and the stop
//     latency (F6 sent -> last key event arrives).
//   peer_recorder xdotool <delay ms> <presses> <rounds>
//     Runs `xdotool key --delay <delay> a a a ...` <rounds> times; the same
//     figures, start latency counted from the exec.
//
// Prints one row of the table of bench/peer_bench.sh. Times are taken when
// the event is read, on the steady clock.

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* TITLE = "Peer Bench Game";

// The window may not be viewable yet when we first ask for the focus (a busy
// machine, the window manager still mapping it): that BadMatch is retried, not
// fatal. Any other error ends the run as Xlib's default handler would.
int tolerate_early_focus(Display* display, XErrorEvent* error) {
  if (error->request_code == X_SetInputFocus && error->error_code == BadMatch) return 0;
  char text[128] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "peer_recorder: X error %s (request %d)\n", text, error->request_code);
  std::exit(2);
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double pct(std::vector<double> v, double p) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(std::lround(p * static_cast<double>(v.size() - 1)));
  return v[std::min(i, v.size() - 1)];
}

// CPU time of every thread of a process, in nanoseconds (schedstat).
double cpu_ns(pid_t pid) {
  double total = 0;
  const std::string dir = "/proc/" + std::to_string(pid) + "/task";
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return NAN;
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    std::ifstream f(dir + "/" + e->d_name + "/schedstat");
    double run = 0;
    if (f >> run) total += run;
  }
  closedir(d);
  return total;
}

struct Event {
  bool press;
  unsigned keycode;
  Clock::time_point at;
};

class Game {
 public:
  Game() {
    XSetErrorHandler(&tolerate_early_focus);
    _display = XOpenDisplay(nullptr);
    if (_display == nullptr) {
      std::fprintf(stderr, "peer_recorder: no X display\n");
      std::exit(2);
    }
    _outside = XOpenDisplay(nullptr);
    _window = XCreateSimpleWindow(_display, DefaultRootWindow(_display), 0, 0, 400, 300, 0, 0, 0);
    XStoreName(_display, _window, TITLE);
    XSelectInput(_display, _window, KeyPressMask | KeyReleaseMask | FocusChangeMask);
    XMapRaised(_display, _window);
    XSync(_display, False);
    _a = XKeysymToKeycode(_display, XK_a);
    _f6 = XKeysymToKeycode(_outside, XK_F6);
    // Wait for the window manager to map and focus it.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
      Window focus = None;
      int revert = 0;
      XGetInputFocus(_display, &focus, &revert);
      if (focus == _window) break;
      XSetInputFocus(_display, _window, RevertToParent, CurrentTime);
      XSync(_display, False);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~Game() {
    XCloseDisplay(_outside);
    XDestroyWindow(_display, _window);
    XCloseDisplay(_display);
  }

  void tap_f6() {
    XTestFakeKeyEvent(_outside, _f6, True, CurrentTime);
    XTestFakeKeyEvent(_outside, _f6, False, CurrentTime);
    XFlush(_outside);
  }

  // Reads the events of key "a" until `until` passes or `done` says so.
  template <typename Done>
  void read(std::vector<Event>& out, Clock::time_point until, Done done) {
    for (;;) {
      while (XPending(_display) > 0) {
        XEvent ev;
        XNextEvent(_display, &ev);
        const auto at = Clock::now();
        if ((ev.type == KeyPress || ev.type == KeyRelease) && ev.xkey.keycode == _a) {
          out.push_back({ev.type == KeyPress, ev.xkey.keycode, at});
          if (done(out)) return;
        }
      }
      const auto left = until - Clock::now();
      if (left <= Clock::duration::zero()) return;
      pollfd fd{ConnectionNumber(_display), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(std::max<double>(1, ms(left))));
    }
  }

  // Reads until nothing arrived for `quiet`.
  void read_until_quiet(std::vector<Event>& out, std::chrono::milliseconds quiet) {
    for (;;) {
      const std::size_t before = out.size();
      read(out, Clock::now() + quiet,
           [&](const std::vector<Event>& v) { return v.size() > before; });
      if (out.size() == before) return;
    }
  }

 private:
  Display* _display = nullptr;
  Display* _outside = nullptr;
  Window _window = 0;
  unsigned _a = 0;
  unsigned _f6 = 0;
};

struct Figures {
  std::vector<double> intervals;  // ms
  std::vector<double> starts;     // ms
  std::vector<double> stops;      // ms
  double cpu_ns = 0;
  long cpu_presses = 0;
};

void add_round(Figures& f, const std::vector<Event>& events, Clock::time_point sent,
               double cpu_first, double cpu_last) {
  std::vector<Clock::time_point> presses;
  for (const Event& e : events) {
    if (e.press) presses.push_back(e.at);
  }
  if (presses.empty()) return;
  f.starts.push_back(ms(presses.front() - sent));
  for (std::size_t i = 1; i < presses.size(); ++i) {
    f.intervals.push_back(ms(presses[i] - presses[i - 1]));
  }
  f.cpu_ns += cpu_last - cpu_first;
  f.cpu_presses += static_cast<long>(presses.size()) - 1;
}

void print_row(const char* name, double delay, const Figures& f, double idle_pct, bool has_stop) {
  const double median = pct(f.intervals, 0.5);
  char idle[32] = "-";
  if (!std::isnan(idle_pct)) std::snprintf(idle, sizeof idle, "%.3f %%", idle_pct);
  char start[48];
  std::snprintf(start, sizeof start, "%.2f / %.2f", pct(f.starts, 0.5), pct(f.starts, 0.95));
  char stop[48] = "-";
  if (has_stop) {
    std::snprintf(stop, sizeof stop, "%.2f / %.2f", pct(f.stops, 0.5), pct(f.stops, 0.99));
  }
  std::printf("| %-8s | %9zu | %9.3f | %+12.3f | %10.3f | %12.3f | %8s | %18s | %17s |\n", name,
              f.intervals.size(), median, median - delay, pct(f.intervals, 0.99) - median,
              f.cpu_presses > 0 ? f.cpu_ns / 1e6 / static_cast<double>(f.cpu_presses) : NAN, idle,
              start, stop);
  std::fflush(stdout);
}

int run_quorvik(pid_t pid, double delay, long presses, int rounds, double idle_s) {
  Game game;
  std::this_thread::sleep_for(std::chrono::seconds(1));
  double idle_pct = NAN;
  if (idle_s > 0) {
    const double c0 = cpu_ns(pid);
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(idle_s));
    idle_pct = 100.0 * (cpu_ns(pid) - c0) / (ms(Clock::now() - t0) * 1e6);
  }
  Figures f;
  for (int r = 0; r < rounds; ++r) {
    std::vector<Event> events;
    double cpu_first = 0;
    double cpu_last = 0;
    long seen = 0;
    const auto sent = Clock::now();
    game.tap_f6();
    game.read(events,
              sent + std::chrono::seconds(10) +
                  std::chrono::milliseconds(static_cast<long>(delay * presses * 2)),
              [&](const std::vector<Event>& v) {
                if (!v.back().press) return false;
                ++seen;
                if (seen == 1) cpu_first = cpu_ns(pid);
                if (seen == presses) cpu_last = cpu_ns(pid);
                return seen >= presses;
              });
    if (seen < presses) {
      std::fprintf(stderr, "peer_recorder: round %d saw only %ld presses\n", r, seen);
      return 1;
    }
    const auto stop_sent = Clock::now();
    game.tap_f6();
    std::vector<Event> tail;
    game.read_until_quiet(tail, std::chrono::milliseconds(300));
    const Clock::time_point last = tail.empty() ? stop_sent : tail.back().at;
    f.stops.push_back(std::max(0.0, ms(last - stop_sent)));
    add_round(f, events, sent, cpu_first, cpu_last);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  print_row("Quorvik", delay, f, idle_pct, true);
  return 0;
}

int run_xdotool(double delay, long presses, int rounds) {
  Game game;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Figures f;
  const std::string delay_text = std::to_string(static_cast<long>(delay));
  for (int r = 0; r < rounds; ++r) {
    std::vector<std::string> args = {"xdotool", "key", "--delay", delay_text};
    for (long i = 0; i < presses; ++i) args.emplace_back("a");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<Event> events;
    const auto sent = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
      execvp("xdotool", argv.data());
      _exit(127);
    }
    double cpu_first = 0;
    double cpu_last = 0;
    long seen = 0;
    game.read(events,
              sent + std::chrono::seconds(10) +
                  std::chrono::milliseconds(static_cast<long>(delay * presses * 2)),
              [&](const std::vector<Event>& v) {
                if (!v.back().press) return false;
                ++seen;
                if (seen == 1) cpu_first = cpu_ns(child);
                if (seen == presses) cpu_last = cpu_ns(child);
                return seen >= presses;
              });
    int status = 0;
    waitpid(child, &status, 0);
    if (seen < presses) {
      std::fprintf(stderr, "peer_recorder: xdotool round %d gave only %ld presses\n", r, seen);
      return 1;
    }
    std::vector<Event> tail;
    game.read_until_quiet(tail, std::chrono::milliseconds(200));
    add_round(f, events, sent, cpu_first, cpu_last);
  }
  print_row("xdotool", delay, f, NAN, false);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 7 && std::strcmp(argv[1], "quorvik") == 0) {
    return run_quorvik(static_cast<pid_t>(std::atol(argv[2])), std::atof(argv[3]),
                       std::atol(argv[4]), std::atoi(argv[5]), std::atof(argv[6]));
  }
  if (argc >= 5 && std::strcmp(argv[1], "xdotool") == 0) {
    return run_xdotool(std::atof(argv[2]), std::atol(argv[3]), std::atoi(argv[4]));
  }
  if (argc >= 2 && std::strcmp(argv[1], "header") == 0) {
    std::printf(
        "| program  | intervals | median ms | median error | p99 spread | CPU ms/press | idle CPU "
        "| start p50 / p95 ms | stop p50 / p99 ms |\n"
        "|----------|-----------|-----------|--------------|------------|--------------|----------"
        "|--------------------|-------------------|\n");
    return 0;
  }
  std::fprintf(stderr,
               "usage: peer_recorder quorvik <pid> <delay ms> <presses> <rounds> <idle s>\n"
               "       peer_recorder xdotool <delay ms> <presses> <rounds>\n");
  return 2;
}

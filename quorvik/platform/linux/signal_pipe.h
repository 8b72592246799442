#pragma once
// Turns the termination signals (SIGINT, SIGTERM, SIGHUP) into bytes on a
// pipe, so that an event loop can run the orderly shutdown outside the signal
// handler. The handler does nothing but write the signal number (one byte).

#include <signal.h>

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace quorvik::platform {

class SignalPipe {
 public:
  // Installs the handlers for the given signals. Only one SignalPipe may be
  // installed at a time; a second one throws PlatformError, as does a failed
  // pipe2() or sigaction().
  explicit SignalPipe(std::span<const int> signal_numbers);
  // Restores the signals' previous dispositions and closes the pipe.
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  // Non-blocking, close-on-exec read end; readable when a signal arrived.
  int read_fd() const { return _read_fd; }
  // Reads one pending signal number; 0 when none is pending.
  int take_signal();

  // SIGINT, SIGTERM and SIGHUP: Ctrl+C, kill, and the end of the terminal or
  // desktop session.
  static constexpr std::array<int, 3> TERMINATION_SIGNALS = {SIGINT, SIGTERM, SIGHUP};

 private:
  void _uninstall();

  int _read_fd = -1;
  int _write_fd = -1;
  std::vector<std::pair<int, struct sigaction>> _previous;
};

}  // namespace quorvik::platform

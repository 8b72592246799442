#include "quorvik/platform/linux/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "quorvik/seams.h"

namespace quorvik::platform {
namespace {

// The write end the handler uses; -1 while no SignalPipe is installed.
std::atomic<int> g_write_fd{-1};

extern "C" void on_signal(int signo) {
  const int saved_errno = errno;
  const int fd = g_write_fd.load(std::memory_order_relaxed);
  if (fd >= 0) {
    const auto byte = static_cast<unsigned char>(signo);
    // A full pipe means a shutdown is pending already; dropping the byte is fine.
    [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
  }
  errno = saved_errno;
}

std::string errno_text(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

SignalPipe::SignalPipe(std::span<const int> signal_numbers) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw PlatformError(errno_text("pipe2"));
  int expected = -1;
  if (!g_write_fd.compare_exchange_strong(expected, fds[1])) {
    ::close(fds[0]);
    ::close(fds[1]);
    throw PlatformError("SignalPipe: another one is installed");
  }
  _read_fd = fds[0];
  _write_fd = fds[1];
  for (int signo : signal_numbers) {
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction previous {};
    if (::sigaction(signo, &action, &previous) != 0) {
      const std::string text = errno_text("sigaction");
      _uninstall();
      throw PlatformError(text);
    }
    _previous.emplace_back(signo, previous);
  }
}

SignalPipe::~SignalPipe() { _uninstall(); }

void SignalPipe::_uninstall() {
  for (auto it = _previous.rbegin(); it != _previous.rend(); ++it) {
    ::sigaction(it->first, &it->second, nullptr);
  }
  _previous.clear();
  int mine = _write_fd;
  g_write_fd.compare_exchange_strong(mine, -1);
  if (_read_fd >= 0) ::close(_read_fd);
  if (_write_fd >= 0) ::close(_write_fd);
  _read_fd = _write_fd = -1;
}

int SignalPipe::take_signal() {
  unsigned char byte = 0;
  const ssize_t n = ::read(_read_fd, &byte, 1);
  return n == 1 ? static_cast<int>(byte) : 0;
}

}  // namespace quorvik::platform

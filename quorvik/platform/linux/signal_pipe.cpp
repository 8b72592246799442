#include "quorvik/platform/linux/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "quorvik/platform.h"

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
  read_fd_ = fds[0];
  write_fd_ = fds[1];
  for (int signo : signal_numbers) {
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction previous {};
    if (::sigaction(signo, &action, &previous) != 0) {
      const std::string text = errno_text("sigaction");
      uninstall();
      throw PlatformError(text);
    }
    previous_.emplace_back(signo, previous);
  }
}

SignalPipe::~SignalPipe() { uninstall(); }

void SignalPipe::uninstall() {
  for (auto it = previous_.rbegin(); it != previous_.rend(); ++it) {
    ::sigaction(it->first, &it->second, nullptr);
  }
  previous_.clear();
  int mine = write_fd_;
  g_write_fd.compare_exchange_strong(mine, -1);
  if (read_fd_ >= 0) ::close(read_fd_);
  if (write_fd_ >= 0) ::close(write_fd_);
  read_fd_ = write_fd_ = -1;
}

int SignalPipe::take_signal() {
  unsigned char byte = 0;
  const ssize_t n = ::read(read_fd_, &byte, 1);
  return n == 1 ? static_cast<int>(byte) : 0;
}

}  // namespace quorvik::platform

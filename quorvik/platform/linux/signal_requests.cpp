#include "quorvik/platform/linux/signal_requests.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "quorvik/logging.h"
#include "quorvik/platform/linux/signal_pipe.h"

namespace quorvik::platform {

SignalRequests::SignalRequests() = default;

SignalRequests::~SignalRequests() { stop(); }

void SignalRequests::start(Request request) {
  if (_pipe) throw PlatformError("SignalRequests: already started");
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    throw PlatformError(std::string("pipe2: ") + std::strerror(errno));
  }
  try {
    _pipe = std::make_unique<SignalPipe>(SignalPipe::TERMINATION_SIGNALS);
  } catch (...) {
    ::close(fds[0]);
    ::close(fds[1]);
    throw;
  }
  _wake_read = fds[0];
  _wake_write = fds[1];
  _reader = std::thread([this, request = std::move(request)] { _read(request); });
}

void SignalRequests::stop() {
  if (!_pipe) return;
  const char wake = 0;
  [[maybe_unused]] const ssize_t n = ::write(_wake_write, &wake, 1);
  _reader.join();
  ::close(_wake_read);
  ::close(_wake_write);
  _wake_read = _wake_write = -1;
  _pipe.reset();
}

void SignalRequests::_read(const Request& request) {
  for (;;) {
    pollfd fds[2] = {{_pipe->read_fd(), POLLIN, 0}, {_wake_read, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;  // a signal arrived while we waited: read it next
      logging::get("quorvik.platform")
          ->error("Waiting for termination signals failed: {}", std::strerror(errno));
      return;
    }
    if (fds[1].revents != 0) return;
    while (const int signo = _pipe->take_signal()) request(signo);
  }
}

}  // namespace quorvik::platform

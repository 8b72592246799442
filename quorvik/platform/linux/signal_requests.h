#pragma once
// The termination signals (SIGINT, SIGTERM, SIGHUP) as requests: the
// handlers write to a SignalPipe, a reader thread of ours turns each byte
// into a call of the request callback.

#include <memory>
#include <thread>

#include "quorvik/seams.h"

namespace quorvik::platform {

class SignalPipe;

class SignalRequests final : public TerminationRequests {
 public:
  SignalRequests();
  ~SignalRequests() override;
  SignalRequests(const SignalRequests&) = delete;
  SignalRequests& operator=(const SignalRequests&) = delete;

  void start(Request request) override;
  void stop() override;

 private:
  void _read(const Request& request);

  std::unique_ptr<SignalPipe> _pipe;
  int _wake_read = -1;  // stop() writes here to end the reader
  int _wake_write = -1;
  std::thread _reader;
};

}  // namespace quorvik::platform

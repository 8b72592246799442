#pragma once
// Console control events (Ctrl+C, Ctrl+Break, the console closing, logoff,
// shutdown) as requests to end the program.

#include "quorvik/seams.h"

namespace quorvik::platform {

class ConsoleControlRequests final : public TerminationRequests {
 public:
  ConsoleControlRequests() = default;
  ~ConsoleControlRequests() override;
  ConsoleControlRequests(const ConsoleControlRequests&) = delete;
  ConsoleControlRequests& operator=(const ConsoleControlRequests&) = delete;

  void start(Request request) override;
  void stop() override;

 private:
  bool _started = false;
};

}  // namespace quorvik::platform

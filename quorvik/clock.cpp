#include "quorvik/clock.h"

namespace quorvik {
namespace {

class SteadyClock final : public Clock {
 public:
  TimePoint now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace

std::shared_ptr<const Clock> steady_clock_source() {
  static const auto CLOCK = std::make_shared<const SteadyClock>();
  return CLOCK;
}

}  // namespace quorvik

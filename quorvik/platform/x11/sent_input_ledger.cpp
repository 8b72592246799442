#include "quorvik/platform/x11/sent_input_ledger.h"

#include <algorithm>

namespace quorvik::platform {

void SentInputLedger::record(SentInput input) {
  const auto now = Clock::now();
  const std::lock_guard lock(mutex_);
  drop_expired(now);
  if (entries_.size() >= MAX_ENTRIES) entries_.pop_front();
  entries_.push_back({input, now});
}

bool SentInputLedger::consume(SentInput input) {
  const auto now = Clock::now();
  const std::lock_guard lock(mutex_);
  drop_expired(now);
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.input == input; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

std::size_t SentInputLedger::pending() const {
  const std::lock_guard lock(mutex_);
  return entries_.size();
}

void SentInputLedger::drop_expired(Clock::time_point now) {
  while (!entries_.empty() && now - entries_.front().sent > MAX_AGE) entries_.pop_front();
}

}  // namespace quorvik::platform

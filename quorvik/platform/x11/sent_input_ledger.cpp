#include "quorvik/platform/x11/sent_input_ledger.h"

#include <algorithm>

namespace quorvik::platform {

void SentInputLedger::record(SentInput input) {
  const auto now = Clock::now();
  const std::lock_guard lock(_mutex);
  _drop_expired(now);
  if (_entries.size() >= MAX_ENTRIES) _entries.pop_front();
  _entries.push_back({input, now});
}

bool SentInputLedger::consume(SentInput input) {
  const auto now = Clock::now();
  const std::lock_guard lock(_mutex);
  _drop_expired(now);
  const auto it = std::find_if(_entries.begin(), _entries.end(),
                               [&](const Entry& e) { return e.input == input; });
  if (it == _entries.end()) return false;
  _entries.erase(it);
  return true;
}

std::size_t SentInputLedger::pending() const {
  const std::lock_guard lock(_mutex);
  return _entries.size();
}

void SentInputLedger::_drop_expired(Clock::time_point now) {
  while (!_entries.empty() && now - _entries.front().sent > MAX_AGE) _entries.pop_front();
}

}  // namespace quorvik::platform

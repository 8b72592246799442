#include "quorvik/hook_watchdog.h"

#include <utility>

namespace quorvik {
namespace {

// a - b on the wrapping tick: positive when a is later.
std::int32_t ticks_after(std::uint32_t a, std::uint32_t b) {
  return static_cast<std::int32_t>(a - b);
}

}  // namespace

HookWatchdog::HookWatchdog(LastInputSource last_input, Clock clock, HookBlind blind)
    : _last_input(std::move(last_input)), _clock(std::move(clock)), _blind(std::move(blind)) {
  if (_last_input) _input_seen = _last_input();
}

std::optional<std::string> HookWatchdog::check() {
  const std::uint32_t now = _clock();
  if (_failed_at) {
    if (ticks_after(now, *_failed_at) < RETRY_MS) return std::nullopt;
    return std::string("the last attempt failed");
  }
  if (_woke) return std::string("the system resumed or the session was unlocked");

  const bool hook_heard = _hook_events != _hook_events_seen;
  _hook_events_seen = _hook_events;
  const std::optional<std::uint32_t> input = _last_input ? _last_input() : std::nullopt;
  const bool input_moved = input && input != _input_seen;
  if (input) _input_seen = input;
  if (hook_heard) {
    _suspect_since.reset();
    return std::nullopt;
  }
  if (input_moved && !_suspect_since) {
    // Asked only on a suspicion: the answer may cost a system call or two.
    if (_blind && _blind()) return std::nullopt;
    _suspect_since = now;
    return std::nullopt;
  }
  if (!_suspect_since || ticks_after(now, *_suspect_since) < GRACE_MS) return std::nullopt;
  return std::string("the system saw input that the hook did not");
}

void HookWatchdog::reinstalled(bool ok) {
  _woke = false;
  _suspect_since.reset();
  _hook_events_seen = _hook_events;
  if (_last_input) _input_seen = _last_input();
  if (ok) {
    _failed_at.reset();
  } else {
    _failed_at = _clock();
  }
}

}  // namespace quorvik

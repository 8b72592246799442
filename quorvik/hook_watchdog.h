#pragma once
// Decides when a global input hook that the system may drop without notice
// (Windows removes a low-level hook whose procedure once kept it waiting too
// long) has to be installed again.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quorvik {

// Polled on the hook's own thread, the same thread whose hook procedures
// report their events here; it holds no lock and starts no thread.
//
// The hook is judged lost when the system's last-input time moved on while
// the hook saw no event, and the hook still has seen none GRACE_MS later (so
// an event on its way into the hook procedure at the first look is not taken
// for a loss). A resume from sleep or an unlocked session is reason enough on
// its own: the hook may have been dropped while the machine was away and no
// input has proved it yet. While the hook cannot see the input anyway
// (Windows: an elevated window has the focus, and the hook of a process with
// less rights is not called), input past it proves nothing.
class HookWatchdog {
 public:
  // An opaque stamp of the system's last input that changes with every
  // input; nullopt when it cannot be read.
  using LastInputSource = std::function<std::optional<std::uint32_t>()>;
  // Milliseconds on a wrapping 32-bit tick.
  using Clock = std::function<std::uint32_t()>;
  // True while the hook cannot see the input anyway; may be empty.
  using HookBlind = std::function<bool()>;

  static constexpr std::int32_t GRACE_MS = 500;
  // A reinstall that failed is tried again this much later.
  static constexpr std::int32_t RETRY_MS = 3000;

  HookWatchdog(LastInputSource last_input, Clock clock, HookBlind blind = {});

  // The hook procedure saw an event (any event, our own synthetic ones too).
  void hook_event() { ++_hook_events; }
  // The machine resumed from sleep or the session was unlocked.
  void system_woke() { _woke = true; }

  // Whether the hooks are to be installed again now; the reason, for the log.
  std::optional<std::string> check();
  // The hooks were installed again (ok) or could not be (retried later).
  void reinstalled(bool ok);

 private:
  LastInputSource _last_input;
  Clock _clock;
  HookBlind _blind;
  std::uint64_t _hook_events = 0;
  std::uint64_t _hook_events_seen = 0;          // at the previous check
  std::optional<std::uint32_t> _input_seen;     // the stamp at the previous check
  std::optional<std::uint32_t> _suspect_since;  // input past a silent hook, first seen
  std::optional<std::uint32_t> _failed_at;      // the last failed reinstall
  bool _woke = false;
};

}  // namespace quorvik

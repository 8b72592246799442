#pragma once
// A short record of the input this program sent through XTest, shared by the
// synthesiser (which writes it) and the hook (which reads it). XTest events of
// every client arrive from the same XTEST device, so the hook cannot tell ours
// from xdotool's or a remote desktop's by their source; it skips an XTest event
// only when it matches an entry here, and consumes that entry.

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>

namespace quorvik::platform {

struct SentInput {
  enum class Kind { key_press, key_release, button_press, button_release };
  Kind kind = Kind::key_press;
  int detail = 0;  // keycode or button number

  bool operator==(const SentInput&) const = default;
};

class SentInputLedger {
 public:
  using Clock = std::chrono::steady_clock;

  // Entries older than this are dropped: their event was lost (no listener
  // was running), and they must not swallow a later event of the user's.
  static constexpr std::chrono::seconds MAX_AGE{3};
  // Bound on entries kept while no listener consumes them.
  static constexpr std::size_t MAX_ENTRIES = 1024;

  // Called before the event is sent, so the listener can never see the event
  // before its entry.
  void record(SentInput input);
  // True (and the oldest equal entry is removed) when the event is ours.
  bool consume(SentInput input);
  // Entries not yet matched by the listener.
  std::size_t pending() const;

 private:
  void _drop_expired(Clock::time_point now);

  struct Entry {
    SentInput input;
    Clock::time_point sent;
  };
  mutable std::mutex _mutex;
  std::deque<Entry> _entries;
};

}  // namespace quorvik::platform

#pragma once
// Why repetition pauses, and the small interface through which the engine
// asks for that verdict (PauseDetector implements it; tests fake it).

#include <string>

namespace quorvik {

struct PauseReason {
  bool paused = false;
  std::string reason = "none";  // "none", "chat", "focus", "typing", ...

  // "Active", "Paused (window unfocused)", "Paused (chat mode)", ...
  std::string to_string() const;

  bool operator==(const PauseReason&) const = default;
};

// What the engine needs of a pause detector. Both calls come from the
// engine's worker thread; implementations must be thread-safe against
// setters called from the UI thread.
class PauseCheck {
 public:
  virtual ~PauseCheck() = default;
  // A fresh verdict on every call.
  virtual bool should_pause() = 0;
  // The result of the latest check; read right after should_pause() answered true.
  virtual PauseReason last_reason() const = 0;
};

}  // namespace quorvik

#pragma once
// Why repetition pauses, and the small interface through which the engine
// asks for that verdict (PauseDetector implements it; tests fake it).

#include <optional>
#include <string>
#include <string_view>

namespace quorvik {

enum class PauseCause {
  focus,  // the focus check is on and no target window is in front
  chat,   // the player opened the game's chat
};

// The cause's word, as the status protocol and the log speak it: "focus",
// "chat". No pause is "none".
std::string_view pause_word(std::optional<PauseCause> cause);
// The word's cause; nullopt for "none" and for any word that names no cause.
std::optional<PauseCause> pause_cause_from_word(std::string_view word);
// Why, in a few words: "game window not focused", "chat mode active"; for
// no cause, "active".
std::string_view pause_detail(std::optional<PauseCause> cause);
// The status line: "Active", "Paused (game window not focused)",
// "Paused (chat mode active)".
std::string pause_wording(std::optional<PauseCause> cause);

// What the engine needs of a pause detector. Called from the engine's worker
// thread; implementations must be thread-safe against setters called from the
// UI thread.
class PauseCheck {
 public:
  virtual ~PauseCheck() = default;
  // A fresh verdict on every call: why repetition must pause now, or nothing.
  virtual std::optional<PauseCause> check() = 0;
  // Whether what the last check() looked at still holds: asked right before
  // input goes out, so that a focus change after the check holds the input
  // back. True when nothing changed or that cannot be told.
  virtual bool still_as_checked() { return true; }
};

}  // namespace quorvik

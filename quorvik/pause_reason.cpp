#include "quorvik/pause_reason.h"

namespace quorvik {

std::string PauseReason::to_string() const {
  if (!paused) return "Active";
  if (reason == "focus") return "Paused (window unfocused)";
  if (reason == "typing") return "Paused (text input detected)";
  if (reason == "chat") return "Paused (chat mode)";
  return "Paused (" + reason + ")";
}

}  // namespace quorvik

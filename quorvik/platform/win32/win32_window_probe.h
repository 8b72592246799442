#pragma once
// The foreground window, from user32.

#include <cstdint>
#include <optional>

#include "quorvik/seams.h"

namespace quorvik::platform {

// GetForegroundWindow, GetWindowTextLengthW and GetWindowTextW for the title
// (UTF-16 to UTF-8).
class Win32WindowProbe : public WindowProbe {
 public:
  // A title of length 0 (also what GetWindowTextLengthW answers on failure)
  // is reported as an empty title: such a window is never a target.
  ForegroundWindow foreground_window() override;
  // GetForegroundWindow alone.
  std::optional<std::uintptr_t> foreground_id() override;
  // See foreground_is_elevated_and_we_are_not().
  bool foreground_elevated() const;
};

// Whether the foreground window belongs to an elevated process while this
// program runs without elevation. Windows then drops our synthetic input
// (UIPI), so the window can tell the user to run both at the same level.
// A foreground process whose token we may not even query is counted as
// elevated. False when there is no foreground window or we are elevated.
bool foreground_is_elevated_and_we_are_not();

// Whether the given process runs elevated; nullopt when it cannot be told.
std::optional<bool> process_is_elevated(unsigned long process_id);

}  // namespace quorvik::platform

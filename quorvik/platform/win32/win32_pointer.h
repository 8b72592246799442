#pragma once
// The pointer on Windows: its place (GetCursorPos), moves of ours
// (SetCursorPos, then SendInput with absolute virtual-desktop coordinates,
// tagged as ours so that our hook and the mouse-move stop leave them out), and the client area of
// the foreground window (GetClientRect + ClientToScreen). The program is per-monitor DPI aware (its
// manifest), so all of these are physical pixels, whatever the game's own awareness.

#include <optional>

#include "quorvik/seams.h"

namespace quorvik::platform {

class Win32Pointer final : public PointerControl {
 public:
  std::optional<ScreenPoint> position() override;
  bool move_to(ScreenPoint point) override;
  std::optional<ScreenRect> focused_client_area() override;
};

// The client area of a window on the desktop; nullopt when it is gone.
std::optional<ScreenRect> win32_client_area(void* window);

}  // namespace quorvik::platform

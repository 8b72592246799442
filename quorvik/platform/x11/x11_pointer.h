#pragma once
// The pointer on X11: its place (XQueryPointer), moves of ours (XTest motion
// on the root window), and the client area of the window in front: the
// client window (the one with WM_STATE, inside the window manager's frame)
// of the top-level window that has the focus, placed on the root window with
// XTranslateCoordinates.

#include <mutex>
#include <optional>
#include <string>

#include "quorvik/seams.h"

struct _XDisplay;

namespace quorvik::platform {

class X11Pointer final : public PointerControl {
 public:
  explicit X11Pointer(std::string display_name = {});
  ~X11Pointer() override;

  std::optional<ScreenPoint> position() override;
  bool move_to(ScreenPoint point) override;
  std::optional<ScreenRect> focused_client_area() override;

 private:
  bool _connect();

  std::string _display_name;
  std::mutex _mutex;
  _XDisplay* _display = nullptr;
};

// The client window (the one with WM_STATE) that `window` is, lies in, or
// holds; `window` itself when none has WM_STATE (no window manager).
unsigned long x11_client_window(_XDisplay* display, unsigned long window);
// A window's inside on the root window; nullopt when it is gone.
std::optional<ScreenRect> x11_client_area(_XDisplay* display, unsigned long window);

// Where the pointer is on the root window; nullopt when the server cannot say.
std::optional<ScreenPoint> x11_pointer_position(_XDisplay* display);

}  // namespace quorvik::platform

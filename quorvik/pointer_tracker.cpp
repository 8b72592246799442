#include "quorvik/pointer_tracker.h"

#include <cmath>
#include <utility>

namespace quorvik {

PointerTracker::PointerTracker(std::shared_ptr<PointerControl> pointer)
    : _pointer(std::move(pointer)) {}

void PointerTracker::begin_run(double stop_distance_px) {
  const std::lock_guard lock(_lock);
  _stop_distance = stop_distance_px;
  _took_mouse = false;
  _origin = _pointer ? _pointer->position() : std::nullopt;
}

bool PointerTracker::_player_moved_locked() {
  if (_took_mouse) return true;
  if (_stop_distance <= 0 || !_pointer) return false;
  const std::optional<ScreenPoint> now = _pointer->position();
  if (!now) return false;
  if (!_origin) {
    // Unknown at the start (the pointer could not be read then): from here.
    _origin = now;
    return false;
  }
  const double dx = now->x - _origin->x;
  const double dy = now->y - _origin->y;
  _took_mouse = std::hypot(dx, dy) >= _stop_distance;
  return _took_mouse;
}

bool PointerTracker::player_took_mouse() {
  const std::lock_guard lock(_lock);
  return _player_moved_locked();
}

bool PointerTracker::move_to(ScreenPoint point) {
  const std::lock_guard lock(_lock);
  if (!_pointer) return false;
  _player_moved_locked();
  const bool moved = _pointer->move_to(point);
  // Where we put it, also when the move failed half-way: a failed move is
  // not the player's.
  _origin = moved ? std::optional<ScreenPoint>(point) : _pointer->position();
  return moved;
}

std::optional<ScreenRect> PointerTracker::focused_client_area() {
  if (!_pointer) return std::nullopt;
  return _pointer->focused_client_area();
}

}  // namespace quorvik

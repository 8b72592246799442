#pragma once
// Tells the player's pointer moves from ours. A run starts from where the
// pointer is; every move of ours (a click point) becomes the new place to
// measure from, so that our own moves never count. The player has taken the
// mouse once the pointer is the stop distance or more, in a straight line,
// from that place. Moves by other programs count as the player's.
//
// Thread-safe: the engine's worker moves the pointer while the window asks
// whether the player took the mouse. One lock orders the two, so a check never
// reads the pointer after our move and the place from before it.

#include <memory>
#include <mutex>
#include <optional>

#include "quorvik/seams.h"

namespace quorvik {

class PointerTracker {
 public:
  // `pointer` may be null: then nothing moves and the player never takes
  // the mouse.
  explicit PointerTracker(std::shared_ptr<PointerControl> pointer);

  // A run begins: the place to measure from is where the pointer is now.
  // `stop_distance_px` of 0 or less: the player's moves are not watched.
  void begin_run(double stop_distance_px);
  // Whether the player moved the pointer the stop distance or more since the
  // run began or since our last move; once true it stays true until the next
  // begin_run. False while nothing is watched or the pointer cannot be read.
  bool player_took_mouse();

  // Moves the pointer for a click of ours; the place to measure from moves
  // with it. A move of the player's that came before ours is noted first, so
  // that ours does not hide it. False when the move failed.
  bool move_to(ScreenPoint point);
  // The client area of the window in front (PointerControl).
  std::optional<ScreenRect> focused_client_area();

 private:
  bool _player_moved_locked();

  std::shared_ptr<PointerControl> _pointer;
  std::mutex _lock;
  double _stop_distance = 0;
  std::optional<ScreenPoint> _origin;
  bool _took_mouse = false;
};

}  // namespace quorvik

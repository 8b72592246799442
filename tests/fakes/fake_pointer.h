#pragma once
// A PointerControl whose pointer and window the test sets: moves of ours are
// recorded and put the pointer there; the player's moves are made with
// move_by_player().

#include <mutex>
#include <optional>
#include <vector>

#include "quorvik/seams.h"

namespace quorvik::fakes {

class FakePointer : public PointerControl {
 public:
  std::optional<ScreenPoint> position() override {
    std::lock_guard lock(_mutex);
    return _readable ? std::optional<ScreenPoint>(_position) : std::nullopt;
  }
  bool move_to(ScreenPoint point) override {
    std::lock_guard lock(_mutex);
    if (_fail_moves) return false;
    _moves.push_back(point);
    _position = point;
    return true;
  }
  std::optional<ScreenRect> focused_client_area() override {
    std::lock_guard lock(_mutex);
    return _area;
  }

  void move_by_player(ScreenPoint point) {
    std::lock_guard lock(_mutex);
    _position = point;
  }
  void set_area(std::optional<ScreenRect> area) {
    std::lock_guard lock(_mutex);
    _area = area;
  }
  void set_readable(bool readable) {
    std::lock_guard lock(_mutex);
    _readable = readable;
  }
  void set_fail_moves(bool fail) {
    std::lock_guard lock(_mutex);
    _fail_moves = fail;
  }
  std::vector<ScreenPoint> moves() const {
    std::lock_guard lock(_mutex);
    return _moves;
  }

 private:
  mutable std::mutex _mutex;
  ScreenPoint _position{500, 500};
  std::optional<ScreenRect> _area = ScreenRect{100, 50, 800, 600};
  bool _readable = true;
  bool _fail_moves = false;
  std::vector<ScreenPoint> _moves;
};

}  // namespace quorvik::fakes

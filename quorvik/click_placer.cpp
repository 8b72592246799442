#include "quorvik/click_placer.h"

#include <utility>

#include "quorvik/click_point.h"
#include "quorvik/logging.h"

namespace quorvik {
namespace {

auto logger() { return logging::get("quorvik.click_placer"); }

}  // namespace

ClickPlacer::ClickPlacer(std::shared_ptr<PointerTracker> tracker, std::uint64_t seed)
    : _tracker(std::move(tracker)), _random(seed) {}

ClickPlacer::Result ClickPlacer::place(const KeySlot& slot, const KeyChord& chord) {
  if (!slot.at || !chord.key.is_mouse()) return Result::nothing_to_do;
  const std::lock_guard lock(_lock);
  const auto fail = [&](const char* why) {
    if (!_failing) {
      logger()->warn("Click on \"{}\" at {:.3f}, {:.3f} not made: {}", slot.key, slot.at->x,
                     slot.at->y, why);
    }
    _failing = true;
    return Result::failed;
  };
  if (!_tracker) return fail("the pointer cannot be moved on this system");
  const std::optional<ScreenRect> area = _tracker->focused_client_area();
  if (!area) return fail("no window is in front");
  const auto point = point_in_area(*area, *slot.at, slot.jitter_px.value_or(0.0), _random);
  if (!point) return fail("the window in front has no client area");
  if (!_tracker->move_to(*point)) return fail("the pointer could not be moved");
  if (_failing) logger()->info("Clicks on their points work again");
  _failing = false;
  return Result::placed;
}

}  // namespace quorvik

#pragma once
// Click points: a slot's point (fractions of the target window's client
// area) turned into a pixel of the desktop and back.

#include <optional>
#include <random>

#include "quorvik/config.h"
#include "quorvik/seams.h"

namespace quorvik {

// The pixel of `area` at the fractions of `at` (x × width from the left
// edge, rounded, kept inside the area), moved uniformly within a disc of
// `jitter_px` around it when that is more than 0 and kept inside the area.
// Nullopt for an empty area.
std::optional<ScreenPoint> point_in_area(const ScreenRect& area, const SlotPoint& at,
                                         double jitter_px, std::mt19937_64& random);

// The fractions of `area` at which `pixel` lies, each clamped to 0..1; the
// reverse of point_in_area without jitter. Nullopt for an empty area.
std::optional<SlotPoint> fractions_in_area(const ScreenRect& area, ScreenPoint pixel);

}  // namespace quorvik

#include "quorvik/click_point.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvik {
namespace {

int clamp_to(double value, int low, int high) {
  return static_cast<int>(
      std::clamp(std::lround(value), static_cast<long>(low), static_cast<long>(high)));
}

}  // namespace

std::optional<ScreenPoint> point_in_area(const ScreenRect& area, const SlotPoint& at,
                                         double jitter_px, std::mt19937_64& random) {
  if (area.width <= 0 || area.height <= 0) return std::nullopt;
  double x = at.x * area.width;
  double y = at.y * area.height;
  if (jitter_px > 0 && std::isfinite(jitter_px)) {
    // Uniform over the disc: the square root spreads the radius by area.
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double r = jitter_px * std::sqrt(unit(random));
    const double angle = 2.0 * std::numbers::pi * unit(random);
    x += r * std::cos(angle);
    y += r * std::sin(angle);
  }
  return ScreenPoint{area.x + clamp_to(x, 0, area.width - 1),
                     area.y + clamp_to(y, 0, area.height - 1)};
}

std::optional<SlotPoint> fractions_in_area(const ScreenRect& area, ScreenPoint pixel) {
  if (area.width <= 0 || area.height <= 0) return std::nullopt;
  const double x = static_cast<double>(pixel.x - area.x) / area.width;
  const double y = static_cast<double>(pixel.y - area.y) / area.height;
  return SlotPoint{std::clamp(x, 0.0, 1.0), std::clamp(y, 0.0, 1.0)};
}

}  // namespace quorvik

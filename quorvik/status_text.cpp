#include "quorvik/status_text.h"

#include <cmath>
#include <cstdio>

namespace quorvik {

std::string format_count(std::int64_t n) {
  // The unit is chosen on the whole count; printf's %.1f rounds the double
  // quotient to nearest, ties to even, on the exact binary value.
  char buf[64];
  if (n >= 1000000) {
    std::snprintf(buf, sizeof buf, "%.1fM", static_cast<double>(n) / 1000000.0);
  } else if (n >= 1000) {
    std::snprintf(buf, sizeof buf, "%.1fK", static_cast<double>(n) / 1000.0);
  } else {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(n));
  }
  return buf;
}

std::string format_duration(std::optional<double> seconds) {
  if (!seconds || !std::isfinite(*seconds) || *seconds <= 0.0) return "0:00";
  const double s = *seconds;
  const double hours = std::floor(s / 3600.0);
  const int minutes = static_cast<int>(std::floor(std::fmod(s, 3600.0) / 60.0));
  const int secs = static_cast<int>(std::floor(std::fmod(s, 60.0)));
  char buf[64];
  if (hours > 0) {
    std::snprintf(buf, sizeof buf, "%.0f:%02d:%02d", hours, minutes, secs);
  } else {
    std::snprintf(buf, sizeof buf, "%d:%02d", minutes, secs);
  }
  return buf;
}

}  // namespace quorvik

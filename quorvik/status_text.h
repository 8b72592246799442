#pragma once
// The figures of a run as the statistics card and the command line show
// them, in one form for both.

#include <cstdint>
#include <optional>
#include <string>

namespace quorvik {

// 999 -> "999", 1250 -> "1.2K", 12345678 -> "12.3M".
std::string format_count(std::int64_t n);
// absent/0/negative -> "0:00", 61 -> "1:01", 3661 -> "1:01:01".
std::string format_duration(std::optional<double> seconds);

}  // namespace quorvik

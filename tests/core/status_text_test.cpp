#include "quorvik/status_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace quorvik {
namespace {

TEST(StatusText, CountsShortenToThousandsAndMillions) {
  const struct {
    std::int64_t n;
    const char* text;
  } rows[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.0K"},
      {1250, "1.2K"},
      {1350, "1.4K"},
      {1500, "1.5K"},
      {12345, "12.3K"},
      {999949, "999.9K"},
      {999950, "1000.0K"},
      {999999, "1000.0K"},
      {1000000, "1.0M"},
      {12345678, "12.3M"},
      {1000000000, "1000.0M"},
      {INT64_MAX, "9223372036854.8M"},
  };
  for (const auto& row : rows) EXPECT_EQ(format_count(row.n), row.text) << row.n;
}

TEST(StatusText, DurationsShowMinutesAndSecondsAndHoursWhenThereAreAny) {
  const struct {
    const char* name;
    std::optional<double> seconds;
    const char* text;
  } rows[] = {
      {"absent", std::nullopt, "0:00"},
      {"zero", std::optional<double>(0.0), "0:00"},
      {"negative", std::optional<double>(-3.0), "0:00"},
      {"not a number", std::optional<double>(std::nan("")), "0:00"},
      {"0.4", std::optional<double>(0.4), "0:00"},
      {"59.99", std::optional<double>(59.99), "0:59"},
      {"61", std::optional<double>(61.0), "1:01"},
      {"3599.9", std::optional<double>(3599.9), "59:59"},
      {"3600", std::optional<double>(3600.0), "1:00:00"},
      {"3661", std::optional<double>(3661.0), "1:01:01"},
      {"360000", std::optional<double>(360000.0), "100:00:00"},
      {"a year", std::optional<double>(365.0 * 86400 + 7), "8760:00:07"},
  };
  for (const auto& row : rows) EXPECT_EQ(format_duration(row.seconds), row.text) << row.name;
}

}  // namespace
}  // namespace quorvik

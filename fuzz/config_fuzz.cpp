// Feeds arbitrary bytes to the settings reader and to the record reader.
// Any input must either be refused with ConfigError or read into values that
// survive a write and a second read unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "quorvik/config.h"
#include "quorvik/config_manager.h"

namespace {

void check_settings(std::string_view bytes) {
  quorvik::SettingsDocument doc;
  try {
    doc = quorvik::parse_settings(bytes);
  } catch (const quorvik::ConfigError&) {
    return;
  }
  const std::string written = quorvik::serialize_settings(doc);
  if (!(quorvik::parse_settings(written) == doc)) __builtin_trap();
  if (quorvik::serialize_settings(quorvik::parse_settings(written)) != written) __builtin_trap();
}

void check_record(std::string_view bytes) {
  quorvik::Json value;
  try {
    const auto guard = [](int depth, quorvik::Json::parse_event_t, quorvik::Json&) {
      if (depth > quorvik::MAX_SETTINGS_DEPTH) throw quorvik::ConfigError("deep");
      return true;
    };
    value = quorvik::Json::parse(bytes.begin(), bytes.end(), guard);
  } catch (const quorvik::ConfigError&) {
    return;
  } catch (const quorvik::Json::exception&) {
    return;
  }
  try {
    const quorvik::SpamConfig record = quorvik::SpamConfig::from_dict(value);
    if (!(quorvik::SpamConfig::from_dict(record.to_dict()) == record)) __builtin_trap();
  } catch (const quorvik::ConfigError&) {
  }
  if (value.is_object()) {
    quorvik::SpamConfig::Changes changes;
    for (const auto& [name, member] : value.items()) changes.emplace_back(name, member);
    try {
      const quorvik::SpamConfig updated = quorvik::SpamConfig{}.with_updates(changes);
      if (!(quorvik::SpamConfig::from_dict(updated.to_dict()) == updated)) __builtin_trap();
    } catch (const quorvik::ConfigError&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check_settings(bytes);
  check_record(bytes);
  return 0;
}

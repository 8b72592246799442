#include "quorvik/config.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace quorvik {
namespace {

constexpr std::string_view KEY_SLOTS = "key_slots";
constexpr std::string_view OLD_KEYS = "keys";

// A JSON integer (no fraction, no exponent) that fits 64 signed bits.
std::int64_t read_integer(const Json& value, std::string_view what) {
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      throw ConfigError(std::string(what) + " is too large");
    }
    return static_cast<std::int64_t>(u);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  throw ConfigError(std::string(what) + " must be an integer");
}

bool read_bool(const Json& value, std::string_view what) {
  if (!value.is_boolean()) throw ConfigError(std::string(what) + " must be true or false");
  return value.get<bool>();
}

std::string read_string(const Json& value, std::string_view what) {
  if (!value.is_string()) throw ConfigError(std::string(what) + " must be a string");
  return value.get<std::string>();
}

std::optional<std::string> read_optional_string(const Json& value, std::string_view what) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_string()) throw ConfigError(std::string(what) + " must be a string or null");
  return value.get<std::string>();
}

std::vector<std::string> read_string_array(const Json& value, std::string_view what) {
  if (!value.is_array()) throw ConfigError(std::string(what) + " must be an array of strings");
  std::vector<std::string> out;
  out.reserve(value.size());
  for (const Json& element : value) out.push_back(read_string(element, what));
  return out;
}

std::optional<std::int64_t> read_slot_delay(const Json& slot) {
  const auto it = slot.find("delay_ms");
  if (it == slot.end() || it->is_null()) return std::nullopt;
  return read_integer(*it, "a slot's delay_ms");
}

// Sets one of the fields other than key_slots. False for an unknown name.
bool assign_field(SpamConfig& c, std::string_view name, const Json& v) {
  if (name == "spam_spacebar") {
    c.spam_spacebar = read_bool(v, name);
  } else if (name == "spam_left_click") {
    c.spam_left_click = read_bool(v, name);
  } else if (name == "spam_right_click") {
    c.spam_right_click = read_bool(v, name);
  } else if (name == "delay_ms") {
    c.delay_ms = read_integer(v, name);
  } else if (name == "toggle_key_name") {
    c.toggle_key_name = read_string(v, name);
  } else if (name == "toggle_key_code") {
    c.toggle_key_code = read_optional_string(v, name);
  } else if (name == "hold_key_name") {
    c.hold_key_name = read_optional_string(v, name);
  } else if (name == "hold_key_enabled") {
    c.hold_key_enabled = read_bool(v, name);
  } else if (name == "focus_hold_key_name") {
    c.focus_hold_key_name = read_optional_string(v, name);
  } else if (name == "focus_hold_enabled") {
    c.focus_hold_enabled = read_bool(v, name);
  } else if (name == "right_click_hold_key_name") {
    c.right_click_hold_key_name = read_optional_string(v, name);
  } else if (name == "right_click_hold_enabled") {
    c.right_click_hold_enabled = read_bool(v, name);
  } else if (name == "target_windows") {
    c.target_windows = read_string_array(v, name);
  } else if (name == "pause_on_focus_loss") {
    c.pause_on_focus_loss = read_bool(v, name);
  } else if (name == "humanize_timing") {
    c.humanize_timing = read_bool(v, name);
  } else if (name == "timing_variance") {
    if (!v.is_number()) throw ConfigError("timing_variance must be a number");
    c.timing_variance = v.get<double>();
  } else if (name == "press_length_ms") {
    // Kept as written, like the delays: the engine reads 0 or less as a tap.
    c.press_length_ms = read_integer(v, name);
  } else if (name == "stop_after_rounds") {
    c.stop_after_rounds = read_integer(v, name);
  } else if (name == "stop_after_minutes") {
    c.stop_after_minutes = read_integer(v, name);
  } else if (name == "chat_key_name") {
    c.chat_key_name = read_string(v, name);
  } else if (name == "chat_key_enabled") {
    c.chat_key_enabled = read_bool(v, name);
  } else {
    return false;
  }
  return true;
}

Json optional_to_json(const std::optional<std::string>& value) {
  return value ? Json(*value) : Json(nullptr);
}

}  // namespace

// ---- KeySlot ----

Json KeySlot::to_dict() const {
  Json out = Json::object();
  out["key"] = key;
  out["delay_ms"] = delay_ms ? Json(*delay_ms) : Json(nullptr);
  return out;
}

KeySlot KeySlot::from_dict(const Json& value) {
  if (value.is_string()) return KeySlot{value.get<std::string>(), std::nullopt};
  if (!value.is_object()) throw ConfigError("a key slot must be an object or a string");
  const auto key = value.find("key");
  if (key == value.end()) throw ConfigError("a key slot has no \"key\"");
  return KeySlot{read_string(*key, "a slot's key"), read_slot_delay(value)};
}

void to_json(Json& j, const KeySlot& slot) { j = slot.to_dict(); }
void to_json(Json& j, const SpamConfig& config) { j = config.to_dict(); }

// ---- SpamConfig ----

const std::vector<std::string>& spam_config_field_names() {
  static const std::vector<std::string> NAMES = {"key_slots",
                                                 "spam_spacebar",
                                                 "spam_left_click",
                                                 "spam_right_click",
                                                 "delay_ms",
                                                 "toggle_key_name",
                                                 "toggle_key_code",
                                                 "hold_key_name",
                                                 "hold_key_enabled",
                                                 "focus_hold_key_name",
                                                 "focus_hold_enabled",
                                                 "right_click_hold_key_name",
                                                 "right_click_hold_enabled",
                                                 "target_windows",
                                                 "pause_on_focus_loss",
                                                 "humanize_timing",
                                                 "timing_variance",
                                                 "press_length_ms",
                                                 "stop_after_rounds",
                                                 "stop_after_minutes",
                                                 "chat_key_name",
                                                 "chat_key_enabled"};
  return NAMES;
}

std::vector<std::string> SpamConfig::keys() const {
  std::vector<std::string> out;
  out.reserve(key_slots.size());
  for (const KeySlot& slot : key_slots) out.push_back(slot.key);
  return out;
}

Json SpamConfig::to_dict() const {
  Json slots = Json::array();
  for (const KeySlot& slot : key_slots) slots.push_back(slot.to_dict());
  Json out = Json::object();
  out["key_slots"] = std::move(slots);
  out["spam_spacebar"] = spam_spacebar;
  out["spam_left_click"] = spam_left_click;
  out["spam_right_click"] = spam_right_click;
  out["delay_ms"] = delay_ms;
  out["toggle_key_name"] = toggle_key_name;
  out["toggle_key_code"] = optional_to_json(toggle_key_code);
  out["hold_key_name"] = optional_to_json(hold_key_name);
  out["hold_key_enabled"] = hold_key_enabled;
  out["focus_hold_key_name"] = optional_to_json(focus_hold_key_name);
  out["focus_hold_enabled"] = focus_hold_enabled;
  out["right_click_hold_key_name"] = optional_to_json(right_click_hold_key_name);
  out["right_click_hold_enabled"] = right_click_hold_enabled;
  out["target_windows"] = target_windows;
  out["pause_on_focus_loss"] = pause_on_focus_loss;
  out["humanize_timing"] = humanize_timing;
  out["timing_variance"] = timing_variance;
  out["press_length_ms"] = press_length_ms;
  // The limits of a run are written only where they are set, so that a
  // file that uses none keeps the form it had before they existed.
  if (stop_after_rounds != 0) out["stop_after_rounds"] = stop_after_rounds;
  if (stop_after_minutes != 0) out["stop_after_minutes"] = stop_after_minutes;
  // The chat key likewise, once it was changed or turned on.
  if (chat_key_enabled || chat_key_name != DEFAULT_CHAT_KEY_NAME) {
    out["chat_key_name"] = chat_key_name;
    out["chat_key_enabled"] = chat_key_enabled;
  }
  return out;
}

SpamConfig SpamConfig::from_dict(const Json& value) {
  if (!value.is_object()) throw ConfigError("a configuration record must be a JSON object");
  SpamConfig out;

  if (const auto slots = value.find(KEY_SLOTS); slots != value.end()) {
    // The current form; an older "keys" member beside it is dropped unread.
    if (!slots->is_array()) throw ConfigError("key_slots must be an array");
    out.key_slots.clear();
    out.key_slots.reserve(slots->size());
    for (const Json& element : *slots) out.key_slots.push_back(KeySlot::from_dict(element));
  } else if (const auto keys = value.find(OLD_KEYS); keys != value.end() && keys->is_array()) {
    // The oldest form: plain key texts. A "keys" that is not an array is ignored.
    out.key_slots.clear();
    out.key_slots.reserve(keys->size());
    for (const Json& element : *keys) {
      out.key_slots.push_back(KeySlot{read_string(element, "keys"), std::nullopt});
    }
  }

  for (const auto& [name, member] : value.items()) {
    if (name == KEY_SLOTS || name == OLD_KEYS) continue;
    if (!assign_field(out, name, member)) {
      throw ConfigError("unknown configuration field \"" + name + "\"");
    }
  }
  return out;
}

SpamConfig SpamConfig::with_updates(const Changes& changes) const {
  SpamConfig out = *this;
  for (const auto& [name, value] : changes) {
    if (name == KEY_SLOTS) {
      if (!value.is_array()) throw ConfigError("key_slots must be a sequence of slots");
      std::vector<KeySlot> slots;
      slots.reserve(value.size());
      for (const Json& element : value) {
        if (!element.is_object() || !element.contains("key")) {
          throw ConfigError("a key slot needs a \"key\"");
        }
        for (const auto& [member, ignored] : element.items()) {
          if (member != "key" && member != "delay_ms") {
            throw ConfigError("a key slot has no member \"" + member + "\"");
          }
        }
        slots.push_back(KeySlot::from_dict(element));
      }
      out.key_slots = std::move(slots);
    } else if (name == "timing_variance" && value.is_number_float() &&
               !std::isfinite(value.get<double>())) {
      // JSON has no spelling for these; the file would hold null and no longer read.
      throw ConfigError("timing_variance must be a finite number");
    } else if (!assign_field(out, name, value)) {
      throw ConfigError("unknown configuration field \"" + name + "\"");
    }
  }
  return out;
}

}  // namespace quorvik

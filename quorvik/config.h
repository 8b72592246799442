#pragma once
// The configuration records: one key slot, the SpamConfig of one setup and
// a named Profile, with their JSON form and the reader that also migrates the
// two older forms of the settings file.
//
// Records are values. Nothing in the program changes a record after it is
// made: whoever holds "the current record" replaces it whole with a new one
// (`with_updates`), and hands out copies or const references only. The engine's
// worker therefore reads its copy without a lock while the UI thread builds new
// records.
//
// Delays are whole milliseconds held as 64-bit integers, so that every integer
// a settings file can carry in 64 bits is kept as written; a JSON integer that
// does not fit makes the record malformed rather than silently wrapping.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "quorvik/key_identity.h"
#include "quorvik/unknown_members.h"

#include <nlohmann/json.hpp>

namespace quorvik {

using Json = nlohmann::ordered_json;

// A record could not be read or changed: malformed JSON form, a field name that
// does not exist, a value of the wrong type. No record is made.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A point on the target window: fractions (0..1) of its client area, from
// its left and top edges.
struct SlotPoint {
  double x = 0;
  double y = 0;

  bool operator==(const SlotPoint&) const = default;
};

// One key of the main cycle with its own optional delay.
struct KeySlot {
  // What the slot presses (parse_key_chord): one character, a key name of the
  // hotkey vocabulary ("F5", "MOUSE_LEFT") or a chord ("ctrl+F5"). A text
  // that names no key is kept and written back unchanged; it never presses.
  std::string key;
  // Delay after this slot's press. nullopt: the record's global delay_ms.
  // Zero is a real zero delay.
  std::optional<std::int64_t> delay_ms = std::nullopt;
  // Where a mouse slot clicks: the pointer moves there before the press and
  // stays. Absent: wherever the pointer is. Kept, and ignored, on a key slot.
  std::optional<SlotPoint> at = std::nullopt;
  // Each click lands uniformly within this radius of the point, in physical
  // pixels. Absent: exactly on the point. Never present without `at`.
  std::optional<double> jitter_px = std::nullopt;
  // Members a newer version wrote, kept as written (see unknown_members.h).
  UnknownMembers unknown = {};

  bool operator==(const KeySlot&) const = default;

  // {"key": ..., "delay_ms": integer or null}, then "at": {"x", "y"} and
  // "jitter_px" where the slot has a point, with the kept unknown members in
  // their places.
  Json to_dict() const;
  // From a slot object ("key" string required, "delay_ms" integer or null
  // optional, "at" and "jitter_px" optional, members of other names kept as
  // unknown) or from a plain string (older files). Throws ConfigError for
  // anything else. A malformed "at" (not two numbers in 0..1) or
  // "jitter_px" (not a number of 0 or more) leaves the slot without a point
  // and says so in the log; the slot reads all the same.
  static KeySlot from_dict(const Json& value);
};

// Everything that steers the repetition. Build one from any subset of fields
// with designated initializers, e.g. SpamConfig{.delay_ms = 20}; the rest keep
// their defaults, and SpamConfig{} is the default record.
struct SpamConfig {
  std::vector<KeySlot> key_slots = {
      {"1", std::nullopt}, {"2", std::nullopt}, {"3", std::nullopt}, {"4", std::nullopt}};
  bool spam_spacebar = true;
  bool spam_left_click = true;
  bool spam_right_click = true;
  std::int64_t delay_ms = 50;
  std::string toggle_key_name = DEFAULT_TOGGLE_KEY_NAME;
  // Nothing reads it; kept so that a settings file that has it writes it back.
  std::optional<std::string> toggle_key_code = std::nullopt;
  std::optional<std::string> hold_key_name = std::nullopt;
  bool hold_key_enabled = false;
  std::optional<std::string> focus_hold_key_name = std::nullopt;
  bool focus_hold_enabled = false;
  std::optional<std::string> right_click_hold_key_name = std::nullopt;
  bool right_click_hold_enabled = false;
  std::vector<std::string> target_windows = {"Diablo IV"};
  bool pause_on_focus_loss = true;
  bool humanize_timing = true;
  double timing_variance = 0.35;
  // How long a key or mouse button stays down at each press while humanized
  // timing is off, in milliseconds: 0 (or less) releases at once, as a tap.
  // The hold lies inside the delay that follows the press and never reaches
  // past the next press (see SpamEngine). Added after the first settings files
  // were written: a record without it reads as 0, so old files keep their
  // meaning. Humanized timing draws hold times of its own and ignores it.
  std::int64_t press_length_ms = 0;
  // A run of the main cycle ends by itself after this many rounds (whole
  // passes of the cycle), or this many minutes after its start, pauses
  // included; 0 (or less) never. Missing in older files: 0.
  std::int64_t stop_after_rounds = 0;
  std::int64_t stop_after_minutes = 0;
  // The game's chat key: while enabled, a press of it during a run, with the
  // game in front, pauses repetition until it is pressed again (or Escape).
  // Missing in older files: Enter, off.
  std::string chat_key_name = DEFAULT_CHAT_KEY_NAME;
  bool chat_key_enabled = false;
  // A run stops, as the toggle key stops it, once the player's pointer is
  // this many pixels (straight line) from where it was at the run's start or
  // where Quorvik last put it; 0 (or less): never. Missing in older files: 0.
  std::int64_t stop_on_mouse_move_px = 0;
  // Members a newer version wrote, kept as written and written back in their
  // places; nothing else reads them.
  UnknownMembers unknown = {};

  bool operator==(const SpamConfig&) const = default;

  // The slots' key texts, in slot order.
  std::vector<std::string> keys() const;

  // Named changes: field name and new value in its JSON form (a KeySlot
  // converts to its slot object, so {"key_slots", std::vector<KeySlot>{...}}
  // works). Later pairs win over earlier ones of the same name.
  using Changes = std::vector<std::pair<std::string, Json>>;

  // A new record equal to this one except for the named fields. Throws
  // ConfigError, and makes no record, for a name that is not a field, a value
  // of the wrong type, or a slot map with a member other than "key" and
  // "delay_ms" or without "key".
  SpamConfig with_updates(const Changes& changes) const;

  // The JSON form: every member, always, in field order; absent
  // values as null; the kept unknown members in their places.
  Json to_dict() const;
  // Reads the JSON form (and the older "keys" forms). A member of a name this
  // version does not know is kept (unknown); a known member of the wrong type
  // throws ConfigError, as does any other malformed record.
  static SpamConfig from_dict(const Json& value);
};

// The field names in field order.
const std::vector<std::string>& spam_config_field_names();

// A named record. is_default marks the built-in profiles; nothing reads it,
// and it is kept so that the settings file keeps the mark it was written with.
// hotkey names the key (key-name vocabulary of key_identity.h) that switches
// to this profile from anywhere; nullopt: none.
struct Profile {
  std::string name;
  SpamConfig config;
  bool is_default = false;
  std::optional<std::string> hotkey = std::nullopt;
  // Loaded by itself when a window of its target_windows comes to the front.
  bool load_with_game = false;
  // Members of the profile's entry that a newer version wrote.
  UnknownMembers unknown = {};

  bool operator==(const Profile&) const = default;
};

// Lets nlohmann convert slots and records: Json(slot), Json(std::vector<KeySlot>).
void to_json(Json& j, const KeySlot& slot);
void to_json(Json& j, const SpamConfig& config);

}  // namespace quorvik

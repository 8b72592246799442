#include "quorvik/recorder.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "quorvik/logging.h"

namespace quorvik {
namespace {

auto logger() { return logging::get("quorvik.recorder"); }

// The modifiers a chord can name, in the order the chord names them.
constexpr std::array<std::string_view, 3> CHORD_WORDS{{"ctrl", "shift", "alt"}};
// Keys that only change what other keys do: never a slot of their own.
constexpr std::array<std::string_view, 6> MODIFIER_NAMES{
    {"ctrl", "shift", "alt", "alt_gr", "super", "meta"}};

bool contains(const std::vector<KeyIdentity>& keys, const KeyIdentity& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

Recorder::Recorder(std::vector<KeyIdentity> answered) : _answered(std::move(answered)) {}

bool Recorder::is_modifier(const KeyIdentity& key) {
  return key.kind() == KeyIdentity::Kind::special &&
         std::find(MODIFIER_NAMES.begin(), MODIFIER_NAMES.end(), key.special_name()) !=
             MODIFIER_NAMES.end();
}

std::optional<std::string> Recorder::slot_text(const KeyIdentity& key,
                                               const std::vector<std::string>& modifiers) {
  std::string name;
  if (key.is_mouse()) {
    const auto stored = button_to_name(key.button());
    if (!stored) return std::nullopt;
    name = *stored;
  } else {
    name = slot_key_text(CapturedKey::from_keyboard_key(key));
  }
  std::string text;
  for (const std::string_view word : CHORD_WORDS) {
    if (std::find(modifiers.begin(), modifiers.end(), word) == modifiers.end()) continue;
    text += word;
    text += '+';
  }
  text += name;
  // Only what a slot can press back: a key outside the vocabulary is none.
  const auto chord = parse_key_chord(text);
  if (!chord || !(chord->key == key)) return std::nullopt;
  return text;
}

Recorder::Outcome Recorder::feed(const InputEvent& event, const Context& context) {
  const KeyIdentity& key = event.key;
  if (!event.pressed) {
    std::erase(_down, key);
    return Outcome::ignored;
  }
  // Our own input is never the player's, and never holds a key for them.
  if (event.ours) return Outcome::ignored;
  const bool repeat = event.repeat || contains(_down, key);
  if (!repeat) _down.push_back(key);
  if (repeat || is_modifier(key)) return Outcome::ignored;
  if (key == KeyIdentity::special("esc")) return Outcome::cancel;
  if (!context.counts || contains(_answered, key)) return Outcome::ignored;

  std::vector<std::string> held;
  for (const KeyIdentity& down : _down) {
    if (down.kind() == KeyIdentity::Kind::special) held.push_back(down.special_name());
  }
  const auto text = slot_text(key, held);
  if (!text) {
    logger()->info("Recording: the key \"{}\" has no slot name and is left out", key.text());
    return Outcome::ignored;
  }
  Press press;
  press.key = *text;
  press.time_ms = event.time_ms;
  if (key.is_mouse()) press.at = context.at;
  _presses.push_back(std::move(press));
  return Outcome::recorded;
}

void Recorder::forget_clicks_at(std::uint32_t time_ms) {
  std::erase_if(_presses, [time_ms](const Press& press) {
    return press.time_ms == time_ms && press.key.find("MOUSE_") != std::string::npos;
  });
}

std::vector<KeySlot> Recorder::slots() const {
  std::vector<KeySlot> slots;
  slots.reserve(_presses.size());
  for (std::size_t i = 0; i < _presses.size(); ++i) {
    KeySlot slot;
    slot.key = _presses[i].key;
    slot.at = _presses[i].at;
    if (i + 1 < _presses.size()) {
      // Unsigned difference: right across the stamp's wrap-around.
      const std::uint32_t gap = _presses[i + 1].time_ms - _presses[i].time_ms;
      slot.delay_ms = static_cast<std::int64_t>(gap);
    }
    slots.push_back(std::move(slot));
  }
  return slots;
}

}  // namespace quorvik

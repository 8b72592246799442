#include "quorvik/app/key_bindings.h"

namespace quorvik::app {
namespace {

CaptureFieldLook card_look(const char* capture_text, int width, bool has_enable_check,
                           const QString& no_key_text) {
  CaptureFieldLook look;
  look.capture_text = QString::fromLatin1(capture_text);
  look.capture_width = width;
  look.capture_height = 36;
  look.has_enable_check = has_enable_check;
  look.no_key_text = no_key_text;
  look.prompt = QString::fromLatin1(CAPTURE_PROMPT_TEXT);
  return look;
}

// The compact row of the actions card: "Hold Key:" [label] "Set".
CaptureFieldLook right_click_hold_look() {
  CaptureFieldLook look;
  look.capture_text = QStringLiteral("Set");
  look.capture_width = 50;
  look.capture_height = 26;
  look.has_enable_check = true;
  look.enable_text = QStringLiteral("Hold Key:");
  look.enable_gap = 5;
  look.label_font_size = 12;
  look.label_min_width = 70;
  look.label_gap = 5;
  look.small_label = true;
  look.no_key_text = QString::fromLatin1(NOT_SET_TEXT);
  look.prompt = QString::fromLatin1(SHORT_CAPTURE_PROMPT_TEXT);
  look.check_name = QStringLiteral("rightClickHoldCheck");
  look.label_name = QStringLiteral("rightClickHoldKeyLabel");
  look.button_name = QStringLiteral("rightClickHoldSetButton");
  return look;
}

std::array<BindingRow, BINDING_COUNT> make_table() {
  const QString not_set = QString::fromLatin1(NOT_SET_TEXT);
  return {{
      {Binding::toggle, CAPTURE_TOGGLE,
       [](const SpamConfig& c) -> std::optional<std::string> { return c.toggle_key_name; },
       [](SpamConfig& c, const std::string& name) { c.toggle_key_name = name; }, nullptr,
       [](HotkeyManager& m, const CapturedKey& key) { m.set_toggle_key(key); }, nullptr,
       QStringLiteral("Toggle Hotkey"), QString(),
       // The toggle key is never "Not Set": an empty name shows an empty label.
       card_look("Change Key", 120, false, QString())},
      {Binding::hold, CAPTURE_HOLD, [](const SpamConfig& c) { return c.hold_key_name; },
       [](SpamConfig& c, const std::string& name) { c.hold_key_name = name; },
       &SpamConfig::hold_key_enabled,
       [](HotkeyManager& m, const CapturedKey& key) { m.set_hold_key(key); },
       [](HotkeyManager& m, bool enabled) { m.set_hold_key_enabled(enabled); },
       QStringLiteral("Hold-to-Spam Key"), QStringLiteral("Hold key to spam, release to stop"),
       card_look("Set Key", 100, true, not_set)},
      {Binding::focus_hold, CAPTURE_FOCUS_HOLD,
       [](const SpamConfig& c) { return c.focus_hold_key_name; },
       [](SpamConfig& c, const std::string& name) { c.focus_hold_key_name = name; },
       &SpamConfig::focus_hold_enabled,
       [](HotkeyManager& m, const CapturedKey& key) { m.set_focus_hold_key(key); },
       [](HotkeyManager& m, bool enabled) { m.set_focus_hold_enabled(enabled); },
       QStringLiteral("Focus Hold Key"), QStringLiteral("Hold to spam ONLY this key/button itself"),
       card_look("Set Key", 100, true, not_set)},
      {Binding::right_click_hold, CAPTURE_RIGHT_CLICK_HOLD,
       [](const SpamConfig& c) { return c.right_click_hold_key_name; },
       [](SpamConfig& c, const std::string& name) { c.right_click_hold_key_name = name; },
       &SpamConfig::right_click_hold_enabled,
       [](HotkeyManager& m, const CapturedKey& key) { m.set_right_click_hold_key(key); },
       [](HotkeyManager& m, bool enabled) { m.set_right_click_hold_enabled(enabled); }, QString(),
       QString(), right_click_hold_look()},
  }};
}

}  // namespace

const std::array<BindingRow, BINDING_COUNT>& binding_table() {
  static const std::array<BindingRow, BINDING_COUNT> TABLE = make_table();
  return TABLE;
}

const BindingRow& binding_row(Binding binding) {
  return binding_table()[static_cast<std::size_t>(binding)];
}

const BindingRow& binding_row_for_target(std::string_view target) {
  for (const BindingRow& row : binding_table()) {
    if (row.target == target) return row;
  }
  return binding_row(Binding::toggle);
}

}  // namespace quorvik::app

#pragma once
// The program's key bindings in one table: for each, its capture target word,
// its configuration fields, how the hotkey manager takes it, and how its
// capture field looks. The controller, the cards and the hotkey wiring all
// read this table; adding a binding means adding a row.

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "quorvik/app/key_capture_field.h"
#include "quorvik/config.h"
#include "quorvik/hotkey_manager.h"
#include "quorvik/key_identity.h"

namespace quorvik::app {

enum class Binding { toggle, hold, focus_hold, right_click_hold };

struct BindingRow {
  Binding binding;
  // The capture target word of the hotkey manager.
  std::string_view target;
  // The configuration fields behind the binding.
  std::optional<std::string> (*key_name)(const SpamConfig& config);
  void (*set_key_name)(SpamConfig& config, const std::string& name);
  bool SpamConfig::*enabled;  // nullptr: no enabled flag (armed whenever set)
  // The hotkey manager's side.
  void (*install_key)(HotkeyManager& manager, const CapturedKey& key);
  void (*set_manager_enabled)(HotkeyManager& manager, bool enabled);  // nullptr with no flag
  // The card that shows it ("" header: a row inside another card).
  QString header;
  QString description;
  CaptureFieldLook look;
};

inline constexpr int BINDING_COUNT = 4;

// Rows in the order toggle, hold, focus hold, right-click hold.
const std::array<BindingRow, BINDING_COUNT>& binding_table();
const BindingRow& binding_row(Binding binding);
// The row whose target word this is; any other word means the toggle binding,
// as it does for the hotkey manager.
const BindingRow& binding_row_for_target(std::string_view target);

// The texts the cards show for no key and while capturing.
inline constexpr const char* NOT_SET_TEXT = "Not Set";
inline constexpr const char* CAPTURE_PROMPT_TEXT = "Press key/btn...";
inline constexpr const char* SHORT_CAPTURE_PROMPT_TEXT = "Press...";

}  // namespace quorvik::app

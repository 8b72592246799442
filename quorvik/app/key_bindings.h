#pragma once
// The window's side of the bindings, one row for each binding the window
// shows: how the window names its owner of a key and how its capture field
// looks. Where the record keeps a binding's key is the core's BindingTraits;
// the hotkey manager follows the record. The controller and the cards read
// this table, so a binding the window shows means a row here.

#include <QString>
#include <QtGlobal>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quorvik/app/key_capture_field.h"
#include "quorvik/config.h"
#include "quorvik/hotkey_manager.h"
#include "quorvik/key_identity.h"

namespace quorvik::app {

struct BindingRow {
  Binding binding;
  // The record's fields behind the binding; nullptr for the profile row
  // (profile hotkeys live with their profiles).
  const BindingTraits* traits;
  // How the window names the binding's owner of a key: "the toggle key";
  // for the profile row %1 stands for the profile's name. The texts are
  // source texts, shown through translated(): owner_text in the
  // "KeyBindings" context, header in "Card", description in "KeyBindings".
  const char* owner_text;
  // The card that shows it ("" header: a row inside another card), and that
  // card's object name ("" likewise).
  const char* header;
  const char* card_name;
  const char* description;
  CaptureFieldLook look;
};

// Rows in the order toggle, hold, focus hold, right-click hold, chat, profile.
std::span<const BindingRow> binding_table();
// The row of a binding the window shows; std::out_of_range for another.
const BindingRow& binding_row(Binding binding);
// The same, or nullptr for a binding the window does not show.
const BindingRow* find_binding_row(Binding binding);

// "F8 is already the toggle key", "F8 is already the hotkey of profile "Boss"".
QString key_taken_text(const std::string& key_name, const KeyOwner& owner);

// The profile hotkeys that are armed, in the store's order: every profile
// hotkey that names a key and that no earlier profile and no binding of the
// record already has; and why each other one is left out (a hand-edited
// settings file, or the bindings of a profile chosen since), for the log.
struct ArmedProfileHotkeys {
  std::vector<ProfileHotkey> armed;
  std::vector<std::string> left_out;
};
ArmedProfileHotkeys armed_profile_hotkeys(const HotkeyManager& manager,
                                          const std::vector<Profile>& profiles);

// The texts the cards show for no key and while capturing (source texts of
// the "KeyBindings" context; the window shows them translated).
inline constexpr const char* NOT_SET_TEXT = QT_TRANSLATE_NOOP("KeyBindings", "Not Set");
inline constexpr const char* CAPTURE_PROMPT_TEXT =
    QT_TRANSLATE_NOOP("KeyBindings", "Press key/btn...");
inline constexpr const char* SHORT_CAPTURE_PROMPT_TEXT =
    QT_TRANSLATE_NOOP("KeyBindings", "Press...");
// Shown for a captured key that no name can bring back at the next start.
inline constexpr const char* KEY_NOT_STORABLE_TEXT =
    QT_TRANSLATE_NOOP("KeyBindings", "%1 cannot be kept as a profile hotkey");
// The same for the other bindings, whose keys the record keeps by name.
inline constexpr const char* KEY_NOT_KEPT_TEXT =
    QT_TRANSLATE_NOOP("KeyBindings", "%1 cannot be kept: choose another key");

}  // namespace quorvik::app

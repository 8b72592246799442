#include "quorvik/app/key_bindings.h"

#include <spdlog/fmt/fmt.h>

#include "quorvik/app/retranslate.h"

#include <array>
#include <stdexcept>
#include <string>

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

// A look with what a screen reader says of its controls.
CaptureFieldLook spoken(CaptureFieldLook look, const char* capture, const char* enable,
                        const char* purpose) {
  look.spoken_capture = QString::fromLatin1(capture);
  look.spoken_enable = QString::fromLatin1(enable);
  look.purpose = QString::fromLatin1(purpose);
  return look;
}

// The compact row of the actions card: "Hold Key:" [label] "Set".
CaptureFieldLook right_click_hold_look() {
  CaptureFieldLook look;
  look.capture_text = QString::fromUtf8(QT_TRANSLATE_NOOP("KeyBindings", "Set"));
  look.capture_width = 50;
  look.capture_height = 26;
  look.has_enable_check = true;
  look.enable_text = QString::fromUtf8(QT_TRANSLATE_NOOP("KeyBindings", "Hold Key:"));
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
  look.spoken_capture =
      QString::fromUtf8(QT_TRANSLATE_NOOP("KeyBindings", "Set right-click hold key"));
  look.spoken_enable = QString::fromUtf8(QT_TRANSLATE_NOOP("KeyBindings", "Right-click hold"));
  look.purpose = QString::fromUtf8(
      QT_TRANSLATE_NOOP("KeyBindings", "While this key or button is held, right clicks repeat"));
  return look;
}

// The profile card's row: "Hotkey:" [label] "Set" "Clear".
CaptureFieldLook profile_hotkey_look() {
  CaptureFieldLook look;
  look.caption = QString::fromUtf8(QT_TRANSLATE_NOOP("KeyBindings", "Hotkey:"));
  look.capture_text = QString::fromUtf8(QT_TRANSLATE_NOOP("KeyBindings", "Set"));
  look.capture_width = 50;
  look.capture_height = 26;
  look.label_font_size = 12;
  look.label_min_width = 70;
  look.label_gap = 5;
  look.small_label = true;
  look.has_clear_button = true;
  look.clear_text = QString::fromUtf8(QT_TRANSLATE_NOOP("KeyBindings", "Clear"));
  look.no_key_text = QString::fromLatin1(NOT_SET_TEXT);
  look.prompt = QString::fromLatin1(SHORT_CAPTURE_PROMPT_TEXT);
  look.label_name = QStringLiteral("profileHotkeyLabel");
  look.button_name = QStringLiteral("profileHotkeySetButton");
  look.clear_name = QStringLiteral("profileHotkeyClearButton");
  look.note_name = QStringLiteral("profileHotkeyNote");
  look.spoken_capture = QString::fromUtf8(QT_TRANSLATE_NOOP("KeyBindings", "Set profile hotkey"));
  look.spoken_clear = QString::fromUtf8(QT_TRANSLATE_NOOP("KeyBindings", "Clear profile hotkey"));
  look.purpose =
      QString::fromUtf8(QT_TRANSLATE_NOOP("KeyBindings", "Loads the chosen profile from anywhere"));
  return look;
}

std::array<BindingRow, 6> make_table() {
  const QString not_set = QString::fromLatin1(NOT_SET_TEXT);
  return {{
      {Binding::toggle, find_binding_traits(Binding::toggle),
       QT_TRANSLATE_NOOP("KeyBindings", "the toggle key"),
       QT_TRANSLATE_NOOP("Card", "Toggle Hotkey"), "hotkeyCard", "",
       // The toggle key is never "Not Set": an empty name shows an empty label.
       spoken(card_look(QT_TRANSLATE_NOOP("KeyBindings", "Change Key"), 120, false, QString()),
              QT_TRANSLATE_NOOP("KeyBindings", "Change toggle key"), "",
              QT_TRANSLATE_NOOP("KeyBindings", "Starts and stops repetition from anywhere"))},
      {Binding::hold, find_binding_traits(Binding::hold),
       QT_TRANSLATE_NOOP("KeyBindings", "the hold key"),
       QT_TRANSLATE_NOOP("Card", "Hold-to-Spam Key"), "holdKeyCard",
       QT_TRANSLATE_NOOP("KeyBindings", "Hold key to spam, release to stop"),
       spoken(card_look(QT_TRANSLATE_NOOP("KeyBindings", "Set Key"), 100, true, not_set),
              QT_TRANSLATE_NOOP("KeyBindings", "Set hold key"),
              QT_TRANSLATE_NOOP("KeyBindings", "Hold key"),
              QT_TRANSLATE_NOOP("KeyBindings",
                                "While this key or button is held, the whole cycle repeats"))},
      {Binding::focus_hold, find_binding_traits(Binding::focus_hold),
       QT_TRANSLATE_NOOP("KeyBindings", "the focus hold key"),
       QT_TRANSLATE_NOOP("Card", "Focus Hold Key"), "focusHoldKeyCard",
       QT_TRANSLATE_NOOP("KeyBindings", "Hold to spam ONLY this key/button itself"),
       spoken(
           card_look(QT_TRANSLATE_NOOP("KeyBindings", "Set Key"), 100, true, not_set),
           QT_TRANSLATE_NOOP("KeyBindings", "Set focus hold key"),
           QT_TRANSLATE_NOOP("KeyBindings", "Focus hold key"),
           QT_TRANSLATE_NOOP("KeyBindings", "While this key or button is held, only it repeats"))},
      {Binding::right_click_hold, find_binding_traits(Binding::right_click_hold),
       QT_TRANSLATE_NOOP("KeyBindings", "the right-click hold key"), "", "", "",
       right_click_hold_look()},
      {Binding::chat, find_binding_traits(Binding::chat),
       QT_TRANSLATE_NOOP("KeyBindings", "the chat key"), QT_TRANSLATE_NOOP("Card", "Chat Key"),
       "chatKeyCard",
       QT_TRANSLATE_NOOP("KeyBindings",
                         "Pause while the game's chat is open (Escape closes it too)"),
       spoken(card_look(QT_TRANSLATE_NOOP("KeyBindings", "Set Key"), 100, true, not_set),
              QT_TRANSLATE_NOOP("KeyBindings", "Set chat key"),
              QT_TRANSLATE_NOOP("KeyBindings", "Chat key"),
              QT_TRANSLATE_NOOP(
                  "KeyBindings",
                  "While repetition runs with the game in front, this key pauses it until it is "
                  "pressed again or Escape is pressed"))},
      {Binding::profile, nullptr, QT_TRANSLATE_NOOP("KeyBindings", "the hotkey of profile \"%1\""),
       "", "", "", profile_hotkey_look()},
  }};
}

}  // namespace

std::span<const BindingRow> binding_table() {
  static const std::array<BindingRow, 6> TABLE = make_table();
  return TABLE;
}

const BindingRow* find_binding_row(Binding binding) {
  for (const BindingRow& row : binding_table()) {
    if (row.binding == binding) return &row;
  }
  return nullptr;
}

const BindingRow& binding_row(Binding binding) {
  if (const BindingRow* row = find_binding_row(binding)) return *row;
  throw std::out_of_range("the window shows no binding " + std::string(binding_word(binding)));
}

}  // namespace quorvik::app

namespace quorvik::app {

QString key_taken_text(const std::string& key_name, const KeyOwner& owner) {
  QString owner_text = translated("KeyBindings", binding_row(owner.binding).owner_text);
  if (owner.binding == Binding::profile)
    owner_text = owner_text.arg(QString::fromStdString(owner.profile));
  return QCoreApplication::translate("KeyBindings", "%1 is already %2")
      .arg(QString::fromStdString(key_name), owner_text);
}

ArmedProfileHotkeys armed_profile_hotkeys(const HotkeyManager& manager,
                                          const std::vector<Profile>& profiles) {
  ArmedProfileHotkeys out;
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const Profile& profile = profiles[i];
    if (!profile.hotkey || profile.hotkey->empty()) continue;
    const auto key = key_from_setting(profile.hotkey);
    if (!key) {
      out.left_out.push_back(
          fmt::format("Profile \"{}\": hotkey {} names no key", profile.name, *profile.hotkey));
      continue;
    }
    const std::span<const Profile> earlier(profiles.data(), i);
    if (const auto owner = manager.owner_of(*key, Binding::profile, profile.name, earlier)) {
      out.left_out.push_back(fmt::format("Profile \"{}\": {}", profile.name,
                                         key_taken_text(*profile.hotkey, *owner).toStdString()));
      continue;
    }
    out.armed.push_back({*key, profile.name});
  }
  return out;
}

}  // namespace quorvik::app

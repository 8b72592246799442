#include "quorvik/key_identity.h"

#include "quorvik/unicode.h"

#include <gtest/gtest.h>

namespace quorvik {
namespace {

struct NameCase {
  std::string input;
  KeyIdentity key;
  std::string name;
  bool is_mouse;
};

TEST(CapturedKeyFromName, RestoresKnownNamesIgnoringCase) {
  const std::vector<NameCase> cases = {
      {"f6", KeyIdentity::special("f6"), "F6", false},
      {"page_up", KeyIdentity::special("page_up"), "PAGE_UP", false},
      {"mouse_4", KeyIdentity::mouse(MouseButton::x1()), "MOUSE_4", true},
      {"MOUSE_LEFT", KeyIdentity::mouse(MouseButton::left()), "MOUSE_LEFT", true},
      {"escape", KeyIdentity::special("esc"), "ESCAPE", false},
      {"ESC", KeyIdentity::special("esc"), "ESC", false},
      {"A", KeyIdentity::character(U'a'), "A", false},
      {"a", KeyIdentity::character(U'a'), "A", false},
      {"1", KeyIdentity::character(U'1'), "1", false},
      {"!", KeyIdentity::character(U'!'), "!", false},
      {"\xD0\x96", KeyIdentity::character(U'\u0436'), "\xD0\x96", false},  // Cyrillic Zhe
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const auto k = CapturedKey::from_name(c.input);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->key, c.key);
    EXPECT_EQ(k->name, c.name);
    EXPECT_EQ(k->key.is_mouse(), c.is_mouse);
  }
}

TEST(CapturedKeyFromName, AnswersAbsentForUnknownNames) {
  for (const char* name : {"", "F25", "F0", "MOUSE_6", "SS", "hello", "MOUSE_BUTTON10"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(CapturedKey::from_name(name).has_value());
  }
}

TEST(CapturedKeyFromName, EveryTableNameRoundTrips) {
  for (const auto& [name, special] : SPECIAL_KEY_NAMES) {
    const auto k = CapturedKey::from_name(name);
    ASSERT_TRUE(k.has_value()) << name;
    const auto again = CapturedKey::from_name(k->name);
    ASSERT_TRUE(again.has_value()) << name;
    EXPECT_EQ(again->key, KeyIdentity::special(special));
  }
}

TEST(CapturedKeyCapture, NamesKeysAndButtons) {
  EXPECT_EQ(CapturedKey::from_keyboard_key(KeyIdentity::character(U'a')).name, "A");
  EXPECT_EQ(CapturedKey::from_keyboard_key(KeyIdentity::character(U'!')).name, "!");
  EXPECT_EQ(CapturedKey::from_keyboard_key(KeyIdentity::special("esc")).name, "ESC");
  EXPECT_EQ(CapturedKey::from_keyboard_key(KeyIdentity::special("page_down")).name, "PAGE_DOWN");
  // German sharp s upper-cases to two letters, which no name restores.
  const auto sharp = CapturedKey::from_keyboard_key(KeyIdentity::character(U'\u00DF'));
  EXPECT_EQ(sharp.name, "SS");
  EXPECT_FALSE(CapturedKey::from_name(sharp.name).has_value());

  const auto x2 = CapturedKey::from_mouse_button(MouseButton::x2());
  EXPECT_EQ(x2.name, "MOUSE_5");
  EXPECT_TRUE(x2.key.is_mouse());
  const auto other = CapturedKey::from_mouse_button(MouseButton::other(12));
  EXPECT_EQ(other.name, "MOUSE_BUTTON12");
  EXPECT_FALSE(CapturedKey::from_name(other.name).has_value());
}

TEST(KeyIdentity, KeysAndButtonsNeverCompareEqual) {
  EXPECT_NE(KeyIdentity::special("left"), KeyIdentity::mouse(MouseButton::left()));
  EXPECT_NE(KeyIdentity::character(U'a'), KeyIdentity::character(U'A'));
  EXPECT_EQ(MouseButton::other(10), MouseButton::other(10));
  EXPECT_NE(MouseButton::other(10), MouseButton::other(11));
  EXPECT_FALSE(KeyIdentity::from_text("ab").has_value());
  EXPECT_FALSE(KeyIdentity::from_text("").has_value());
  EXPECT_EQ(KeyIdentity::from_text("\xC3\xA9"), KeyIdentity::character(U'\u00E9'));
}

TEST(KeyChordParse, ReadsASlotTextAsModifiersAndAKey) {
  const KeyIdentity ctrl = KeyIdentity::special("ctrl");
  const KeyIdentity shift = KeyIdentity::special("shift");
  const KeyIdentity alt = KeyIdentity::special("alt");
  const std::vector<std::pair<std::string, KeyChord>> cases = {
      {"a", {{}, KeyIdentity::character(U'a')}},
      {"E", {{}, KeyIdentity::character(U'E')}},  // a plain character stays as typed
      {"+", {{}, KeyIdentity::character(U'+')}},
      {"ctrl+1", {{ctrl}, KeyIdentity::character(U'1')}},
      {"Shift+E", {{shift}, KeyIdentity::character(U'e')}},  // the key of e
      {"ctrl+shift+s", {{ctrl, shift}, KeyIdentity::character(U's')}},
      {"ALT+ctrl+x", {{alt, ctrl}, KeyIdentity::character(U'x')}},
      {"ctrl++", {{ctrl}, KeyIdentity::character(U'+')}},
  };
  for (const auto& [text, chord] : cases) {
    SCOPED_TRACE(text);
    const auto parsed = parse_key_chord(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, chord);
  }
}

TEST(KeyChordParse, RejectsTextsThatNameNoKey) {
  for (const char* text :
       {"", "ab", "ctrl+", "win+1", "ctrl+ctrl+1", "ctrl+ctrl", "1+ctrl", "ctrl +1", "+a", "F25",
        "ctrl+F25", "ctrl+ab", "MOUSE_6", "ctrl+MOUSE_BUTTON9", "f5+ctrl"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parse_key_chord(text).has_value());
  }
}

// Every name a slot can carry besides one character: the whole hotkey
// vocabulary, the mouse buttons, and chords of them. Old slot texts of one
// character keep their meaning (a capital stays a capital).
TEST(KeyChordParse, ReadsEveryKeyNameOfTheVocabularyAloneAndInChords) {
  const KeyIdentity ctrl = KeyIdentity::special("ctrl");
  const KeyIdentity shift = KeyIdentity::special("shift");
  std::vector<std::pair<std::string, KeyIdentity>> names;
  for (const auto& [name, special] : SPECIAL_KEY_NAMES) {
    names.emplace_back(name, KeyIdentity::special(special));
  }
  for (const auto& [name, button] : MOUSE_BUTTON_MAP) {
    names.emplace_back(name, KeyIdentity::mouse(button));
  }
  ASSERT_GE(names.size(), 24u + 5u);
  for (const auto& [name, key] : names) {
    SCOPED_TRACE(name);
    const bool modifier = key == ctrl || key == shift || key == KeyIdentity::special("alt");
    for (const std::string& text : {name, unicode::to_lower(name)}) {
      EXPECT_EQ(parse_key_chord(text), (KeyChord{{}, key}));
      if (!modifier) {
        EXPECT_EQ(parse_key_chord("ctrl+" + text), (KeyChord{{ctrl}, key}));
      }
    }
    if (!modifier) {
      EXPECT_EQ(parse_key_chord("Shift+ctrl+" + name), (KeyChord{{shift, ctrl}, key}));
    }
  }
  const std::vector<std::pair<std::string, KeyChord>> cases = {
      {"F24", {{}, KeyIdentity::special("f24")}},
      {"escape", {{}, KeyIdentity::special("esc")}},
      {"ctrl", {{}, ctrl}},  // the modifier key alone
      {"shift+ctrl", {{shift}, ctrl}},
      {"ctrl+MOUSE_LEFT", {{ctrl}, KeyIdentity::mouse(MouseButton::left())}},
      {"A", {{}, KeyIdentity::character(U'A')}},  // one character: as before
      {"1", {{}, KeyIdentity::character(U'1')}},
  };
  for (const auto& [text, chord] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parse_key_chord(text), chord);
  }
}

}  // namespace
}  // namespace quorvik

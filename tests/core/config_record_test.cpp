// The configuration records: defaults, the strict reader with its two older
// forms, the written form, and copy-with-changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quorvik/config.h"

namespace quorvik {
namespace {

KeySlot slot(std::string key, std::optional<std::int64_t> delay = std::nullopt) {
  return KeySlot{std::move(key), delay};
}

SpamConfig read(const std::string& json) { return SpamConfig::from_dict(Json::parse(json)); }

TEST(ConfigRecord, EmptyObjectReadsAsTheDefaultRecord) {
  const SpamConfig c = read("{}");
  EXPECT_EQ(c, SpamConfig{});
  EXPECT_EQ(c.keys(), (std::vector<std::string>{"1", "2", "3", "4"}));
  for (const KeySlot& s : c.key_slots) EXPECT_FALSE(s.delay_ms.has_value());
  EXPECT_TRUE(c.spam_spacebar && c.spam_left_click && c.spam_right_click);
  EXPECT_EQ(c.delay_ms, 50);
  EXPECT_EQ(c.toggle_key_name, "F6");
  EXPECT_FALSE(c.toggle_key_code || c.hold_key_name || c.focus_hold_key_name ||
               c.right_click_hold_key_name);
  EXPECT_FALSE(c.hold_key_enabled || c.focus_hold_enabled || c.right_click_hold_enabled);
  EXPECT_EQ(c.target_windows, std::vector<std::string>{"Diablo IV"});
  EXPECT_TRUE(c.pause_on_focus_loss && c.humanize_timing);
  EXPECT_DOUBLE_EQ(c.timing_variance, 0.35);
}

struct SlotCase {
  const char* name;
  const char* json;
  std::vector<KeySlot> slots;
};

class ConfigSlotReading : public ::testing::TestWithParam<SlotCase> {};

TEST_P(ConfigSlotReading, ReadsSlotsInEveryForm) {
  EXPECT_EQ(read(GetParam().json).key_slots, GetParam().slots);
}

const std::vector<KeySlot> DEFAULT_SLOTS = SpamConfig{}.key_slots;

INSTANTIATE_TEST_SUITE_P(
    Forms, ConfigSlotReading,
    ::testing::Values(
        SlotCase{"OldestKeysForm", R"({"keys": ["1", "2"]})", {slot("1"), slot("2")}},
        SlotCase{"KeysNotAnArrayIsIgnored", R"({"keys": "12"})", DEFAULT_SLOTS},
        SlotCase{"KeysObjectIsIgnored", R"({"keys": {"a": 1}})", DEFAULT_SLOTS},
        SlotCase{
            "KeySlotsWinOverKeys", R"({"keys": ["9"], "key_slots": [{"key": "q"}]})", {slot("q")}},
        SlotCase{"KeysBesideKeySlotsIsNotRead", R"({"key_slots": [], "keys": [1, null]})", {}},
        SlotCase{"PlainStringsMixWithObjects",
                 R"({"key_slots": ["5", {"key": "e", "delay_ms": 120}]})",
                 {slot("5"), slot("e", 120)}},
        SlotCase{"NullAndMissingSlotDelayMeanNone",
                 R"({"key_slots": [{"key": "a", "delay_ms": null}, {"key": "b"}]})",
                 {slot("a"), slot("b")}},
        SlotCase{"ZeroSlotDelayStaysZero",
                 R"({"key_slots": [{"key": "a", "delay_ms": 0}]})",
                 {slot("a", 0)}},
        SlotCase{"NegativeSlotDelayIsKept",
                 R"({"key_slots": [{"key": "a", "delay_ms": -5}]})",
                 {slot("a", -5)}},
        SlotCase{"ExtraSlotMemberIsKept",
                 R"({"key_slots": [{"key": "a", "delay_ms": 3, "note": "x"}]})",
                 {KeySlot{.key = "a", .delay_ms = 3, .unknown = {{"delay_ms", "note", "x"}}}}},
        SlotCase{
            "LongKeyTextIsKept", R"({"key_slots": ["ctrl+a", ""]})", {slot("ctrl+a"), slot("")}},
        SlotCase{"LargestDelayFits",
                 R"({"key_slots": [{"key": "a", "delay_ms": 9223372036854775807}]})",
                 {slot("a", INT64_MAX)}}),
    [](const auto& info) { return std::string(info.param.name); });

class ConfigMalformed : public ::testing::TestWithParam<const char*> {};

TEST_P(ConfigMalformed, IsRefused) { EXPECT_THROW(read(GetParam()), ConfigError); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigMalformed,
    ::testing::Values(
        "[]", "null", "\"text\"", "5",                     // not an object
        R"({"colour": "red", "delay_ms": true})",          // unknown beside a bad known one
        R"({"delay_ms": null})",                           // null for a required number
        R"({"delay_ms": "50"})", R"({"delay_ms": 50.0})",  // no conversion, no fraction
        R"({"delay_ms": 5e1})",                            // exponent form is not an integer
        R"({"delay_ms": 9223372036854775808})",            // does not fit 64 bits
        R"({"spam_spacebar": 1})", R"({"humanize_timing": "true"})", R"({"toggle_key_name": null})",
        R"({"hold_key_name": 7})", R"({"target_windows": "Diablo IV"})",
        R"({"target_windows": ["a", 1]})", R"({"timing_variance": "0.3"})",
        R"({"timing_variance": null})", R"({"key_slots": "1234"})", R"({"key_slots": [1]})",
        R"({"key_slots": [null]})",
        R"({"key_slots": [{"delay_ms": 5}]})",                // slot without key
        R"({"key_slots": [{"key": 1}]})",                     // key not a string
        R"({"key_slots": [{"key": "a", "delay_ms": "5"}]})",  // slot delay a string
        R"({"key_slots": [{"key": "a", "delay_ms": 0.5}]})",  // slot delay with a fraction
        R"({"keys": ["1", 2]})"));                            // old form with a non-string

// A newer version's members: kept in their places, never read as fields.
TEST(ConfigRecord, UnknownMembersAreKeptAndWrittenBackInTheirPlaces) {
  const char* text = R"({"mode": {"v": 2}, "key_slots": [{"key": "a", "glow": true}],)"
                     R"("delay_ms": 30, "curve": [1, 2], "press_length_ms": 5, "z": null})";
  const SpamConfig c = read(text);
  EXPECT_EQ(c.delay_ms, 30);
  EXPECT_EQ(c.press_length_ms, 5);
  EXPECT_EQ(c.key_slots,
            (std::vector<KeySlot>{KeySlot{.key = "a", .unknown = {{"key", "glow", true}}}}));
  EXPECT_EQ(c.unknown, (UnknownMembers{{"", "mode", Json{{"v", 2}}},
                                       {"delay_ms", "curve", Json::array({1, 2})},
                                       {"press_length_ms", "z", nullptr}}));

  const Json written = c.to_dict();
  std::vector<std::string> order;
  for (const auto& [name, value] : written.items()) order.push_back(name);
  const auto at = [&](const std::string& name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
  };
  EXPECT_EQ(at("mode"), 0);
  EXPECT_EQ(at("key_slots"), 1);
  EXPECT_EQ(at("curve"), at("delay_ms") + 1);
  EXPECT_EQ(order.back(), "z");
  EXPECT_EQ(written["key_slots"][0].dump(), R"({"key":"a","glow":true,"delay_ms":null})");
  EXPECT_EQ(SpamConfig::from_dict(written), c);

  // A member that followed one written only when used goes after the nearest
  // written one before it.
  const SpamConfig after_chat = read(R"({"chat_key_enabled": false, "later": 1})");
  const Json again = after_chat.to_dict();
  EXPECT_FALSE(again.contains("chat_key_enabled"));
  EXPECT_EQ(std::prev(again.end()).key(), "later");

  // Changes keep them; the reader stays strict about the members it knows.
  EXPECT_EQ(c.with_updates({{"delay_ms", 99}}).unknown, c.unknown);
  EXPECT_THROW(read(R"({"glow": 1, "spam_spacebar": "yes"})"), ConfigError);
  EXPECT_THROW(read(R"({"key_slots": [{"key": 5, "glow": 1}]})"), ConfigError);
}

TEST(ConfigRecord, IntegerVarianceIsANumber) {
  EXPECT_DOUBLE_EQ(read(R"({"timing_variance": 1})").timing_variance, 1.0);
}

// The run limits are left out while unset (below).
TEST(ConfigRecord, DefaultRecordIsWrittenWithEveryMemberInOrder) {
  const std::string expected =
      R"({"key_slots":[{"key":"1","delay_ms":null},{"key":"2","delay_ms":null},)"
      R"({"key":"3","delay_ms":null},{"key":"4","delay_ms":null}],"spam_spacebar":true,)"
      R"("spam_left_click":true,"spam_right_click":true,"delay_ms":50,"toggle_key_name":"F6",)"
      R"("toggle_key_code":null,"hold_key_name":null,"hold_key_enabled":false,)"
      R"("focus_hold_key_name":null,"focus_hold_enabled":false,)"
      R"("right_click_hold_key_name":null,"right_click_hold_enabled":false,)"
      R"("target_windows":["Diablo IV"],"pause_on_focus_loss":true,"humanize_timing":true,)"
      R"("timing_variance":0.35,"press_length_ms":0})";
  EXPECT_EQ(SpamConfig{}.to_dict().dump(), expected);
}

TEST(ConfigRecord, WrittenFormReadsBackEqual) {
  const SpamConfig c{.key_slots = {slot("a", 0), slot("é"), slot("b", -20)},
                     .spam_spacebar = false,
                     .spam_left_click = false,
                     .spam_right_click = true,
                     .delay_ms = 0,
                     .toggle_key_name = "MOUSE_4",
                     .toggle_key_code = "117",
                     .hold_key_name = "SHIFT",
                     .hold_key_enabled = true,
                     .focus_hold_key_name = "",
                     .focus_hold_enabled = true,
                     .right_click_hold_key_name = "x",
                     .right_click_hold_enabled = true,
                     .target_windows = {},
                     .pause_on_focus_loss = false,
                     .humanize_timing = false,
                     .timing_variance = 0.1 + 0.2,
                     .press_length_ms = 33};
  const Json written = c.to_dict();
  EXPECT_EQ(written["key_slots"][0].dump(), R"({"key":"a","delay_ms":0})");
  EXPECT_EQ(written["target_windows"].dump(), "[]");
  EXPECT_EQ(SpamConfig::from_dict(Json::parse(written.dump())), c);
  EXPECT_EQ(SpamConfig::from_dict(Json::parse(SpamConfig{.key_slots = {}}.to_dict().dump())).keys(),
            std::vector<std::string>{});
}

TEST(ConfigRecord, WithUpdatesChangesOnlyTheNamedFields) {
  const SpamConfig base;
  EXPECT_EQ(base.with_updates({}), base);

  const SpamConfig changed = base.with_updates(
      {{"key_slots", Json::array({{{"key", "q"}, {"delay_ms", 75}}, {{"key", "w"}}})},
       {"delay_ms", 10},
       {"hold_key_name", "F8"},
       {"target_windows", std::vector<std::string>{"Game A", "Game B"}}});
  EXPECT_EQ(changed.key_slots, (std::vector<KeySlot>{slot("q", 75), slot("w")}));
  EXPECT_EQ(changed.delay_ms, 10);
  EXPECT_EQ(changed.hold_key_name, "F8");
  EXPECT_EQ(changed.target_windows, (std::vector<std::string>{"Game A", "Game B"}));
  EXPECT_EQ(changed.with_updates({{"hold_key_name", nullptr}}).hold_key_name, std::nullopt);
  EXPECT_EQ(changed.toggle_key_name, base.toggle_key_name);
  EXPECT_EQ(base, SpamConfig{});  // the receiver is untouched

  const std::vector<KeySlot> slots{slot("z", 0)};
  EXPECT_EQ(base.with_updates({{"key_slots", slots}}).key_slots, slots);
}

TEST(ConfigRecord, WithUpdatesRefusesBadChangesAndMakesNoRecord) {
  const SpamConfig base{.delay_ms = 77};
  const std::vector<SpamConfig::Changes> bad = {
      {{"delay_ms", 5}, {"no_such_field", 1}},
      {{"keys", Json::array({"1"})}},  // the old form is for files only
      {{"key_slots", Json::array({{{"key", "a"}, {"extra", 1}}})}},
      {{"key_slots", Json::array({{{"delay_ms", 1}}})}},
      {{"key_slots", Json::array({"a"})}},
      {{"key_slots", "a"}},
      {{"delay_ms", "5"}},
      {{"spam_spacebar", 1}},
      {{"target_windows", Json::array({1})}},
      {{"timing_variance", std::nan("")}},
  };
  for (const auto& changes : bad) {
    EXPECT_THROW(base.with_updates(changes), ConfigError) << Json(changes).dump();
  }
  EXPECT_EQ(base, SpamConfig{.delay_ms = 77});
}

TEST(ConfigRecord, FieldNamesAreTheTwentyThreeInOrder) {
  std::vector<std::string> written;
  const Json dict = SpamConfig{.stop_after_rounds = 1,
                               .stop_after_minutes = 1,
                               .chat_key_enabled = true,
                               .stop_on_mouse_move_px = 50}
                        .to_dict();
  for (const auto& [name, value] : dict.items()) written.push_back(name);
  EXPECT_EQ(spam_config_field_names(), written);
  EXPECT_EQ(written.size(), 23u);
  EXPECT_EQ(written.back(), "stop_on_mouse_move_px");
}

// Off unless set, written only once set, an integer like the other limits.
TEST(ConfigRecord, MouseMoveStopIsWrittenOnlyOnceSet) {
  EXPECT_EQ(read("{}").stop_on_mouse_move_px, 0);
  EXPECT_FALSE(SpamConfig{}.to_dict().contains("stop_on_mouse_move_px"));
  const SpamConfig set = read(R"({"stop_on_mouse_move_px": 100})");
  EXPECT_EQ(set.stop_on_mouse_move_px, 100);
  EXPECT_EQ(SpamConfig::from_dict(set.to_dict()), set);
  EXPECT_THROW(read(R"({"stop_on_mouse_move_px": "100"})"), ConfigError);
  EXPECT_THROW(read(R"({"stop_on_mouse_move_px": 1.5})"), ConfigError);
}

// A record as the program wrote it before the press length existed: every
// other member, none of them default, and no "press_length_ms".
constexpr const char* RECORD_WITHOUT_PRESS_LENGTH =
    R"({"key_slots":[{"key":"q","delay_ms":40}],"spam_spacebar":false,"spam_left_click":true,)"
    R"("spam_right_click":false,"delay_ms":20,"toggle_key_name":"F7","toggle_key_code":null,)"
    R"("hold_key_name":"F8","hold_key_enabled":true,"focus_hold_key_name":null,)"
    R"("focus_hold_enabled":false,"right_click_hold_key_name":null,)"
    R"("right_click_hold_enabled":false,"target_windows":["Game"],"pause_on_focus_loss":false,)"
    R"("humanize_timing":false,"timing_variance":0.2})";

TEST(ConfigRecord, ARecordWrittenBeforeThePressLengthReadsAsATapAndGainsTheMember) {
  const SpamConfig old = read(RECORD_WITHOUT_PRESS_LENGTH);
  EXPECT_EQ(old.press_length_ms, 0);
  EXPECT_EQ(old.delay_ms, 20);
  EXPECT_FALSE(old.humanize_timing);
  // Written back, it is the old record with the new member at the end.
  Json expected = Json::parse(RECORD_WITHOUT_PRESS_LENGTH);
  expected["press_length_ms"] = 0;
  EXPECT_EQ(old.to_dict().dump(), expected.dump());
}

// The limits of a run that ends by itself: integers kept as written (0 and
// below: never), absent in older records (never), anything else malformed.
TEST(ConfigRecord, StopLimitsAreIntegersKeptAsWrittenAndAbsentMeansNever) {
  const SpamConfig old = read(RECORD_WITHOUT_PRESS_LENGTH);
  EXPECT_EQ(old.stop_after_rounds, 0);
  EXPECT_EQ(old.stop_after_minutes, 0);
  for (const char* member : {"stop_after_rounds", "stop_after_minutes"}) {
    for (const auto& [text, value] : std::vector<std::pair<const char*, std::int64_t>>{
             {"0", 0}, {"500", 500}, {"-3", -3}, {"9007199254740993", 9007199254740993}}) {
      const SpamConfig c = read(std::string("{\"") + member + "\": " + text + "}");
      EXPECT_EQ(
          member == std::string("stop_after_rounds") ? c.stop_after_rounds : c.stop_after_minutes,
          value)
          << member << " " << text;
      EXPECT_EQ(SpamConfig::from_dict(c.to_dict()), c);
    }
    for (const char* text : {"1.5", "\"10\"", "true", "null", "[]"}) {
      EXPECT_THROW(read(std::string("{\"") + member + "\": " + text + "}"), ConfigError)
          << member << " " << text;
    }
  }
}

// The chat key: Enter and off when absent; both members written once either
// differs from that, so that a file that never used it keeps its form.
TEST(ConfigRecord, ChatKeyReadsAsEnterOffAndIsWrittenOnlyOnceUsed) {
  const SpamConfig old = read(RECORD_WITHOUT_PRESS_LENGTH);
  EXPECT_EQ(old.chat_key_name, "ENTER");
  EXPECT_FALSE(old.chat_key_enabled);
  EXPECT_FALSE(old.to_dict().contains("chat_key_name"));
  EXPECT_FALSE(old.to_dict().contains("chat_key_enabled"));

  for (const SpamConfig& used :
       {SpamConfig{.chat_key_enabled = true}, SpamConfig{.chat_key_name = "T"},
        SpamConfig{.chat_key_name = "MOUSE_4", .chat_key_enabled = true}}) {
    const Json dict = used.to_dict();
    EXPECT_EQ(dict.at("chat_key_name"), used.chat_key_name);
    EXPECT_EQ(dict.at("chat_key_enabled"), used.chat_key_enabled);
    EXPECT_EQ(SpamConfig::from_dict(dict), used);
  }
  for (const char* bad : {R"({"chat_key_name": null})", R"({"chat_key_name": 13})",
                          R"({"chat_key_enabled": "yes"})"}) {
    EXPECT_THROW(read(bad), ConfigError) << bad;
  }
}

// What a file may hold for the press length, and what the record keeps.
// Like the delays, the record checks no range: a negative length is kept as
// written (the engine treats it as 0), so a hand-edited file stays readable.
TEST(ConfigRecord, PressLengthIsAnIntegerKeptAsWritten) {
  const std::vector<std::pair<const char*, std::int64_t>> readable = {
      {"0", 0}, {"16", 16}, {"33", 33}, {"50", 50}, {"7", 7}, {"-5", -5}, {"100000", 100000}};
  for (const auto& [text, value] : readable) {
    SCOPED_TRACE(text);
    const SpamConfig c = read(std::string(R"({"press_length_ms": )") + text + "}");
    EXPECT_EQ(c.press_length_ms, value);
    EXPECT_EQ(SpamConfig::from_dict(c.to_dict()), c);
    EXPECT_EQ(SpamConfig{}.with_updates({{"press_length_ms", Json::parse(text)}}), c);
  }
  const std::vector<const char*> refused = {
      "null", "\"33\"", "33.0", "3.3e1", "true", "[33]", "9223372036854775808"};
  for (const char* text : refused) {
    SCOPED_TRACE(text);
    EXPECT_THROW(read(std::string(R"({"press_length_ms": )") + text + "}"), ConfigError);
    const SpamConfig base{.press_length_ms = 16};
    EXPECT_THROW(base.with_updates({{"press_length_ms", Json::parse(text)}}), ConfigError);
    EXPECT_EQ(base.press_length_ms, 16);
  }
}

}  // namespace
}  // namespace quorvik

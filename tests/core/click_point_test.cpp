// Click points: a slot's point in the settings file (and its malformed
// forms), the pixel it names in a window's client area (with jitter), the
// engine moving the pointer there before a mouse slot's press, and the
// pointer tracker that tells the player's moves from ours.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/log_capture.h"
#include "fakes/fake_pointer.h"
#include "quorvik/click_point.h"
#include "quorvik/config.h"
#include "quorvik/pointer_tracker.h"
#include "spam_engine_test_support.h"

namespace quorvik::testing {
namespace {

using ::testing::ElementsAre;

KeySlot read_slot(const std::string& json) { return KeySlot::from_dict(Json::parse(json)); }

TEST(ClickPointFile, APointIsReadAndWrittenAfterTheDelayOnlyWhereSet) {
  const KeySlot slot =
      read_slot(R"({"key": "MOUSE_LEFT", "delay_ms": 100, "at": {"x": 0.25, "y": 0.75},)"
                R"( "jitter_px": 4})");
  ASSERT_TRUE(slot.at);
  EXPECT_EQ(*slot.at, (SlotPoint{0.25, 0.75}));
  EXPECT_EQ(slot.jitter_px, 4.0);
  EXPECT_TRUE(slot.unknown.empty());
  EXPECT_EQ(slot.to_dict().dump(),
            R"({"key":"MOUSE_LEFT","delay_ms":100,"at":{"x":0.25,"y":0.75},"jitter_px":4.0})");
  EXPECT_EQ(KeySlot::from_dict(slot.to_dict()), slot);

  // Edges are inside; without jitter none is written; an old slot keeps its form.
  const KeySlot corner = read_slot(R"({"key": "MOUSE_RIGHT", "at": {"x": 0, "y": 1}})");
  EXPECT_EQ(corner.at, (SlotPoint{0, 1}));
  EXPECT_EQ(corner.to_dict().dump(),
            R"({"key":"MOUSE_RIGHT","delay_ms":null,"at":{"x":0.0,"y":1.0}})");
  EXPECT_EQ(read_slot(R"({"key": "a"})").to_dict().dump(), R"({"key":"a","delay_ms":null})");
  // A point on a key slot is kept (and the engine ignores it).
  EXPECT_TRUE(read_slot(R"({"key": "q", "at": {"x": 0.5, "y": 0.5}})").at);
}

// A malformed point costs the slot its point, not the file its profiles.
TEST(ClickPointFile, AMalformedPointLeavesTheSlotWithoutOneAndSaysSo) {
  const char* const members[] = {
      R"("at": {"x": 1.5, "y": 0.5})",
      R"("at": {"x": -0.1, "y": 0.5})",
      R"("at": {"x": "0.5", "y": 0.5})",
      R"("at": {"x": 0.5})",
      R"("at": [0.5, 0.5])",
      R"("at": null)",
      R"("at": "25%, 75%")",
      R"("at": {"x": 0.5, "y": true})",
      R"("at": {"x": 0.5, "y": 0.5}, "jitter_px": -1)",
      R"("at": {"x": 0.5, "y": 0.5}, "jitter_px": "3")",
      R"("at": {"x": 0.5, "y": 0.5}, "jitter_px": [3])",
      R"("jitter_px": 3)",  // a radius without a point
  };
  for (const char* member : members) {
    SCOPED_TRACE(member);
    LogCapture log("quorvik.config");
    const KeySlot slot =
        read_slot(std::string(R"({"key": "MOUSE_LEFT", "delay_ms": 7, )") + member + "}");
    EXPECT_EQ(slot.key, "MOUSE_LEFT");
    EXPECT_EQ(slot.delay_ms, 7);
    EXPECT_FALSE(slot.at);
    EXPECT_FALSE(slot.jitter_px);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("warn"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(slot.to_dict().dump(), R"({"key":"MOUSE_LEFT","delay_ms":7})");
  }
  // The record around it reads as it always did.
  const SpamConfig record = SpamConfig::from_dict(Json::parse(
      R"({"delay_ms": 20, "key_slots": [{"key": "MOUSE_LEFT", "at": 5}, {"key": "e"}]})"));
  EXPECT_EQ(record.delay_ms, 20);
  EXPECT_EQ(record.keys(), (std::vector<std::string>{"MOUSE_LEFT", "e"}));
}

TEST(ClickPointPixels, FractionsNameThePixelOfTheClientAreaAndBack) {
  std::mt19937_64 random(1);
  const ScreenRect area{100, 50, 800, 600};
  struct Case {
    SlotPoint at;
    ScreenPoint pixel;
  };
  for (const Case& c :
       {Case{{0, 0}, {100, 50}}, Case{{0.25, 0.75}, {300, 500}}, Case{{0.5, 0.5}, {500, 350}},
        Case{{1, 1}, {899, 649}}, Case{{0.999, 0.001}, {899, 51}}}) {
    SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
    EXPECT_EQ(point_in_area(area, c.at, 0, random), c.pixel);
  }
  // Every pixel of the area comes back from its own fractions.
  for (const ScreenPoint pixel :
       {ScreenPoint{100, 50}, ScreenPoint{333, 271}, ScreenPoint{899, 649}}) {
    const auto at = fractions_in_area(area, pixel);
    ASSERT_TRUE(at);
    EXPECT_EQ(point_in_area(area, *at, 0, random), pixel);
  }
  // Outside the area the fractions stop at its edges; an empty area has none.
  EXPECT_EQ(fractions_in_area(area, {0, 2000}), (SlotPoint{0, 1}));
  EXPECT_FALSE(fractions_in_area(ScreenRect{0, 0, 0, 10}, {0, 0}));
  EXPECT_FALSE(point_in_area(ScreenRect{0, 0, 10, 0}, {0.5, 0.5}, 0, random));
}

TEST(ClickPointPixels, JitterScattersOverTheWholeDiscAndStaysInTheArea) {
  std::mt19937_64 random(7);
  const ScreenRect area{0, 0, 1000, 1000};
  const double radius = 20;
  double farthest = 0;
  double sum_x = 0;
  int in_inner_half = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    const auto p = point_in_area(area, {0.5, 0.5}, radius, random);
    ASSERT_TRUE(p);
    const double d = std::hypot(p->x - 500, p->y - 500);
    EXPECT_LE(d, radius + 1);  // rounding to a pixel
    farthest = std::max(farthest, d);
    sum_x += p->x;
    if (d <= radius / std::sqrt(2.0)) ++in_inner_half;
  }
  EXPECT_GT(farthest, radius * 0.9);
  EXPECT_NEAR(sum_x / draws, 500, 1.5);
  // Uniform over the disc: half of the points within r / sqrt(2).
  EXPECT_NEAR(static_cast<double>(in_inner_half) / draws, 0.5, 0.05);
  // At a corner the scatter stays inside the area.
  for (int i = 0; i < 200; ++i) {
    const auto p = point_in_area(area, {0, 1}, radius, random);
    ASSERT_TRUE(p);
    EXPECT_GE(p->x, 0);
    EXPECT_LE(p->y, 999);
  }
}

TEST(PointerTrackerTest, OnlyThePlayersMovesCountAndOursMoveTheOrigin) {
  auto pointer = std::make_shared<fakes::FakePointer>();
  PointerTracker tracker(pointer);
  pointer->move_by_player({500, 500});
  tracker.begin_run(50);
  pointer->move_by_player({530, 530});  // 42 px: not yet
  EXPECT_FALSE(tracker.player_took_mouse());
  // Our own move far away never counts, and becomes the new origin.
  ASSERT_TRUE(tracker.move_to({100, 100}));
  EXPECT_FALSE(tracker.player_took_mouse());
  pointer->move_by_player({100, 149});
  EXPECT_FALSE(tracker.player_took_mouse());
  pointer->move_by_player({130, 140});  // 50 px from where we put it
  EXPECT_TRUE(tracker.player_took_mouse());
  pointer->move_by_player({100, 100});  // once taken, it stays taken
  EXPECT_TRUE(tracker.player_took_mouse());

  // A move of the player's right before ours is not hidden by ours.
  tracker.begin_run(50);
  EXPECT_FALSE(tracker.player_took_mouse());
  pointer->move_by_player({300, 100});
  ASSERT_TRUE(tracker.move_to({100, 100}));
  EXPECT_TRUE(tracker.player_took_mouse());

  // Off (0), or no pointer to read: never.
  tracker.begin_run(0);
  pointer->move_by_player({900, 900});
  EXPECT_FALSE(tracker.player_took_mouse());
  pointer->set_readable(false);
  tracker.begin_run(20);
  pointer->set_readable(true);
  EXPECT_FALSE(tracker.player_took_mouse());  // origin taken now
  pointer->move_by_player({900, 930});
  EXPECT_TRUE(tracker.player_took_mouse());
}

class ClickPointEngineTest : public EngineTest {
 protected:
  void SetUp() override {
    _pointer = std::make_shared<fakes::FakePointer>();
    _tracker = std::make_shared<PointerTracker>(_pointer);
  }
  // One cycle of these slots, tapped, stopped in the delay after the last.
  std::vector<std::string> _one_cycle(std::vector<KeySlot> slots) {
    SpamConfig config = plain_config({}, false, false, false, 50, false);
    const int last_wait = static_cast<int>(slots.size()) - 1;
    config.key_slots = std::move(slots);
    _make_engine(/*virtual_time=*/true);
    _script->stop_at_wait(last_wait, StopScript::Trigger::during);
    EXPECT_TRUE(_engine->start(RunMode::cycle, config));
    _wait_for_worker_end();
    EXPECT_TRUE(_engine->stop());
    return _synth->texts();
  }
  std::shared_ptr<fakes::FakePointer> _pointer;
};

TEST_F(ClickPointEngineTest, AMouseSlotMovesToItsPointInTheWindowInFrontThenClicks) {
  KeySlot click{.key = "MOUSE_LEFT", .at = SlotPoint{0.25, 0.75}};
  KeySlot key_with_point{.key = "q", .at = SlotPoint{0.9, 0.9}};  // kept, ignored
  KeySlot plain{.key = "MOUSE_RIGHT"};
  _synth->set_hook([&](const fakes::SynthCall& call) {
    // The pointer is on the point when the button goes down.
    if (call.text() == "press left") {
      EXPECT_EQ(_pointer->position(), (ScreenPoint{300, 500}));
    }
  });
  EXPECT_THAT(_one_cycle({click, key_with_point, plain}),
              ElementsAre("press left", "release left", "press q", "release q", "press right",
                          "release right"));
  EXPECT_THAT(_pointer->moves(), ElementsAre(ScreenPoint{300, 500}));
}

TEST_F(ClickPointEngineTest, APointThatCannotBeReachedIsNotClicked) {
  KeySlot click{.key = "ctrl+MOUSE_LEFT", .at = SlotPoint{0.5, 0.5}};
  _pointer->set_area(std::nullopt);  // no window in front
  EXPECT_THAT(_one_cycle({click, KeySlot{.key = "e"}}), ElementsAre("press e", "release e"));
  _synth = std::make_shared<fakes::RecordingSynthesizer>();
  _pointer->set_area(ScreenRect{0, 0, 100, 100});
  _pointer->set_fail_moves(true);
  EXPECT_THAT(_one_cycle({click, KeySlot{.key = "e"}}), ElementsAre("press e", "release e"));
  // Without any way to move the pointer, likewise.
  _synth = std::make_shared<fakes::RecordingSynthesizer>();
  _tracker.reset();
  EXPECT_THAT(_one_cycle({click, KeySlot{.key = "e"}}), ElementsAre("press e", "release e"));
}

}  // namespace
}  // namespace quorvik::testing

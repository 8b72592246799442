// The sound cues without sound: the tones' pitch, length and volume, the WAV
// form, which engine change calls for which cue, and the queue that plays
// them on a thread of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "log_capture.h"
#include "quorvik/platform/common/sound_queue.h"
#include "quorvik/platform/common/wav.h"
#include "quorvik/sound_cues.h"

namespace quorvik {
namespace {

using namespace std::chrono_literals;
using platform::QueuedSoundPlayer;
using platform::SoundOutput;
using platform::SoundQueueOptions;
using platform::to_wav;

constexpr std::size_t samples_in(std::chrono::milliseconds ms) {
  return static_cast<std::size_t>(ms.count()) * CUE_SAMPLE_RATE / 1000;
}

// The pitch of a stretch of samples, from its rising zero crossings.
double pitch_hz(const PcmSound& sound, std::size_t from, std::size_t count) {
  int rising = 0;
  for (std::size_t i = from + 1; i < from + count; ++i) {
    if (sound.samples[i - 1] < 0 && sound.samples[i] >= 0) ++rising;
  }
  return rising * static_cast<double>(CUE_SAMPLE_RATE) / static_cast<double>(count);
}

int peak(const PcmSound& sound) {
  int top = 0;
  for (const std::int16_t s : sound.samples) top = std::max(top, std::abs(static_cast<int>(s)));
  return top;
}

TEST(SoundCueTones, PitchAndLengthSayWhatHappened) {
  struct Case {
    SoundCue cue;
    double first_hz;  // over the first 30 ms of sound
    double last_hz;   // over the last 30 ms
  };
  const std::vector<Case> cases = {
      {SoundCue::start, 700, 950},   // rising
      {SoundCue::resume, 700, 950},  // the start tone again
      {SoundCue::stop, 950, 700},    // falling
      {SoundCue::pause, 330, 330},   // low and level
      // A recording: two level notes, up at its start, down at its end.
      {SoundCue::record_start, 520, 1040},
      {SoundCue::record_end, 1040, 520},
  };
  const std::size_t window = samples_in(30ms);
  for (const Case& c : cases) {
    const PcmSound sound = render_cue(c.cue, 100);
    EXPECT_EQ(sound.sample_rate, CUE_SAMPLE_RATE);
    EXPECT_EQ(sound.samples.size(), samples_in(cue_length(c.cue))) << to_string(c.cue);
    EXPECT_LE(cue_length(c.cue), MAX_CUE_LENGTH) << to_string(c.cue);
    EXPECT_NEAR(pitch_hz(sound, 0, window), c.first_hz, 40) << to_string(c.cue);
    EXPECT_NEAR(pitch_hz(sound, sound.samples.size() - window, window), c.last_hz, 40)
        << to_string(c.cue);
  }
  EXPECT_LT(peak(render_cue(SoundCue::pause, 100)), peak(render_cue(SoundCue::start, 100)))
      << "the pause is the soft one";
}

TEST(SoundCueTones, AProfileSwitchIsTwoBeepsWithSilenceBetween) {
  const PcmSound sound = render_cue(SoundCue::profile_switch, 100);
  EXPECT_LE(cue_length(SoundCue::profile_switch), MAX_CUE_LENGTH);
  // Loud stretches, in 5 ms steps: on, off, on.
  std::vector<bool> loud;
  const std::size_t step = samples_in(5ms);
  for (std::size_t at = 0; at + step <= sound.samples.size(); at += step) {
    int top = 0;
    for (std::size_t i = at; i < at + step; ++i) top = std::max(top, std::abs(+sound.samples[i]));
    loud.push_back(top > 1000);
  }
  const auto runs = std::unique(loud.begin(), loud.end()) - loud.begin();
  EXPECT_EQ(runs, 3) << "beep, gap, beep";
  EXPECT_TRUE(loud.front());
  EXPECT_TRUE(loud.back());
}

TEST(SoundCueTones, VolumeScalesTheAmplitudeLinearlyAndTheEdgesFade) {
  const int full = peak(render_cue(SoundCue::start, 100));
  EXPECT_GT(full, 10000);
  EXPECT_LT(full, 32767);
  EXPECT_NEAR(peak(render_cue(SoundCue::start, 60)), 0.6 * full, 0.01 * full);
  EXPECT_NEAR(peak(render_cue(SoundCue::start, 10)), 0.1 * full, 0.01 * full);
  EXPECT_EQ(peak(render_cue(SoundCue::start, 0)), 0);
  EXPECT_EQ(peak(render_cue(SoundCue::start, 400)), full);  // clamped
  const PcmSound sound = render_cue(SoundCue::stop, 100);
  EXPECT_LT(std::abs(+sound.samples.front()), 200);
  EXPECT_LT(std::abs(+sound.samples.back()), 200);
}

TEST(SoundCueTones, TheWavFormHoldsTheSamplesBehindAPcmHeader) {
  const PcmSound sound{48000, {0, 1, -1, 32767, -32768}};
  const std::string wav = to_wav(sound);
  ASSERT_EQ(wav.size(), 44u + 10u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(wav.substr(36, 4), "data");
  const auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(wav[at + i]);
    return v;
  };
  EXPECT_EQ(u32(4), wav.size() - 8);
  EXPECT_EQ(u32(24), 48000u);
  EXPECT_EQ(u32(40), 10u);
  EXPECT_EQ(static_cast<unsigned char>(wav[50]), 0xff);  // 32767, little-endian
  EXPECT_EQ(static_cast<unsigned char>(wav[51]), 0x7f);
}

// ---- which cue ----

struct Step {
  enum Kind { state, pause } kind;
  bool on;            // running / paused
  bool other;         // hold run / engine still running
  const char* heard;  // the cue, or "" for none
};

TEST(CueSelector, CuesFollowTheToggledRunOnly) {
  struct Story {
    const char* what;
    std::vector<Step> steps;
  };
  const std::vector<Story> stories = {
      {"start, stop", {{Step::state, true, false, "start"}, {Step::state, false, false, "stop"}}},
      {"a start away from the game, then the game",
       {{Step::state, true, false, "start"},
        {Step::pause, true, true, "pause"},
        {Step::pause, true, true, ""},  // announced again: heard once
        {Step::pause, false, true, "resume"},
        {Step::state, false, false, "stop"}}},
      {"a stop while paused ends the pause without a resume",
       {{Step::state, true, false, "start"},
        {Step::pause, true, true, "pause"},
        {Step::state, false, false, "stop"},
        {Step::pause, false, false, ""}}},
      {"the pause's end handled after the stop was told",
       {{Step::state, true, false, "start"},
        {Step::pause, true, true, "pause"},
        {Step::pause, false, false, ""},
        {Step::state, false, false, "stop"}}},
      {"a hold binding's run is silent",
       {{Step::state, true, true, ""},
        {Step::pause, true, true, ""},
        {Step::pause, false, true, ""},
        {Step::state, false, false, ""}}},
      {"a toggled run after a hold run sounds",
       {{Step::state, true, true, ""},
        {Step::state, false, false, ""},
        {Step::state, true, false, "start"}}},
  };
  for (const Story& story : stories) {
    CueSelector selector;
    int n = 0;
    for (const Step& step : story.steps) {
      const std::optional<SoundCue> cue = step.kind == Step::state
                                              ? selector.state_changed(step.on, step.other)
                                              : selector.pause_changed(step.on, step.other);
      EXPECT_EQ(cue ? to_string(*cue) : "", std::string(step.heard))
          << story.what << ", step " << n;
      ++n;
    }
  }
}

// ---- the queue ----

// An output that records what it plays and can be held inside a play or told
// to fail.
class ScriptedOutput : public SoundOutput {
 public:
  struct Shared {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::size_t> played;  // sample counts, in order
    int entered = 0;                  // calls of play_blocking so far
    int opens = 0;                    // successful opens
    int closes = 0;
    bool hold = false;
    bool fail = false;
  };
  explicit ScriptedOutput(std::shared_ptr<Shared> shared) : _s(std::move(shared)) {}
  void open() override {
    std::lock_guard lock(_s->lock);
    if (_s->fail) throw std::runtime_error("Connection refused");
    ++_s->opens;
    _s->changed.notify_all();
  }
  void play_blocking(const PcmSound& sound) override {
    std::unique_lock lock(_s->lock);
    ++_s->entered;
    _s->changed.notify_all();
    _s->changed.wait(lock, [&] { return !_s->hold; });
    if (_s->fail) throw std::runtime_error("Connection refused");
    _s->played.push_back(sound.samples.size());
    _s->changed.notify_all();
  }
  void close() override {
    std::lock_guard lock(_s->lock);
    ++_s->closes;
    _s->changed.notify_all();
  }

 private:
  std::shared_ptr<Shared> _s;
};

std::shared_ptr<const PcmSound> sound_of(std::size_t samples) {
  return std::make_shared<const PcmSound>(PcmSound{48000, std::vector<std::int16_t>(samples, 1)});
}

TEST(QueuedSoundPlayer, PlaysInOrderWithoutMakingTheCallerWait) {
  auto shared = std::make_shared<ScriptedOutput::Shared>();
  shared->hold = true;  // the output is busy with something long
  QueuedSoundPlayer player(std::make_unique<ScriptedOutput>(shared));
  const auto before = std::chrono::steady_clock::now();
  for (std::size_t n = 1; n <= 3; ++n) player.play(sound_of(n));
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s) << "play() waited for the output";
  player.play(std::make_shared<const PcmSound>());  // nothing to play: dropped
  {
    std::unique_lock lock(shared->lock);
    shared->hold = false;
    shared->changed.notify_all();
    ASSERT_TRUE(shared->changed.wait_for(lock, 10s, [&] { return shared->played.size() == 3; }));
    EXPECT_EQ(shared->played, (std::vector<std::size_t>{1, 2, 3}));
  }
}

TEST(QueuedSoundPlayer, ALongBacklogKeepsOnlyTheNewestSounds) {
  auto shared = std::make_shared<ScriptedOutput::Shared>();
  shared->hold = true;
  QueuedSoundPlayer player(std::make_unique<ScriptedOutput>(shared));
  player.play(sound_of(100));
  {
    std::unique_lock lock(shared->lock);
    ASSERT_TRUE(shared->changed.wait_for(lock, 10s, [&] { return shared->entered == 1; }));
  }
  // The output holds the first sound; these wait, and only the newest stay.
  for (std::size_t n = 1; n <= QueuedSoundPlayer::MAX_WAITING + 2; ++n) player.play(sound_of(n));
  std::unique_lock lock(shared->lock);
  shared->hold = false;
  shared->changed.notify_all();
  ASSERT_TRUE(shared->changed.wait_for(
      lock, 10s, [&] { return shared->played.size() == 1 + QueuedSoundPlayer::MAX_WAITING; }));
  EXPECT_EQ(shared->played.front(), 100u);
  EXPECT_EQ(shared->played[1], 3u) << "the two oldest waiting sounds were dropped";
  EXPECT_EQ(shared->played.back(), QueuedSoundPlayer::MAX_WAITING + 2);
}

// The output is opened once, before any cue, and kept open: a cue never
// waits for a connection.
TEST(QueuedSoundPlayer, ConnectsOnceAheadOfTheFirstCueAndStaysConnected) {
  auto shared = std::make_shared<ScriptedOutput::Shared>();
  {
    QueuedSoundPlayer player(std::make_unique<ScriptedOutput>(shared));
    {
      std::unique_lock lock(shared->lock);
      ASSERT_TRUE(shared->changed.wait_for(lock, 10s, [&] { return shared->opens == 1; }));
      EXPECT_EQ(shared->entered, 0);
    }
    for (std::size_t n = 1; n <= 3; ++n) player.play(sound_of(n));
    std::unique_lock lock(shared->lock);
    ASSERT_TRUE(shared->changed.wait_for(lock, 10s, [&] { return shared->played.size() == 3; }));
    EXPECT_EQ(shared->opens, 1);
    EXPECT_EQ(shared->closes, 0);
  }
  EXPECT_EQ(shared->closes, 1) << "closed once, at the end";
}

// Without a server the cues are dropped without a try each (a toggle pays
// nothing), the outage is logged once, and the queue finds the server again
// by itself.
TEST(QueuedSoundPlayer, NoServerMeansSilenceAndOneLogLinePerOutage) {
  testing::LogCapture log("quorvik.sound_queue");
  auto shared = std::make_shared<ScriptedOutput::Shared>();
  shared->fail = true;
  {
    SoundQueueOptions options;
    options.first_retry = 20ms;
    options.longest_retry = 40ms;
    QueuedSoundPlayer player(std::make_unique<ScriptedOutput>(shared), std::move(options));
    {
      // The first open failed and closed the output; retries follow.
      std::unique_lock lock(shared->lock);
      ASSERT_TRUE(shared->changed.wait_for(lock, 10s, [&] { return shared->closes >= 3; }));
    }
    for (int n = 0; n < 3; ++n) player.play(sound_of(10));
    {
      std::unique_lock lock(shared->lock);
      ASSERT_TRUE(shared->changed.wait_for(lock, 10s, [&] { return shared->closes >= 5; }));
      EXPECT_EQ(shared->entered, 0) << "a cue tried to play without a server";
      shared->fail = false;
      ASSERT_TRUE(shared->changed.wait_for(lock, 10s, [&] { return shared->opens == 1; }));
    }
    player.play(sound_of(20));
    std::unique_lock lock(shared->lock);
    ASSERT_TRUE(shared->changed.wait_for(lock, 10s, [&] { return shared->played.size() == 1; }));
  }
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "warning Sound cues are silent: Connection refused");
  EXPECT_EQ(lines[1], "info Sound cues can be heard again");
}

// A server that goes away while a cue plays: one line, a reconnection later.
TEST(QueuedSoundPlayer, AServerLostWhilePlayingIsFoundAgain) {
  testing::LogCapture log("quorvik.sound_queue");
  auto shared = std::make_shared<ScriptedOutput::Shared>();
  SoundQueueOptions options;
  options.first_retry = 20ms;
  QueuedSoundPlayer player(std::make_unique<ScriptedOutput>(shared), std::move(options));
  {
    std::unique_lock lock(shared->lock);
    ASSERT_TRUE(shared->changed.wait_for(lock, 10s, [&] { return shared->opens == 1; }));
    shared->fail = true;
  }
  player.play(sound_of(10));
  {
    std::unique_lock lock(shared->lock);
    ASSERT_TRUE(shared->changed.wait_for(lock, 10s, [&] { return shared->closes >= 1; }));
    shared->fail = false;
    ASSERT_TRUE(shared->changed.wait_for(lock, 10s, [&] { return shared->opens == 2; }));
  }
  player.play(sound_of(30));
  std::unique_lock lock(shared->lock);
  ASSERT_TRUE(shared->changed.wait_for(lock, 10s, [&] { return shared->played.size() == 1; }));
  EXPECT_EQ(shared->played.front(), 30u);
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
}  // namespace quorvik

#pragma once
// The sound cues: which short tone says what, and the tones themselves as
// PCM samples made by the program (no sound files). The cue a change of the
// engine's state calls for is decided here too, so that the rules can be
// tested without any sound.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "quorvik/seams.h"

namespace quorvik {

enum class SoundCue { start, stop, pause, resume, profile_switch, record_start, record_end };

// "start", "stop", "pause", "resume", "profile_switch", "record_start",
// "record_end".
const char* to_string(SoundCue cue);

// The rate every cue is made at.
inline constexpr int CUE_SAMPLE_RATE = 48000;
// No cue lasts longer, so that none hides the next.
inline constexpr std::chrono::milliseconds MAX_CUE_LENGTH{150};

// One piece of a cue: a sine sweeping linearly from start_hz to end_hz, or a
// gap of silence when level is 0. Level is a share of full scale at volume
// 100.
struct ToneSegment {
  double start_hz = 0;
  double end_hz = 0;
  int length_ms = 0;
  double level = 0;
};

// The cue's segments, in playing order (at most MAX_CUE_SEGMENTS; the rest
// are empty).
inline constexpr int MAX_CUE_SEGMENTS = 3;
struct CueShape {
  SoundCue cue = SoundCue::start;
  ToneSegment segments[MAX_CUE_SEGMENTS];
};
const CueShape& cue_shape(SoundCue cue);

// The cue's length.
std::chrono::milliseconds cue_length(SoundCue cue);

// The cue as mono samples at CUE_SAMPLE_RATE; volume 0-100 (clamped) scales
// the amplitude linearly. Each tone fades in and out over a few milliseconds
// so that it does not click.
PcmSound render_cue(SoundCue cue, int volume);

// Decides which cue a change of the engine calls for. Cues belong to a run
// started by the toggle (the hotkey, the button, the tray or the command
// line); a hold binding's run is heard by the finger that holds it and stays
// silent.
class CueSelector {
 public:
  // The engine's state changed; `hold_run` is true for a hold binding's run.
  std::optional<SoundCue> state_changed(bool running, bool hold_run);
  // The engine announced a pause or its end; `engine_running` is whether the
  // engine still runs when the announcement is handled (the end of a pause
  // that a stop brings is not a resume).
  std::optional<SoundCue> pause_changed(bool paused, bool engine_running);

 private:
  bool _cued_run = false;
  bool _paused = false;
};

}  // namespace quorvik

#include "quorvik/sound_cues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quorvik {

namespace {

// Rising for a start (and a resume), the same falling for a stop, a soft low
// tone for a pause, two short beeps for a profile switch. The levels leave
// head room: at volume 100 the loudest peak is half of full scale.
const std::array<CueShape, 7> CUE_TABLE = {{
    {SoundCue::start, {{660, 990, 120, 0.5}}},
    {SoundCue::stop, {{990, 660, 120, 0.5}}},
    {SoundCue::pause, {{330, 330, 120, 0.3}}},
    {SoundCue::resume, {{660, 990, 120, 0.5}}},
    {SoundCue::profile_switch, {{880, 880, 55, 0.45}, {0, 0, 25, 0}, {880, 880, 55, 0.45}}},
    {SoundCue::record_start, {{520, 520, 60, 0.45}, {0, 0, 15, 0}, {1040, 1040, 60, 0.45}}},
    {SoundCue::record_end, {{1040, 1040, 60, 0.45}, {0, 0, 15, 0}, {520, 520, 60, 0.45}}},
}};

// The fade in and out of every tone.
constexpr double FADE_MS = 5.0;

void append_segment(const ToneSegment& segment, double gain, std::vector<std::int16_t>& out) {
  const auto count =
      static_cast<std::size_t>(std::llround(segment.length_ms * CUE_SAMPLE_RATE / 1000.0));
  if (segment.level <= 0 || gain <= 0) {
    out.insert(out.end(), count, 0);
    return;
  }
  const double fade = FADE_MS * CUE_SAMPLE_RATE / 1000.0;
  const double peak = segment.level * gain * 32767.0;
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double at = static_cast<double>(i);
    const double share = count > 1 ? at / static_cast<double>(count - 1) : 0.0;
    const double hz = segment.start_hz + (segment.end_hz - segment.start_hz) * share;
    const double edge = std::min(at, static_cast<double>(count - 1) - at);
    const double envelope =
        edge >= fade ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * edge / fade);
    out.push_back(static_cast<std::int16_t>(std::lround(peak * envelope * std::sin(phase))));
    phase += 2.0 * std::numbers::pi * hz / CUE_SAMPLE_RATE;
  }
}

}  // namespace

const char* to_string(SoundCue cue) {
  switch (cue) {
    case SoundCue::start:
      return "start";
    case SoundCue::stop:
      return "stop";
    case SoundCue::pause:
      return "pause";
    case SoundCue::resume:
      return "resume";
    case SoundCue::profile_switch:
      return "profile_switch";
    case SoundCue::record_start:
      return "record_start";
    case SoundCue::record_end:
      return "record_end";
  }
  return "?";
}

const CueShape& cue_shape(SoundCue cue) {
  const auto it = std::find_if(CUE_TABLE.begin(), CUE_TABLE.end(),
                               [cue](const CueShape& shape) { return shape.cue == cue; });
  return it != CUE_TABLE.end() ? *it : CUE_TABLE.front();
}

std::chrono::milliseconds cue_length(SoundCue cue) {
  int total = 0;
  for (const ToneSegment& segment : cue_shape(cue).segments) total += segment.length_ms;
  return std::chrono::milliseconds(total);
}

PcmSound render_cue(SoundCue cue, int volume) {
  PcmSound sound;
  sound.sample_rate = CUE_SAMPLE_RATE;
  const double gain = std::clamp(volume, 0, 100) / 100.0;
  for (const ToneSegment& segment : cue_shape(cue).segments) {
    append_segment(segment, gain, sound.samples);
  }
  return sound;
}

std::optional<SoundCue> CueSelector::state_changed(bool running, bool hold_run) {
  if (running) {
    _paused = false;
    _cued_run = !hold_run;
    if (_cued_run) return SoundCue::start;
    return std::nullopt;
  }
  const bool was_cued = _cued_run;
  _cued_run = false;
  _paused = false;
  if (was_cued) return SoundCue::stop;
  return std::nullopt;
}

std::optional<SoundCue> CueSelector::pause_changed(bool paused, bool engine_running) {
  if (!_cued_run || paused == _paused) return std::nullopt;
  if (!paused && !engine_running) {
    _paused = false;
    return std::nullopt;
  }
  _paused = paused;
  return paused ? SoundCue::pause : SoundCue::resume;
}

}  // namespace quorvik

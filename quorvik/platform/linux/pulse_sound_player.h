#pragma once
// Sound cues through the desktop's sound server: PulseAudio, or PipeWire
// through its PulseAudio server, over libpulse's simple API on the sound
// queue's own thread.

#include <memory>

#include "quorvik/seams.h"

namespace quorvik::platform {

// Connects on the first sound, not here, so this never fails; without a
// server the cues are silent and the log says so once.
std::unique_ptr<SoundPlayer> make_pulse_sound_player();

}  // namespace quorvik::platform

#pragma once
// Sound cues through the Windows sound system: each cue is a WAV file in
// memory handed to PlaySound, which plays it on the sound queue's own thread.

#include <memory>

#include "quorvik/seams.h"

namespace quorvik::platform {

// Never fails; without a sound device the cues are silent and the log says
// so once.
std::unique_ptr<SoundPlayer> make_win32_sound_player();

}  // namespace quorvik::platform

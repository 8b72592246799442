#pragma once
// A sound as a WAV file in memory, for players that take a file.

#include <string>

#include "quorvik/seams.h"

namespace quorvik::platform {

// The sound as a WAV file's bytes (RIFF, PCM, 16 bit, mono).
std::string to_wav(const PcmSound& sound);

}  // namespace quorvik::platform

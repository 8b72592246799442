#include "quorvik/platform/win32/win32_sound_player.h"

#include <windows.h>
// windows.h first
#include <mmsystem.h>

#include <stdexcept>
#include <string>

#include "quorvik/platform/common/sound_queue.h"
#include "quorvik/platform/common/wav.h"
#include "quorvik/platform/win32/win32_thread_tuning.h"
#include "quorvik/sound_cues.h"

namespace quorvik::platform {

namespace {

class PlaySoundOutput final : public SoundOutput {
 public:
  // Synchronous on the queue's thread: a cue that follows another waits for
  // it instead of cutting it off (an asynchronous PlaySound stops the sound
  // that plays), and the WAV bytes outlive the playing.
  void play_blocking(const PcmSound& sound) override {
    const std::string wav = to_wav(sound);
    if (!PlaySoundW(reinterpret_cast<LPCWSTR>(wav.data()), nullptr,
                    SND_MEMORY | SND_SYNC | SND_NODEFAULT)) {
      throw std::runtime_error("PlaySound failed (no sound device?)");
    }
  }
};

}  // namespace

std::unique_ptr<SoundPlayer> make_win32_sound_player() {
  SoundQueueOptions options;
  options.on_thread_start = [] {
    name_current_thread("QuorvikSound");
    // Below the engine's worker, which must not wait for a cue.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
  };
  return std::make_unique<QueuedSoundPlayer>(std::make_unique<PlaySoundOutput>(),
                                             std::move(options));
}

}  // namespace quorvik::platform

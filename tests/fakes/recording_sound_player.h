#pragma once
// A sound player that keeps what it was asked to play, from any thread, and
// can name each sound as the cue it is.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "quorvik/seams.h"
#include "quorvik/sound_cues.h"

namespace quorvik::fakes {

class RecordingSoundPlayer : public SoundPlayer {
 public:
  void play(std::shared_ptr<const PcmSound> sound) override {
    const std::lock_guard lock(_lock);
    _sounds.push_back(std::move(sound));
  }

  std::vector<std::shared_ptr<const PcmSound>> sounds() const {
    const std::lock_guard lock(_lock);
    return _sounds;
  }

  // Each sound as "<cue>@<volume>" ("start@60"); a start and a resume sound
  // the same and read "start". "?" for a sound that is no cue.
  std::vector<std::string> cues() const {
    std::vector<std::string> names;
    for (const auto& sound : sounds()) names.push_back(name_of(*sound));
    return names;
  }

  static std::string name_of(const PcmSound& sound) {
    for (const SoundCue cue :
         {SoundCue::start, SoundCue::stop, SoundCue::pause, SoundCue::profile_switch,
          SoundCue::record_start, SoundCue::record_end}) {
      for (int volume = 0; volume <= 100; ++volume) {
        if (render_cue(cue, volume).samples == sound.samples) {
          return std::string(to_string(cue)) + "@" + std::to_string(volume);
        }
      }
    }
    return "?";
  }

 private:
  mutable std::mutex _lock;
  std::vector<std::shared_ptr<const PcmSound>> _sounds;
};

}  // namespace quorvik::fakes

#pragma once
// A SoundPlayer that plays on a thread of its own through a blocking output
// (the platform's sound server or device), so that neither the window nor
// the engine ever waits for sound.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "quorvik/platform.h"

namespace quorvik {

// What a platform gives the queue: plays one sound and returns when it has
// been played (or handed over whole to the server).
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Throws std::exception with a reason for the log (no server, no device).
  virtual void play_blocking(const PcmSound& sound) = 0;
  // Lets go of the server or device after a while without sound; the next
  // play opens it again. Never throws.
  virtual void close() {}
};

class QueuedSoundPlayer final : public SoundPlayer {
 public:
  // Sounds waiting beyond this are dropped, the oldest first: a cue that
  // comes far too late says nothing true any more.
  static constexpr std::size_t MAX_WAITING = 4;
  static constexpr std::chrono::seconds IDLE_CLOSE{3};

  explicit QueuedSoundPlayer(std::unique_ptr<SoundOutput> output);
  // Drops what waits, lets the sound that plays end, closes the output.
  ~QueuedSoundPlayer() override;

  QueuedSoundPlayer(const QueuedSoundPlayer&) = delete;
  QueuedSoundPlayer& operator=(const QueuedSoundPlayer&) = delete;

  void play(std::shared_ptr<const PcmSound> sound) override;

 private:
  void _run();

  std::unique_ptr<SoundOutput> _output;
  std::mutex _lock;
  std::condition_variable _wake;
  std::deque<std::shared_ptr<const PcmSound>> _waiting;
  bool _closing = false;
  std::thread _thread;  // last: starts once everything above exists
};

}  // namespace quorvik

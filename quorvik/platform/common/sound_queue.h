#pragma once
// A SoundPlayer that plays on a thread of its own through a blocking output
// (the platform's sound server or device), so that neither the window nor
// the engine ever waits for sound.
//
// The output is opened once, on the queue's thread as it starts, and kept
// open: a cue never pays for a connection, so that the tone of a start does
// not compete with the run's first press. When the server is missing (or
// goes away) the queue says so once, drops the cues that come meanwhile and
// tries again in the background, at growing intervals: a missing server costs
// a toggle nothing.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "quorvik/seams.h"

namespace quorvik::platform {

// What a platform gives the queue.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Connects to the server or opens the device ahead of the first sound.
  // Throws std::exception with a reason for the log (no server, no device).
  virtual void open() {}
  // Plays one sound and returns when it has been played (or handed over
  // whole to the server). Throws as open does.
  virtual void play_blocking(const PcmSound& sound) = 0;
  // Lets go of the server or device; the next open connects again. Never throws.
  virtual void close() {}
};

struct SoundQueueOptions {
  // The first retry after a failure, doubled after each failed retry up to
  // the longest.
  std::chrono::milliseconds first_retry{2000};
  std::chrono::milliseconds longest_retry{60000};
  // Called first on the queue's thread: the platform names it and gives it
  // a lower priority than the engine's worker.
  std::function<void()> on_thread_start;
};

class QueuedSoundPlayer final : public SoundPlayer {
 public:
  // Sounds waiting beyond this are dropped, the oldest first: a cue that
  // comes far too late says nothing true any more.
  static constexpr std::size_t MAX_WAITING = 4;

  explicit QueuedSoundPlayer(std::unique_ptr<SoundOutput> output, SoundQueueOptions options = {});
  // Drops what waits, lets the sound that plays end, closes the output.
  ~QueuedSoundPlayer() override;

  QueuedSoundPlayer(const QueuedSoundPlayer&) = delete;
  QueuedSoundPlayer& operator=(const QueuedSoundPlayer&) = delete;

  void play(std::shared_ptr<const PcmSound> sound) override;

 private:
  void _run();
  // On the queue's thread, without the lock.
  void _open();
  void _failed();

  std::unique_ptr<SoundOutput> _output;
  const SoundQueueOptions _options;
  // The queue thread's own: whether the output is open, and the outage.
  bool _open_now = false;
  bool _failing = false;
  std::chrono::steady_clock::time_point _retry_at{};
  std::chrono::milliseconds _retry_after{};

  std::mutex _lock;
  std::condition_variable _wake;
  std::deque<std::shared_ptr<const PcmSound>> _waiting;
  bool _closing = false;
  std::thread _thread;  // last: starts once everything above exists
};

}  // namespace quorvik::platform

#include "quorvik/sound_queue.h"

#include "quorvik/logging.h"

namespace quorvik {

namespace {
auto logger() { return logging::get("quorvik.sound_queue"); }
}  // namespace

QueuedSoundPlayer::QueuedSoundPlayer(std::unique_ptr<SoundOutput> output)
    : _output(std::move(output)), _thread([this] { _run(); }) {}

QueuedSoundPlayer::~QueuedSoundPlayer() {
  {
    std::lock_guard lock(_lock);
    _closing = true;
    _waiting.clear();
  }
  _wake.notify_all();
  _thread.join();
}

void QueuedSoundPlayer::play(std::shared_ptr<const PcmSound> sound) {
  if (!sound || sound->samples.empty()) return;
  {
    std::lock_guard lock(_lock);
    if (_closing) return;
    _waiting.push_back(std::move(sound));
    while (_waiting.size() > MAX_WAITING) _waiting.pop_front();
  }
  _wake.notify_one();
}

void QueuedSoundPlayer::_run() {
  bool open = false;
  // Silence is logged once per outage, not once per cue.
  bool failing = false;
  std::unique_lock lock(_lock);
  while (true) {
    const bool woken =
        _wake.wait_for(lock, IDLE_CLOSE, [this] { return _closing || !_waiting.empty(); });
    if (_closing) break;
    if (!woken) {
      if (open) {
        lock.unlock();
        _output->close();
        lock.lock();
        open = false;
      }
      continue;
    }
    const std::shared_ptr<const PcmSound> sound = std::move(_waiting.front());
    _waiting.pop_front();
    lock.unlock();
    try {
      open = true;
      _output->play_blocking(*sound);
      if (failing) logger()->info("Sound cues can be heard again");
      failing = false;
    } catch (...) {
      if (!failing) logger()->warn("Sound cues are silent: {}", logging::current_error());
      failing = true;
      _output->close();
      open = false;
    }
    lock.lock();
  }
  lock.unlock();
  if (open) _output->close();
}

}  // namespace quorvik

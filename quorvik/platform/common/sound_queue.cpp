#include "quorvik/platform/common/sound_queue.h"

#include <algorithm>

#include "quorvik/logging.h"

namespace quorvik::platform {

namespace {
auto logger() { return logging::get("quorvik.sound_queue"); }
}  // namespace

QueuedSoundPlayer::QueuedSoundPlayer(std::unique_ptr<SoundOutput> output, SoundQueueOptions options)
    : _output(std::move(output)),
      _options(std::move(options)),
      _retry_after(_options.first_retry),
      _thread([this] { _run(); }) {}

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

void QueuedSoundPlayer::_open() {
  try {
    _output->open();
    _open_now = true;
    if (_failing) logger()->info("Sound cues can be heard again");
    _failing = false;
    _retry_after = _options.first_retry;
  } catch (...) {
    _failed();
  }
}

void QueuedSoundPlayer::_failed() {
  // Silence is logged once per outage, not once per cue or retry.
  if (!_failing) logger()->warn("Sound cues are silent: {}", logging::current_error());
  _failing = true;
  _output->close();
  _open_now = false;
  _retry_at = std::chrono::steady_clock::now() + _retry_after;
  _retry_after = std::min(_retry_after * 2, _options.longest_retry);
}

void QueuedSoundPlayer::_run() {
  if (_options.on_thread_start) {
    try {
      _options.on_thread_start();
    } catch (...) {
      logger()->warn("Setting up the sound thread failed: {}", logging::current_error());
    }
  }
  _open();
  std::unique_lock lock(_lock);
  while (true) {
    const auto ready = [this] { return _closing || !_waiting.empty(); };
    if (_open_now) {
      _wake.wait(lock, ready);
    } else {
      _wake.wait_until(lock, _retry_at, ready);
    }
    if (_closing) break;
    if (!_open_now) {
      if (std::chrono::steady_clock::now() < _retry_at) {
        // No server yet: the cue says nothing true by the time one comes.
        _waiting.clear();
        continue;
      }
      lock.unlock();
      _open();
      lock.lock();
      if (!_open_now) {
        _waiting.clear();
        continue;
      }
    }
    if (_waiting.empty()) continue;
    const std::shared_ptr<const PcmSound> sound = std::move(_waiting.front());
    _waiting.pop_front();
    lock.unlock();
    try {
      _output->play_blocking(*sound);
    } catch (...) {
      _failed();
    }
    lock.lock();
  }
  lock.unlock();
  _output->close();
}

}  // namespace quorvik::platform

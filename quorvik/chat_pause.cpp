#include "quorvik/chat_pause.h"

#include "quorvik/logging.h"
#include "quorvik/pause_detector.h"

namespace quorvik {
namespace {

auto logger() { return logging::get("quorvik.app"); }

}  // namespace

ChatPause::ChatPause(SpamEngine& engine, PauseDetector& detector)
    : _engine(engine), _detector(detector) {
  _stop_subscription = _engine.add_state_observer([this](EngineState state) {
    if (state == EngineState::STOPPED) _detector.set_chat_mode(false);
  });
}

void ChatPause::chat_key() {
  if (_detector.chat_mode()) {
    _end("the chat key");
    return;
  }
  // Chat is the game's: only a run with the game in front pauses for it.
  if (!_engine.is_running() || !_detector.is_game_in_front()) return;
  _detector.set_chat_mode(true);
  logger()->info("Chat mode on: repetition pauses until the chat key or Escape");
}

void ChatPause::escape() { _end("Escape"); }

void ChatPause::_end(const char* by) {
  if (!_detector.chat_mode()) return;
  _detector.set_chat_mode(false);
  logger()->info("Chat mode ended by {}", by);
}

}  // namespace quorvik

#pragma once
// The chat pause: the game's chat key, pressed while a run goes on with the
// game in front, pauses repetition until the chat key comes again or Escape
// closes the chat; a stop of the run ends it, so that no later run starts
// paused for a chat. The key reaches the game either way: the hook only
// listens. Called on one thread (the UI thread); the engine's stop may be
// heard on any.

#include "quorvik/spam_engine.h"
#include "quorvik/subscription.h"

namespace quorvik {

class PauseDetector;

class ChatPause {
 public:
  ChatPause(SpamEngine& engine, PauseDetector& detector);

  // The chat key's press: ends the chat pause, or starts it while a run goes
  // on with the game in front.
  void chat_key();
  // Escape: ends the chat pause, if one is on.
  void escape();

 private:
  void _end(const char* by);

  SpamEngine& _engine;
  PauseDetector& _detector;
  Subscription _stop_subscription;
};

}  // namespace quorvik

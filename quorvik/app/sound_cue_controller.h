#pragma once
// Makes the engine's state heard: it listens to the engine (start, stop,
// pause, resume) and to the profile hotkeys, picks the cue (CueSelector) and
// hands the tone to the sound player, which plays it on a thread of its own.
// It also keeps the settings card's "Sound cues" box and volume slider and
// the store's sound settings together: the store holds them, the card shows
// them and reports the user's changes.
//
// Everything runs on the UI thread; events from the engine's worker and the
// hotkey listener are posted there first.

#include <QObject>
#include <memory>
#include <mutex>
#include <string>

#include "quorvik/seams.h"
#include "quorvik/sound_cues.h"
#include "quorvik/spam_engine.h"

class QTimer;

namespace quorvik {
class ConfigManager;
class HotkeyManager;
}  // namespace quorvik

namespace quorvik::app {

class SettingsCard;

class SoundCueController : public QObject {
  Q_OBJECT

 public:
  // How long the volume slider rests before the new volume is played once.
  static constexpr int PREVIEW_DELAY_MS = 300;

  // The engine, hotkey manager, store and card must outlive this object. A
  // null player plays nothing.
  SoundCueController(SpamEngine& engine, HotkeyManager& hotkeys, ConfigManager& store,
                     SettingsCard& card, std::shared_ptr<SoundPlayer> player,
                     QObject* parent = nullptr);
  ~SoundCueController() override;

  SoundCueController(const SoundCueController&) = delete;
  SoundCueController& operator=(const SoundCueController&) = delete;

  // Plays a cue that no engine change calls for (a recording's start and
  // end), when the settings want cues.
  void play(SoundCue cue) { _play(cue); }

 private:
  void _on_state(EngineState state);
  void _on_pause(bool paused);
  void _on_profile_hotkey(const std::string& name);
  void _play(SoundCue cue);

  SpamEngine& _engine;
  ConfigManager& _store;
  SettingsCard& _card;
  std::shared_ptr<SoundPlayer> _player;
  std::vector<Subscription> _subscriptions;
  CueSelector _selector;
  QTimer* _preview_timer = nullptr;
};

}  // namespace quorvik::app

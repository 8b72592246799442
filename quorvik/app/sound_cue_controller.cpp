#include "quorvik/app/sound_cue_controller.h"

#include <QThread>
#include <QTimer>

#include "quorvik/app/cards/settings_card.h"
#include "quorvik/app/ui_post.h"
#include "quorvik/config_manager.h"
#include "quorvik/hotkey_manager.h"
#include "quorvik/logging.h"

namespace quorvik::app {

SoundCueController::SoundCueController(SpamEngine& engine, HotkeyManager& hotkeys,
                                       ConfigManager& store, SettingsCard& card,
                                       std::shared_ptr<SoundPlayer> player, QObject* parent)
    : QObject(parent),
      _engine(engine),
      _store(store),
      _card(card),
      _player(player ? std::move(player) : std::make_shared<SilentSoundPlayer>()) {
  // State changes come on the thread that starts and stops the engine: the
  // UI thread in the program, where the cue is picked at once, so that a
  // pause the new worker announces at once is heard after the start.
  _subscriptions.push_back(_engine.add_state_observer([this](EngineState state) {
    if (QThread::currentThread() == thread()) {
      _on_state(state);
    } else {
      post_to(this, "A sound cue", [this, state] { _on_state(state); });
    }
  }));
  // Always posted, also the end of a pause that a stop announces on the UI
  // thread: by the time it is handled, the engine says whether it still runs.
  _subscriptions.push_back(_engine.add_pause_observer([this](std::optional<PauseCause> cause) {
    post_to(this, "A sound cue", [this, paused = cause.has_value()] { _on_pause(paused); });
  }));
  _subscriptions.push_back(hotkeys.on_event([this](const HotkeyEvent& event) {
    if (event.kind != HotkeyEvent::Kind::press || event.binding != Binding::profile) return;
    post_to(this, "A sound cue", [this, name = event.profile] { _on_profile_hotkey(name); });
  }));

  const SoundSettings& sound = _store.sound_settings();
  _card.set_sound_settings(sound.cues, sound.volume);
  connect(&_card, &SettingsCard::sound_cues_changed, this,
          [this](bool enabled) { _store.set_sound_cues(enabled); });
  // The new volume is played once the slider rests, so that the user hears
  // what it means.
  _preview_timer = new QTimer(this);
  _preview_timer->setSingleShot(true);
  _preview_timer->setInterval(PREVIEW_DELAY_MS);
  connect(_preview_timer, &QTimer::timeout, this, [this] { _play(SoundCue::start); });
  connect(&_card, &SettingsCard::sound_volume_changed, this, [this](int volume) {
    _store.set_sound_volume(volume);
    _preview_timer->start();
  });
}

SoundCueController::~SoundCueController() {
  // Before anything else goes: a call in progress on another thread ends first.
  _subscriptions.clear();
}

void SoundCueController::_on_state(EngineState state) {
  if (state == EngineState::STOPPING) return;
  const auto mode = _engine.mode();
  const bool hold_run = mode && *mode != RunMode::cycle;
  if (const auto cue = _selector.state_changed(state == EngineState::RUNNING, hold_run)) {
    _play(*cue);
  }
}

void SoundCueController::_on_pause(bool paused) {
  if (const auto cue = _selector.pause_changed(paused, _engine.is_running())) _play(*cue);
}

void SoundCueController::_on_profile_hotkey(const std::string& name) {
  // The controller's own handler, registered first, has switched by now;
  // a name that is no profile (any more) switched nothing.
  if (_store.active_profile() == name) _play(SoundCue::profile_switch);
}

void SoundCueController::_play(SoundCue cue) {
  const SoundSettings& sound = _store.sound_settings();
  if (!sound.cues || sound.volume <= 0) return;
  _player->play(std::make_shared<const PcmSound>(render_cue(cue, sound.volume)));
}

}  // namespace quorvik::app

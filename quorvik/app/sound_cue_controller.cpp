#include "quorvik/app/sound_cue_controller.h"

#include <QThread>
#include <QTimer>

#include "quorvik/app/cards/settings_card.h"
#include "quorvik/config_store.h"
#include "quorvik/hotkey_manager.h"
#include "quorvik/logging.h"

namespace quorvik::app {

namespace {
auto logger() { return logging::get("quorvik.sound_cue_controller"); }
}  // namespace

template <typename F>
void SoundCueController::_post(const std::shared_ptr<Link>& link, F&& work) {
  const std::lock_guard lock(link->lock);
  if (!link->target) return;
  QMetaObject::invokeMethod(
      link->target,
      [work = std::forward<F>(work)]() mutable {
        // An exception must not unwind through Qt's event loop.
        try {
          work();
        } catch (...) {
          logger()->error("A sound cue failed: {}", logging::current_error());
        }
      },
      Qt::QueuedConnection);
}

SoundCueController::SoundCueController(SpamEngine& engine, HotkeyManager& hotkeys,
                                       ConfigManager& store, SettingsCard& card,
                                       std::shared_ptr<SoundPlayer> player, QObject* parent)
    : QObject(parent),
      _engine(engine),
      _store(store),
      _card(card),
      _player(player ? std::move(player) : std::make_shared<SilentSoundPlayer>()),
      _link(std::make_shared<Link>()) {
  _link->target = this;
  std::shared_ptr<Link> link = _link;

  // State changes come on the thread that starts and stops the engine: the
  // UI thread in the program, where the cue is picked at once, so that a
  // pause the new worker announces at once is heard after the start.
  _state_observer = _engine.add_state_observer([this, link](EngineState state) {
    if (QThread::currentThread() == thread()) {
      _on_state(state);
    } else {
      _post(link, [this, state] { _on_state(state); });
    }
  });
  // Always posted, also the end of a pause that a stop announces on the UI
  // thread: by the time it is handled, the engine says whether it still runs.
  _engine.add_pause_observer([this, link](std::optional<PauseCause> cause) {
    _post(link, [this, paused = cause.has_value()] { _on_pause(paused); });
  });
  hotkeys.on_event([this, link](const HotkeyEvent& event) {
    if (event.kind != HotkeyEvent::Kind::press || event.binding != Binding::profile) return;
    _post(link, [this, name = event.profile] { _on_profile_hotkey(name); });
  });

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
  {
    const std::lock_guard lock(_link->lock);
    _link->target = nullptr;
  }
  _engine.remove_state_observer(_state_observer);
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

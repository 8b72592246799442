#include "quorvik/app/binding_capture.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "quorvik/app/capture_guard.h"
#include "quorvik/app/cards/actions_card.h"
#include "quorvik/app/cards/profile_card.h"
#include "quorvik/app/dialog_presenter.h"
#include "quorvik/app/key_capture_field.h"
#include "quorvik/app/main_window.h"
#include "quorvik/app/retranslate.h"
#include "quorvik/config_manager.h"
#include "quorvik/logging.h"

namespace quorvik::app {
namespace {

auto logger() { return quorvik::logging::get("quorvik.app"); }

}  // namespace

BindingCapture::BindingCapture(HotkeyManager& hotkeys, ConfigManager& store, MainWindow& window,
                               const DialogPresenter& dialogs, QObject* parent)
    : QObject(parent),
      _hotkeys(hotkeys),
      _store(store),
      _window(window),
      _dialogs(dialogs),
      _guard(new CaptureGuard(&window, &window)) {
  connect(_guard, &CaptureGuard::window_press, this,
          [this](const KeyIdentity& key) { window_press(key); });
}

void BindingCapture::begin(Binding binding) {
  // One capture at a time: a second one ends the first, whose field shows
  // its binding again. The manager then captures for the new target only.
  if (_capturing && *_capturing != binding) _end_running_capture();
  _capturing = binding;
  if (binding == Binding::profile) _profile_capture_name = _window.profile_card()->selected();
  KeyCaptureField* field = _window.capture_field(binding);
  if (!field->is_capturing()) field->begin_capture();
  // Without the global hook the window's own input ends the capture.
  _guard->begin(field, !_hotkeys.is_listening());
  _hotkeys.start_capture(binding);
}

void BindingCapture::begin_slot(int position) {
  ActionsCard& card = *_window.actions_card();
  if (_capturing) _end_running_capture();
  card.begin_slot_key_capture(position);
  QWidget* field = card.slot_key_capture_widget();
  if (!field) return;  // no such row
  _capturing = Binding::slot_key;
  _guard->begin(field, !_hotkeys.is_listening());
  _hotkeys.start_capture(Binding::slot_key);
}

void BindingCapture::_end_running_capture() {
  if (!_capturing) return;
  if (*_capturing == Binding::slot_key) {
    _window.actions_card()->end_slot_key_capture();
  } else if (KeyCaptureField* field = _window.capture_field(*_capturing)) {
    field->end_capture();
  }
}

void BindingCapture::captured(Binding target, const CapturedKey& key) {
  if (target == Binding::slot_key) {
    if (_capturing != Binding::slot_key) return;  // ended (another capture began)
    _window.actions_card()->finish_slot_key_capture(slot_key_text(key));
    _end_capture_of(Binding::slot_key);
    return;
  }
  const BindingRow* row = find_binding_row(target);
  if (!row) return;  // no binding the window shows
  if (_settle_conflicts(*row, key)) return;
  // The record takes the key; the manager and the field follow the record.
  _window.capture_field(target)->end_capture();
  _end_capture_of(target);
  SpamConfig config = _store.config();
  row->traits->set_key_name(config, key.name);
  _store.replace_config(std::move(config));
  rearm_profile_hotkeys();
}

void BindingCapture::window_press(const KeyIdentity& key) {
  // The same path as a global event, so that the manager decides, in one
  // place, which binding the key becomes. Only while nothing else feeds it.
  if (_hotkeys.is_listening() || !_hotkeys.is_capturing()) return;
  _hotkeys.feed(key, true);
}

void BindingCapture::_end_capture_of(Binding binding) {
  if (_capturing != binding) return;
  _capturing.reset();
  _guard->finish();
}

bool BindingCapture::_settle_conflicts(const BindingRow& row, const CapturedKey& key) {
  const bool for_profile = row.binding == Binding::profile;
  KeyCaptureField* field = _window.capture_field(row.binding);
  // The manager changed nothing: a refused key leaves every binding as it was.
  const auto refuse = [&](const QString& reason) {
    logger()->warn("Key capture refused: {}", reason.toStdString());
    field->refuse_capture(reason);
    _end_capture_of(row.binding);
    return true;
  };
  if (const auto owner =
          _hotkeys.owner_of(key, row.binding, _profile_capture_name, _store.all_profiles())) {
    return refuse(key_taken_text(key.name, *owner));
  }
  // A key is kept by its name: one that names no key could not come back at
  // the next start, nor be taken from the record now.
  if (!CapturedKey::from_name(key.name)) {
    return refuse(translated("KeyBindings", for_profile ? KEY_NOT_STORABLE_TEXT : KEY_NOT_KEPT_TEXT)
                      .arg(QString::fromStdString(key.name)));
  }
  if (!for_profile) return false;

  _end_capture_of(row.binding);
  const std::string& name = _profile_capture_name;
  _dialogs.write_settings(
      "The hotkey of profile \"" + name + "\"", tr("Profile Hotkey"),
      tr("The hotkey of profile \"%1\" could not be written to the settings file:\n%2")
          .arg(QString::fromStdString(name)),
      [&] {
        if (!_store.set_profile_hotkey(name, key.name)) {
          logger()->warn("Profile \"{}\" is gone; its hotkey {} is not kept", name, key.name);
        }
      });
  show_profile_hotkey();
  rearm_profile_hotkeys();
  return true;
}

void BindingCapture::clear_profile_hotkey() {
  const std::string name = _window.profile_card()->selected();
  _dialogs.write_settings(
      "Clearing the hotkey of profile \"" + name + "\"", tr("Profile Hotkey"),
      tr("Clearing the hotkey of profile \"%1\" could not be written to the settings file:\n%2")
          .arg(QString::fromStdString(name)),
      [&] { _store.set_profile_hotkey(name, std::nullopt); });
  show_profile_hotkey();
  rearm_profile_hotkeys();
}

void BindingCapture::rearm_profile_hotkeys() {
  ArmedProfileHotkeys hotkeys = armed_profile_hotkeys(_hotkeys, _store.all_profiles());
  // Each clash is told once, not at every re-arming while it lasts.
  for (const std::string& why : hotkeys.left_out) {
    if (std::find(_profile_hotkeys_left_out.begin(), _profile_hotkeys_left_out.end(), why) ==
        _profile_hotkeys_left_out.end()) {
      logger()->warn("{}; that profile hotkey does nothing while this lasts", why);
    }
  }
  _profile_hotkeys_left_out = std::move(hotkeys.left_out);
  _hotkeys.set_profile_hotkeys(std::move(hotkeys.armed));
}

void BindingCapture::show_profile_hotkey() {
  ProfileCard& card = *_window.profile_card();
  if (_capturing == Binding::profile && card.selected() != _profile_capture_name) {
    _hotkeys.cancel_capture();
    _end_capture_of(Binding::profile);
  }
  const auto profile = _store.profile(card.selected());
  if (_capturing == Binding::profile) {
    card.hotkey_field()->replace_key(profile ? profile->hotkey : std::nullopt);
    return;
  }
  card.set_hotkey(profile ? profile->hotkey : std::nullopt, profile.has_value());
}

}  // namespace quorvik::app

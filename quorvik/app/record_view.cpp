#include "quorvik/app/record_view.h"

#include <optional>
#include <string>

#include "quorvik/app/cards/settings_card.h"
#include "quorvik/app/key_bindings.h"
#include "quorvik/app/key_capture_field.h"
#include "quorvik/app/main_window.h"
#include "quorvik/config_manager.h"
#include "quorvik/pause_detector.h"

namespace quorvik::app {
namespace {

ActionsChoice actions_of(const SpamConfig& record) {
  return {record.key_slots, record.spam_spacebar, record.spam_left_click, record.spam_right_click};
}

bool operator==(const ActionsChoice& a, const ActionsChoice& b) {
  return a.key_slots == b.key_slots && a.spacebar == b.spacebar && a.left_click == b.left_click &&
         a.right_click == b.right_click;
}

FocusChoice focus_of(const SpamConfig& record) {
  return {record.target_windows, record.pause_on_focus_loss, record.humanize_timing};
}

bool operator==(const FocusChoice& a, const FocusChoice& b) {
  return a.target_windows == b.target_windows && a.pause_on_focus == b.pause_on_focus &&
         a.humanize == b.humanize;
}

}  // namespace

RecordView::RecordView(Deps deps, QObject* parent) : QObject(parent), _deps(deps) {
  MainWindow& window = _deps.window;
  connect(window.actions_card(), &ActionsCard::changed, this, [this](const ActionsChoice& choice) {
    _actions_shown = choice;
    _change([&](SpamConfig& record) {
      record.key_slots = choice.key_slots;
      record.spam_spacebar = choice.spacebar;
      record.spam_left_click = choice.left_click;
      record.spam_right_click = choice.right_click;
    });
  });
  connect(window.focus_card(), &FocusSettingsCard::changed, this,
          [this](const FocusChoice& choice) {
            _focus_shown = choice;
            _change([&](SpamConfig& record) {
              record.target_windows = choice.target_windows;
              record.pause_on_focus_loss = choice.pause_on_focus;
              record.humanize_timing = choice.humanize;
            });
          });
  connect(window.settings_card(), &SettingsCard::press_length_changed, this, [this](qint64 ms) {
    _change([ms](SpamConfig& record) { record.press_length_ms = ms; });
  });
  for (const BindingRow& row : binding_table()) {
    const BindingTraits* traits = row.traits;
    if (!traits || !traits->enabled) continue;
    connect(window.capture_field(row.binding), &KeyCaptureField::enabled_toggled, this,
            [this, traits](bool enabled) {
              _change([&](SpamConfig& record) { record.*traits->enabled = enabled; });
            });
  }

  // The window was built with this record; the rest follows it from now on.
  const SpamConfig& record = _deps.store.config();
  _actions_shown = actions_of(record);
  _focus_shown = focus_of(record);
  _show(record);
  _subscription = _deps.store.add_observer([this](const SpamConfig& changed) { _show(changed); });
}

void RecordView::_change(const std::function<void(SpamConfig& record)>& edit) {
  SpamConfig record = _deps.store.config();
  edit(record);
  // A commit that changes nothing (every start commits the cards' edits)
  // tells nobody: each observer would redo its work (the hotkeys, the
  // detector, every field) on the way to the run's first press.
  if (record == _deps.store.config()) return;
  _deps.store.replace_config(std::move(record));
}

void RecordView::_show(const SpamConfig& record) {
  MainWindow& window = _deps.window;
  _deps.hotkeys.apply(record);
  // Targets first: setting them switches focus checking on for a non-empty
  // list; the flag then applies the user's choice.
  _deps.detector.set_target_windows(record.target_windows);
  _deps.detector.set_check_focus(record.pause_on_focus_loss);

  if (const ActionsChoice actions = actions_of(record); !(actions == _actions_shown)) {
    window.actions_card()->set_config(record);
    _actions_shown = actions;
  }
  if (const FocusChoice focus = focus_of(record); !(focus == _focus_shown)) {
    window.focus_card()->set_config(record);
    _focus_shown = focus;
  }
  SettingsCard& settings = *window.settings_card();
  settings.set_press_length_ms(record.press_length_ms);
  settings.set_press_length_in_use(!record.humanize_timing);

  // A field shows the record's key, "Not Set" for none, even where the
  // manager keeps an earlier key in force (see HotkeyManager::apply); one
  // that is capturing keeps its prompt (the key it shows comes back should
  // the capture end without a key).
  for (const BindingRow& row : binding_table()) {
    if (!row.traits) continue;
    KeyCaptureField* field = window.capture_field(row.binding);
    std::optional<std::string> name = row.traits->key_name(record);
    if (!row.traits->enabled && !key_from_setting(name)) {
      // The toggle always has a key: one the record cannot name stays shown.
      name = _deps.hotkeys.key_name(row.binding);
    }
    if (field->is_capturing()) {
      field->replace_key(name);
    } else if (field->key_name() != name) {
      field->set_key(name);
    }
    if (row.traits->enabled) field->set_enabled_tick(record.*row.traits->enabled);
  }
}

}  // namespace quorvik::app

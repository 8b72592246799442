#pragma once
// Who may have which key. Runs the capture of a new key for a binding (one
// capture at a time, fed by the global hook or, without it, by the window),
// refuses a captured key that another binding has, stores an accepted key in
// the settings, and keeps the armed set of profile hotkeys in step with the
// bindings. Lives on the UI thread.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "quorvik/app/key_bindings.h"
#include "quorvik/hotkey_manager.h"
#include "quorvik/key_identity.h"

namespace quorvik {
class ConfigManager;
}

namespace quorvik::app {

class CaptureGuard;
class DialogPresenter;
class MainWindow;

class BindingCapture : public QObject {
  Q_OBJECT

 public:
  BindingCapture(HotkeyManager& hotkeys, ConfigManager& store, MainWindow& window,
                 const DialogPresenter& dialogs, QObject* parent = nullptr);

  // A binding's capture button: a second capture ends the first.
  void begin(Binding binding);
  // A key slot's "Set": the next key or button becomes that slot's key
  // (Binding::slot_key). Slot keys may share keys with the bindings: our own
  // presses never trigger a binding.
  void begin_slot(int position);
  // The manager took `key` for `target` (on the UI thread).
  void captured(Binding target, const CapturedKey& key);
  // A key or button pressed in the window while a capture runs and the
  // global hook does not listen.
  void window_press(const KeyIdentity& key);
  // The profile card's "Clear".
  void clear_profile_hotkey();
  // Arms the profile hotkeys that no binding of the record and no earlier
  // profile already has; after every change of either.
  void rearm_profile_hotkeys();
  // The profile card shows the shown profile's hotkey; a capture of a hotkey
  // belongs to the profile shown when it began and ends when another shows.
  void show_profile_hotkey();

 private:
  // A captured key that another binding has, or that no name can keep, is
  // refused (the field says why; nothing was stored); a profile hotkey that
  // is free is stored with its profile. True when the capture is dealt with here.
  bool _settle_conflicts(const BindingRow& row, const CapturedKey& key);
  void _end_capture_of(Binding binding);
  // Ends the capture under way, whichever it is, showing its key again.
  void _end_running_capture();

  HotkeyManager& _hotkeys;
  ConfigManager& _store;
  MainWindow& _window;
  const DialogPresenter& _dialogs;
  CaptureGuard* _guard = nullptr;  // a child of the window

  std::optional<Binding> _capturing;                   // the binding whose capture runs
  std::string _profile_capture_name;                   // whose hotkey the capture sets
  std::vector<std::string> _profile_hotkeys_left_out;  // clashes logged already
};

}  // namespace quorvik::app

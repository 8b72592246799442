#pragma once
// A recording of the player's own keys and clicks into the slots of the
// current record: "Record" (the keys card, `quorvik --record`) starts one,
// stopping a run first; the toggle key, "Stop Recording" or `--record` again
// ends it and keeps it; Escape or "Cancel" throws it away. What it keeps
// replaces the record's slots and sets the Spacebar and click boxes off; one
// undo brings the record back as it was, until the record changes otherwise.
//
// The hook's stamped events come on its listener thread and are posted to
// the UI thread, where everything here runs.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quorvik/config.h"
#include "quorvik/config_manager.h"
#include "quorvik/recorder.h"
#include "quorvik/seams.h"
#include "quorvik/subscription.h"

namespace quorvik {
class HotkeyManager;
class PauseDetector;
class SpamEngine;
}  // namespace quorvik

namespace quorvik::app {

struct RecordingSessionDeps {
  HotkeyManager& hotkeys;
  SpamEngine& engine;
  ConfigManager& store;
  PauseDetector& detector;
  // The client area of the window in front, for a click's point; may be
  // null (clicks are then recorded without a point).
  std::shared_ptr<PointerControl> pointer;
  // Hands work from the listener thread to the UI thread.
  std::function<void(std::function<void()>)> post;
  // Whether the event went to this program's own window (its buttons, its
  // fields): such presses are never recorded.
  std::function<bool(const InputEvent& event)> is_own_window_input;
  // Why the global listening does not work (empty while it does): no
  // recording can start then.
  std::function<std::string()> listening_unavailable;
};

class RecordingSession : public QObject {
  Q_OBJECT

 public:
  explicit RecordingSession(RecordingSessionDeps deps, QObject* parent = nullptr);
  ~RecordingSession() override;

  RecordingSession(const RecordingSession&) = delete;
  RecordingSession& operator=(const RecordingSession&) = delete;

  // Starts a recording (a run is stopped first, so that nothing stays held).
  // Nullopt when it runs (or ran already); else why the global listening it
  // needs does not work, in English, and nothing starts.
  std::optional<std::string> start();
  // Ends the recording and writes its slots into the store (a recording
  // without a press changes nothing). False when none ran. `own_click`: the
  // time stamp of the click on the program's own button that ended it, which
  // the hook may have heard before the window took the focus: left out.
  bool finish(std::optional<std::uint32_t> own_click = std::nullopt);
  // Ends the recording and throws it away. False when none ran.
  bool cancel();
  // Brings back the slots and boxes from before the last kept recording.
  // False when there is nothing to undo.
  bool undo();

  bool is_recording() const { return _recorder.has_value(); }
  bool can_undo() const { return _undo.has_value(); }
  // Presses recorded so far in the running recording.
  std::size_t recorded() const { return _recorder ? _recorder->size() : 0; }

 Q_SIGNALS:
  // A recording started or ended, or the undo came or went.
  void state_changed();
  void started();
  // kept: finished (true) or cancelled (false).
  void ended(bool kept);

 private:
  // On the UI thread: one stamped event of the hook.
  void _on_input(const InputEvent& event);
  void _end();
  void _on_store_change(const SpamConfig& config);
  void _write(const SpamConfig& config);

  // What a kept recording replaced, and what it wrote.
  struct Undo {
    std::vector<KeySlot> key_slots;
    bool spacebar = false;
    bool left_click = false;
    bool right_click = false;
    SpamConfig written;
    std::optional<std::string> profile;
  };

  RecordingSessionDeps _deps;
  std::optional<Recorder> _recorder;
  std::optional<Undo> _undo;
  bool _writing = false;
  Subscription _store_subscription;
  // Alive while a recording listens; the generation tells events posted for
  // an earlier recording apart.
  Subscription _input;
  unsigned _generation = 0;
};

}  // namespace quorvik::app

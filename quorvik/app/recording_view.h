#pragma once
// What the window shows of a recording into the slots and what its controls
// do: the keys card's record bar starts, keeps, cancels and undoes; the status
// card and the tray say "Recording"; sound cues mark its start and end. The
// cards follow the record that a kept recording or an undo writes as they
// follow every change of the store (RecordView).

#include <QString>
#include <functional>

#include "quorvik/seams.h"

namespace quorvik::app {

class RecordBar;
class RecordingSession;
class SoundCueController;
class StatusCard;
class TrayIcon;

struct RecordingViews {
  RecordBar& bar;
  StatusCard& status;
  TrayIcon& tray;
  SoundCueController* cues = nullptr;  // null: no sound
  // Before a start: the cards send what their entries hold, so that an undo
  // brings back what the player saw.
  std::function<void()> commit_edits;
  // A recording could not start: the user hears why.
  std::function<void(const QString& title, const QString& message)> report;
};

void connect_recording(RecordingSession& session, const RecordingViews& views);

// Whether the input went to one of this program's windows (one has the
// focus): the player works the program itself, which a recording leaves out.
bool input_on_own_window(const InputEvent& event);

}  // namespace quorvik::app

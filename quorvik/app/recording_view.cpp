#include "quorvik/app/recording_view.h"

#include <QGuiApplication>

#include "quorvik/app/cards/record_bar.h"
#include "quorvik/app/cards/status_card.h"
#include "quorvik/app/recording_session.h"
#include "quorvik/app/sound_cue_controller.h"
#include "quorvik/app/tray_icon.h"

namespace quorvik::app {

void connect_recording(RecordingSession& session, const RecordingViews& views) {
  RecordBar* bar = &views.bar;
  StatusCard* status = &views.status;
  TrayIcon* tray = &views.tray;
  SoundCueController* cues = views.cues;
  QObject::connect(&session, &RecordingSession::state_changed, bar,
                   [bar, status, tray, s = &session] {
                     bar->show_state(s->is_recording(), s->can_undo());
                     status->set_recording(s->is_recording());
                     if (tray->is_recording() != s->is_recording()) {
                       tray->set_recording(s->is_recording());
                     }
                   });
  if (cues) {
    QObject::connect(&session, &RecordingSession::started, bar,
                     [cues] { cues->play(SoundCue::record_start); });
    QObject::connect(&session, &RecordingSession::ended, bar,
                     [cues](bool) { cues->play(SoundCue::record_end); });
  }
  QObject::connect(bar, &RecordBar::record_clicked, &session,
                   [s = &session, bar, commit = views.commit_edits, report = views.report] {
                     if (s->is_recording()) {
                       s->finish(bar->stop_press_stamp());
                       return;
                     }
                     if (commit) commit();
                     if (const auto why = s->start()) {
                       report(RecordBar::tr("Record"),
                              RecordBar::tr("Recording needs the global hotkeys, which do not "
                                            "work right now:\n%1")
                                  .arg(QString::fromStdString(*why)));
                     }
                   });
  QObject::connect(bar, &RecordBar::cancel_clicked, &session, [s = &session] { s->cancel(); });
  QObject::connect(bar, &RecordBar::undo_clicked, &session, [s = &session] { s->undo(); });
}

bool input_on_own_window(const InputEvent& /*event*/) {
  // Keys and clicks go to the window with the focus. Where a window stands
  // tells nothing: the game may cover ours. The click that gives our window
  // the focus may be heard before the focus moves; the one that ends the
  // recording is left out by its stamp (RecordBar::stop_press_stamp).
  return QGuiApplication::focusWindow() != nullptr;
}

}  // namespace quorvik::app

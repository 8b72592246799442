#pragma once
// The keys card's recording controls: "Record" starts a recording of the
// player's keys and clicks into the slots and becomes "Stop Recording" (keeps
// it) beside "Cancel" (throws it away, as Escape does) while it runs; "Undo"
// brings the slots from before the last recording back until the next change.
// The bar only shows the state it is given and reports the clicks.

#include <QWidget>
#include <cstdint>
#include <optional>

class QPushButton;
class QShortcut;

namespace quorvik::app {

class RecordBar : public QWidget {
  Q_OBJECT

 public:
  explicit RecordBar(QWidget* parent = nullptr);

  // What the buttons show: a recording under way, and whether one can be undone.
  void show_state(bool recording, bool undo_offered);
  bool recording() const { return _recording; }
  // The time stamp of the latest mouse press on "Stop Recording" (the
  // input's own, as the hook tells it); nullopt when the button was not
  // pressed with the mouse.
  std::optional<std::uint32_t> stop_press_stamp() const { return _stop_press_stamp; }

  QPushButton* record_button() const { return _record; }
  QPushButton* cancel_button() const { return _cancel; }
  QPushButton* undo_button() const { return _undo; }

 Q_SIGNALS:
  // "Record" (start) or "Stop Recording" (end and keep).
  void record_clicked();
  // "Cancel", or Escape in the window, while a recording runs.
  void cancel_clicked();
  void undo_clicked();

 private:
  void _retranslate();
  bool eventFilter(QObject* watched, QEvent* event) override;

  bool _recording = false;
  bool _undo_offered = false;
  QPushButton* _record = nullptr;  // objectName "recordButton"
  QPushButton* _cancel = nullptr;  // "cancelRecordingButton"
  QPushButton* _undo = nullptr;    // "undoRecordingButton"
  QShortcut* _escape = nullptr;    // Escape cancels while recording
  std::optional<std::uint32_t> _stop_press_stamp;
};

}  // namespace quorvik::app

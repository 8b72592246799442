#pragma once
// "Stop when the mouse moves:" with Off, 20, 50, 100 and 200 px: how far the
// player's pointer may move before a run stops (the record's
// stop_on_mouse_move_px).

#include <QWidget>
#include <cstdint>

class QComboBox;

namespace quorvik::app {

class MouseMoveStopField : public QWidget {
  Q_OBJECT

 public:
  explicit MouseMoveStopField(QWidget* parent = nullptr);

  // Shows a distance (0 or less: Off); calls nothing. A distance the menu
  // does not offer (a hand-edited settings file) is added as it is.
  void set_distance(std::int64_t px);
  std::int64_t distance() const;
  QComboBox* combo() const { return _combo; }

  static QString distance_text(std::int64_t px);  // "Off", "50 px"

 Q_SIGNALS:
  // The user chose a distance (by mouse or keyboard).
  void distance_changed(qint64 px);

 private:
  QComboBox* _combo = nullptr;  // objectName "mouseMoveStopCombo"
};

}  // namespace quorvik::app

#pragma once
// The stop when the player takes the mouse: while a run goes on (of any
// kind) and the record's stop_on_mouse_move_px is set, the pointer is looked
// at every POLL_MS; once the player has moved it that far from where it was
// at the run's start, or from where Quorvik last put it, the run stops as
// the toggle key stops it, and the status card says why.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "quorvik/pointer_tracker.h"
#include "quorvik/spam_engine.h"

class QTimer;

namespace quorvik {
class ConfigManager;
}  // namespace quorvik

namespace quorvik::app {

class MouseMoveStopField;

class MouseMoveWatch : public QObject {
  Q_OBJECT

 public:
  struct Deps {
    SpamEngine& engine;
    ConfigManager& store;
    MouseMoveStopField& field;                // shows and edits the record's distance
    std::shared_ptr<PointerTracker> tracker;  // null: nothing is watched
    // Stops the run and shows why (the run limits' stop).
    std::function<void(const QString& reason)> stop;
    // Runs work on the UI thread; called from any thread.
    std::function<void(std::function<void()>)> post;
  };

  MouseMoveWatch(Deps deps, QObject* parent);

  static constexpr int POLL_MS = 25;
  // The choices the window offers, in pixels; 0 is "Off".
  static constexpr int CHOICES[] = {0, 20, 50, 100, 200};

  // "Stopped: you moved the mouse".
  static QString stopped_text();
  bool is_watching() const;

 private:
  void _on_state(EngineState state);
  void _poll();

  Deps _deps;
  QTimer* _timer = nullptr;
  Subscription _state_subscription;  // gone first
  Subscription _store_subscription;
};

}  // namespace quorvik::app

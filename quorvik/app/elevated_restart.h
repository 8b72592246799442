#pragma once
// The cure for a game that runs as administrator and ignores our input
// (Windows' UIPI): the status card and the tray menu offer to start Quorvik
// again with administrator rights while that is so, and the restart itself.

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "quorvik/seams.h"

namespace quorvik::app {

class StatusCard;
class TrayIcon;

class ElevatedRestart : public QObject {
  Q_OBJECT

 public:
  using StartElevated = std::function<ElevatedStart(const std::vector<std::string>& arguments)>;
  struct Actions {
    StartElevated start_elevated;  // empty: the restart is never offered
    // Writes the settings; false when they were not written (the user was told).
    std::function<bool()> save;
    // The orderly shutdown: repetition stops, every key is released, the
    // settings are written and the program ends.
    std::function<void()> end;
  };

  ElevatedRestart(Actions actions, StatusCard* card, TrayIcon* tray, QObject* parent = nullptr);

  // Whether the window in front ignores our input now: shows or hides the
  // offer (never shown where the restart is not available).
  void show_blocked(bool blocked);
  bool is_offered() const { return _offered; }

  // The button and the tray item. Saves the settings and asks the system for
  // the elevated start; the new instance waits until this one has ended.
  // A refused prompt or a failure changes nothing and the status card says so.
  void restart();

  static constexpr const char* REFUSED_TEXT =
      "Restart as administrator was refused: Quorvik runs on as before";
  static constexpr const char* FAILED_PREFIX = "Restart as administrator failed: ";

 private:
  Actions _actions;
  StatusCard* _card;
  TrayIcon* _tray;
  bool _offered = false;
};

}  // namespace quorvik::app

#pragma once
// A profile marked "Load when its game is in front" loads by itself when a
// window of its target windows comes to the front, exactly as its hotkey
// would load it (a running cycle goes on with it from its next round). The
// first such profile in the file's order wins; one already active is left
// alone, and leaving the game changes nothing. The follower also knows
// whether the active profile came from its game or from the user.
//
// It reads the foreground window through the pause detector's own looks:
// while repetition checks the focus, those suffice; otherwise, and only while
// some profile follows its game, it asks the detector to look every
// LOOK_PERIOD_MS.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QTimer;

namespace quorvik {
class ConfigManager;
class PauseDetector;
}  // namespace quorvik

namespace quorvik::app {

class DialogPresenter;
class ProfileCard;
class StatusCard;

class GameProfileFollower : public QObject {
  Q_OBJECT

 public:
  struct Deps {
    ConfigManager& store;
    PauseDetector& detector;
    ProfileCard& profile_card;
    StatusCard& status_card;
    // Runs work on the UI thread; called from any thread.
    std::function<void(std::function<void()>)> post;
    // Loads a profile as its hotkey does; false when that did not happen.
    std::function<bool(const std::string&)> load_profile;
    // Tells the user of a failure (title, message).
    const DialogPresenter& dialogs;
  };

  GameProfileFollower(Deps deps, QObject* parent);

  static constexpr int LOOK_PERIOD_MS = 500;

  // The user chose a profile (menu, hotkey, command line): from now on the
  // active profile is the user's.
  void user_picked();
  // "game" while the active profile is the one its game loaded, else "user".
  std::string profile_source() const;
  // The profile card's tick follows the shown profile, the status card the
  // profile's source; after every change of the shown profile or the list.
  void show_on_card();

 private:
  // The foreground window's title as the detector saw it (UI thread).
  void _on_foreground(const std::optional<std::string>& title);
  void _on_toggled(bool checked);
  // The first profile that follows its game and whose targets match.
  std::optional<std::string> _match(const std::optional<std::string>& title) const;
  bool _any_follows() const;
  void _arm_look_timer();

  Deps _deps;
  QTimer* _look_timer = nullptr;
  // The profile the foreground window matched at the last change; the same
  // match again loads nothing, so a user's pick stands while the game stays.
  std::optional<std::string> _last_match;
  std::optional<std::string> _loaded_by_game;
};

}  // namespace quorvik::app

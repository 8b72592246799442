#include "quorvik/app/game_profile_follower.h"

#include "quorvik/app/dialog_presenter.h"

#include <QTimer>
#include <algorithm>
#include <exception>

#include "quorvik/app/cards/profile_card.h"
#include "quorvik/app/cards/status_card.h"
#include "quorvik/config_manager.h"
#include "quorvik/logging.h"
#include "quorvik/pause_detector.h"

namespace quorvik::app {
namespace {

auto logger() { return quorvik::logging::get("quorvik.app.game_profile_follower"); }

}  // namespace

GameProfileFollower::GameProfileFollower(Deps deps, QObject* parent)
    : QObject(parent), _deps(std::move(deps)) {
  _look_timer = new QTimer(this);
  _look_timer->setInterval(LOOK_PERIOD_MS);
  _look_timer->setTimerType(Qt::CoarseTimer);
  connect(_look_timer, &QTimer::timeout, this,
          [this] { _deps.detector.look_at_foreground(std::chrono::milliseconds(LOOK_PERIOD_MS)); });
  connect(&_deps.profile_card, &ProfileCard::load_with_game_toggled, this,
          [this](bool checked) { _on_toggled(checked); });
  // The detector tells of a new foreground window on the thread that looked.
  auto post = _deps.post;
  _deps.detector.set_foreground_callback([this, post](const std::optional<std::string>& title) {
    post([this, title] { _on_foreground(title); });
  });
  show_on_card();
}

void GameProfileFollower::user_picked() {
  _loaded_by_game.reset();
  show_on_card();
}

std::string GameProfileFollower::profile_source() const {
  const auto& active = _deps.store.active_profile();
  return _loaded_by_game && active == _loaded_by_game ? "game" : "user";
}

void GameProfileFollower::show_on_card() {
  const auto shown = _deps.store.profile(_deps.profile_card.selected());
  _deps.profile_card.set_load_with_game(shown && shown->load_with_game, shown.has_value());
  _deps.status_card.set_game_profile(profile_source() == "game" ? _loaded_by_game : std::nullopt);
  _arm_look_timer();
}

void GameProfileFollower::_on_foreground(const std::optional<std::string>& title) {
  const std::optional<std::string> match = _match(title);
  if (match == _last_match) return;
  _last_match = match;
  // Leaving the game (or a window of no such profile in front) keeps the
  // profile; the focus pause does its usual work.
  if (!match || _deps.store.active_profile() == match) return;
  if (!_deps.load_profile(*match)) return;
  logger()->info("Profile \"{}\" loaded by its game", *match);
  _loaded_by_game = match;
  show_on_card();
}

std::optional<std::string> GameProfileFollower::_match(
    const std::optional<std::string>& title) const {
  if (!title) return std::nullopt;
  for (const Profile& profile : _deps.store.all_profiles()) {
    if (profile.load_with_game && title_matches_targets(*title, profile.config.target_windows)) {
      return profile.name;
    }
  }
  return std::nullopt;
}

bool GameProfileFollower::_any_follows() const {
  const auto& profiles = _deps.store.all_profiles();
  return std::any_of(profiles.begin(), profiles.end(),
                     [](const Profile& p) { return p.load_with_game; });
}

void GameProfileFollower::_arm_look_timer() {
  if (_any_follows()) {
    if (!_look_timer->isActive()) _look_timer->start();
  } else {
    _look_timer->stop();
    _last_match.reset();
  }
}

void GameProfileFollower::_on_toggled(bool checked) {
  const std::string name = _deps.profile_card.selected();
  _deps.dialogs.write_settings(
      "Whether profile \"" + name + "\" loads with its game", tr("Profile"),
      tr("Whether the profile \"%1\" loads with its game could not be written to the settings "
         "file:\n%2")
          .arg(QString::fromStdString(name)),
      [&] {
        if (!_deps.store.set_profile_load_with_game(name, checked)) {
          logger()->warn("Profile \"{}\" is gone; whether it loads with its game is not kept",
                         name);
        }
      });
  show_on_card();
  // A game already in front loads its profile at the next look.
  _last_match.reset();
}

}  // namespace quorvik::app

#include "quorvik/app/elevated_restart.h"

#include <utility>

#include "quorvik/app/cards/status_card.h"
#include "quorvik/app/command_line.h"
#include "quorvik/app/tray_icon.h"
#include "quorvik/logging.h"

namespace quorvik::app {
namespace {

auto logger() { return logging::get("quorvik.app"); }

}  // namespace

ElevatedRestart::ElevatedRestart(Actions actions, StatusCard* card, TrayIcon* tray, QObject* parent)
    : QObject(parent), _actions(std::move(actions)), _card(card), _tray(tray) {
  connect(_card, &StatusCard::restart_as_administrator_requested, this, [this] { restart(); });
  _tray->set_restart_handler([this] { restart(); });
}

void ElevatedRestart::show_blocked(bool blocked) {
  const bool offer = blocked && static_cast<bool>(_actions.start_elevated);
  if (offer == _offered) return;
  _offered = offer;
  _card->set_restart_offered(offer);
  _tray->set_restart_offered(offer);
}

void ElevatedRestart::restart() {
  if (!_actions.start_elevated) return;
  _card->set_restart_notice("");
  // The new instance reads the settings as they are now.
  if (_actions.save && !_actions.save()) {
    logger()->warn("Restart as administrator given up: the settings were not written");
    return;
  }
  const ElevatedStart started = _actions.start_elevated({WAIT_FOR_PREVIOUS_OPTION});
  switch (started.status) {
    case ElevatedStart::Status::started:
      logger()->info("Restarting as administrator");
      if (_actions.end) _actions.end();
      return;
    case ElevatedStart::Status::refused:
      logger()->info("Restart as administrator refused at the system's prompt");
      _card->set_restart_notice(REFUSED_TEXT);
      return;
    case ElevatedStart::Status::failed:
      logger()->error("Restart as administrator failed: {}", started.error);
      _card->set_restart_notice(FAILED_PREFIX + started.error);
      return;
  }
}

}  // namespace quorvik::app

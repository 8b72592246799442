#include "quorvik/app/control_handler.h"

#include "quorvik/app/cards/status_card.h"
#include "quorvik/app/main_window.h"
#include "quorvik/app/quorvik_app.h"
#include "quorvik/app/recording_session.h"
#include "quorvik/config_manager.h"
#include "quorvik/hotkey_manager.h"
#include "quorvik/logging.h"
#include "quorvik/spam_engine.h"

namespace quorvik::app {
namespace {

using control::Command;
using control::ErrorCode;

auto logger() { return quorvik::logging::get("quorvik.control_handler"); }

control::Handled failure(ErrorCode code, std::string message) {
  control::Handled handled;
  handled.reply.ok = false;
  handled.reply.error = code;
  handled.reply.message = std::move(message);
  return handled;
}

std::string profile_list(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) {
    if (!list.empty()) list += ", ";
    list += '"' + name + '"';
  }
  return list;
}

}  // namespace

control::Handled ControlHandler::handle(const control::Request& request) {
  if (_app.is_shut_down()) return failure(ErrorCode::failed, "Quorvik is shutting down.");
  logger()->info("Command from the command line: {}", control::command_word(request.command));
  SpamEngine& engine = _app.spam_engine();
  control::Handled handled;
  switch (request.command) {
    case Command::show:
      _app.bring_to_front();
      break;
    case Command::toggle:
      _app.toggle_spam();
      break;
    case Command::start:
      // The toggle's path, taken only while nothing runs.
      if (!engine.is_running()) {
        _app.toggle_spam();
        if (!engine.is_running()) {
          const QString why = QString::fromStdString(_app.engine_error());
          return failure(ErrorCode::failed, why.isEmpty()
                                                ? std::string("Repetition could not be started.")
                                                : why.toStdString());
        }
      }
      break;
    case Command::stop:
      if (engine.is_running()) _app.toggle_spam();
      break;
    case Command::profile:
      if (!_app.select_profile(request.profile)) {
        return failure(ErrorCode::unknown_profile,
                       "There is no profile \"" + request.profile +
                           "\". Profiles: " + profile_list(_app.config_manager().profiles()) + ".");
      }
      break;
    case Command::status:
      break;
    case Command::hold_start:
    case Command::hold_stop: {
      // As the hold binding's press and release: a desktop's press and
      // release bindings run these.
      _app.apply_hold(
          request.hold == "right_click_hold" ? Binding::right_click_hold : Binding::hold,
          request.command == Command::hold_start);
      break;
    }
    case Command::record:
      // The keys card's "Record" and "Stop Recording".
      if (!_app.recording().finish()) {
        _app.window().commit_edits();
        if (const auto why = _app.recording().start()) {
          return failure(
              ErrorCode::failed,
              "Recording needs the global hotkeys, which do not work right now: " + *why);
        }
      }
      break;
    case Command::quit:
      // After the reply has left: the shutdown may end the process.
      handled.after_reply = [&app = _app] { app.quit(); };
      break;
  }
  handled.reply.status = _app.status_snapshot();
  return handled;
}

}  // namespace quorvik::app

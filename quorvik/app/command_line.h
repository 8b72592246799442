#pragma once
// The program's command line. Without options it opens the window (or, when
// it already runs, shows the running one); with one of the control options it
// sends that command to the running instance and ends. Parsed before any Qt
// application object exists, so that --help, --version and refused options
// need no display.

#include <QString>
#include <QStringList>
#include <optional>

#include "quorvik/app/control_protocol.h"

namespace quorvik::app {

// The exit codes of a command-line run.
constexpr int EXIT_OK = 0;
// No instance runs, it did not answer, or it could not carry the command out.
constexpr int EXIT_NOT_DONE = 1;
// An unknown option, a missing or unknown profile name, options that do not
// go together.
constexpr int EXIT_USAGE = 2;

// The option with which an instance started by a restart (as administrator)
// waits until the instance it replaces has ended before it takes its place.
inline constexpr const char* WAIT_FOR_PREVIOUS_OPTION = "--wait-for-previous";

struct CommandLine {
  enum class Kind {
    window,   // no command: open the window, or show the running one
    help,     // print the usage
    version,  // print the version
    control,  // send `request` to the running instance
    doctor,   // print what works in this session and why
    invalid,  // `error` says why; nothing is sent
  };
  Kind kind = Kind::window;
  std::optional<control::Request> request;
  bool json = false;               // --status, --doctor: print one JSON object
  bool launch = false;             // --start/--toggle: start an instance first when none runs
  bool wait_for_previous = false;  // the window: see WAIT_FOR_PREVIOUS_OPTION
  QString error;
};

// `arguments` as in QCoreApplication::arguments(): the program first.
CommandLine parse_command_line(const QStringList& arguments);

// The text --help prints.
QString usage_text();

}  // namespace quorvik::app

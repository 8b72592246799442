#pragma once
// The command-line side of the control commands: sends the command to the
// running instance, prints its answer and gives the exit code.

#include "quorvik/app/command_line.h"

namespace quorvik::app {

// Needs a QCoreApplication, no display. Returns EXIT_OK, EXIT_NOT_DONE or
// EXIT_USAGE (an unknown profile).
int run_control_command(const CommandLine& line);

}  // namespace quorvik::app

#pragma once
// Named loggers, one per source unit ("quorvik.pause_detector", ...).
// Unless the program configures otherwise, warnings and errors go to stderr
// and debug and info lines are dropped.

#include <memory>
#include <string>

#include <spdlog/spdlog.h>

namespace quorvik::logging {

// The logger of that name, created on first use with the default sink/level.
std::shared_ptr<spdlog::logger> get(const std::string& name);

// The text of the exception being handled, for a log line or a message;
// call it only inside a catch block.
std::string current_error();

}  // namespace quorvik::logging

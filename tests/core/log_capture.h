#pragma once
// Catches the lines one named logger writes while it lives, as "level text"
// ("error Sending input failed: gone"), at every level.

#include <memory>
#include <string>
#include <vector>

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include "quorvik/logging.h"

namespace quorvik::testing {

class LogCapture {
 public:
  explicit LogCapture(const std::string& logger_name)
      : _log(logging::get(logger_name)),
        _sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)),
        _old_level(_log->level()) {
    // Lines end in "\n" on every platform, so the expected texts hold on Windows too.
    _sink->set_formatter(std::make_unique<spdlog::pattern_formatter>(
        "%l %v", spdlog::pattern_time_type::local, std::string("\n")));
    _log->sinks().push_back(_sink);
    _log->set_level(spdlog::level::debug);
  }
  ~LogCapture() {
    _log->sinks().pop_back();
    _log->set_level(_old_level);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The lines so far, without their line ends.
  std::vector<std::string> lines() const {
    std::vector<std::string> out = _sink->last_formatted();
    for (auto& line : out) {
      if (!line.empty() && line.back() == '\n') line.pop_back();
    }
    return out;
  }

 private:
  std::shared_ptr<spdlog::logger> _log;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> _sink;
  spdlog::level::level_enum _old_level;
};

}  // namespace quorvik::testing

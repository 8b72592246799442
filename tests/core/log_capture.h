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
      : log_(logging::get(logger_name)),
        sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)),
        old_level_(log_->level()) {
    // Lines end in "\n" on every platform, so the expected texts hold on Windows too.
    sink_->set_formatter(std::make_unique<spdlog::pattern_formatter>(
        "%l %v", spdlog::pattern_time_type::local, std::string("\n")));
    log_->sinks().push_back(sink_);
    log_->set_level(spdlog::level::debug);
  }
  ~LogCapture() {
    log_->sinks().pop_back();
    log_->set_level(old_level_);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The lines so far, without their line ends.
  std::vector<std::string> lines() const {
    std::vector<std::string> out = sink_->last_formatted();
    for (auto& line : out) {
      if (!line.empty() && line.back() == '\n') line.pop_back();
    }
    return out;
  }

 private:
  std::shared_ptr<spdlog::logger> log_;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
  spdlog::level::level_enum old_level_;
};

}  // namespace quorvik::testing

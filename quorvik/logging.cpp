#include "quorvik/logging.h"

#include <exception>
#include <mutex>

#include <spdlog/sinks/stdout_sinks.h>

namespace quorvik::logging {

std::shared_ptr<spdlog::logger> get(const std::string& name) {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  if (auto existing = spdlog::get(name)) return existing;
  static const auto SINK = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  auto logger = std::make_shared<spdlog::logger>(name, SINK);
  logger->set_level(spdlog::level::warn);
  spdlog::register_logger(logger);
  return logger;
}

std::string current_error() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace quorvik::logging

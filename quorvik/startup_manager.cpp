#include "quorvik/startup_manager.h"

#include <exception>
#include <string>

#include "quorvik/logging.h"

namespace quorvik {
namespace {

std::shared_ptr<spdlog::logger> log() { return logging::get("quorvik.startup_manager"); }

std::string utf8(const std::filesystem::path& p) {
  const std::u8string s = p.u8string();
  return std::string(s.begin(), s.end());
}

}  // namespace

bool StartupManager::is_frozen() const {
  try {
    return _env.is_packaged();
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<std::filesystem::path> StartupManager::executable_path() const {
  if (!is_frozen()) return std::nullopt;
  try {
    std::filesystem::path exe = _env.executable_path();
    if (exe.empty()) return std::nullopt;
    return exe;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool StartupManager::is_startup_enabled() const {
  try {
    if (!_store.available()) return false;
    const std::optional<std::string> command = _store.read();
    return command.has_value() && !command->empty();
  } catch (const std::exception& e) {
    log()->debug("Error checking startup registry: {}", e.what());
    return false;
  }
}

bool StartupManager::enable_startup() {
  try {
    if (!_store.available()) {
      log()->warn("Startup registry is not available - cannot enable startup");
      return false;
    }
    const auto exe = executable_path();
    if (!exe) {
      log()->warn("Not running as frozen exe - cannot enable startup");
      return false;
    }
    const std::string path = utf8(*exe);
    // In quotes, so that a path with blanks stays one command.
    _store.write("\"" + path + "\"");
    log()->info("Added {} to startup: {}", APP_NAME, path);
    return true;
  } catch (const std::exception& e) {
    log()->error("Failed to enable startup: {}", e.what());
    return false;
  }
}

bool StartupManager::disable_startup() {
  try {
    if (!_store.available()) return false;
    if (_store.remove()) log()->info("Removed {} from startup", APP_NAME);
    return true;  // removed, or was not there
  } catch (const std::exception& e) {
    log()->error("Failed to disable startup: {}", e.what());
    return false;
  }
}

bool StartupManager::set_startup_enabled(bool enabled) {
  return enabled ? enable_startup() : disable_startup();
}

}  // namespace quorvik

#include "quorvik/platform/linux/linux_run_environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace quorvik::platform {

LinuxRunEnvironment::LinuxRunEnvironment() {
  std::error_code ec;
  _exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) _exe.clear();
  _packaged = !_exe.empty() && std::filesystem::exists(marker_for(_exe), ec);
}

std::filesystem::path LinuxRunEnvironment::marker_for(const std::filesystem::path& exe) {
  return exe.parent_path().parent_path() / "share" / "quorvik" / "installed";
}

std::optional<std::string> LinuxRunEnvironment::env(const std::string& name) const {
  if (const char* v = std::getenv(name.c_str())) return std::string(v);
  return std::nullopt;
}

std::filesystem::path LinuxRunEnvironment::home_dir() const {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return std::filesystem::current_path();
}

}  // namespace quorvik::platform

#include "quorvik/platform/win32/win32_run_environment.h"

#include <windows.h>
// windows.h first
#include <knownfolders.h>
#include <shlobj.h>

#include <system_error>

#include "quorvik/platform/win32/win32_text.h"

namespace quorvik::platform {
namespace {

std::filesystem::path module_path() {
  // Long paths (\\?\...) may exceed MAX_PATH: grow until the path fits.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) {
      buffer.resize(length);
      return std::filesystem::path(buffer);
    }
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

Win32RunEnvironment::Win32RunEnvironment() : _exe(module_path()) {
  std::error_code ec;
  _packaged = !_exe.empty() && std::filesystem::is_regular_file(marker_for(_exe), ec);
}

std::filesystem::path Win32RunEnvironment::marker_for(const std::filesystem::path& exe) {
  return exe.parent_path() / MARKER_NAME;
}

std::optional<std::string> Win32RunEnvironment::env(const std::string& name) const {
  const std::wstring wide_name = to_wide(name);
  SetLastError(ERROR_SUCCESS);
  DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
  if (size == 0) {
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();
  }
  std::wstring value(size, L'\0');
  size = GetEnvironmentVariableW(wide_name.c_str(), value.data(), size);
  value.resize(size);
  return to_utf8(value);
}

std::filesystem::path Win32RunEnvironment::home_dir() const {
  PWSTR folder = nullptr;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &folder)) && folder) {
    std::filesystem::path home(folder);
    CoTaskMemFree(folder);
    if (!home.empty()) return home;
  } else if (folder) {
    CoTaskMemFree(folder);
  }
  if (auto profile = env("USERPROFILE"); profile && !profile->empty()) {
    return std::filesystem::path(to_wide(*profile));
  }
  std::error_code ec;
  return std::filesystem::current_path(ec);
}

}  // namespace quorvik::platform

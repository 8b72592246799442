#include "quorvik/platform/win32/win32_elevation.h"

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "quorvik/logging.h"
#include "quorvik/platform/win32/win32_text.h"

namespace quorvik::platform {
namespace {

// One argument as the C run-time's parser reads it back: quoted, with the
// backslashes before a quote doubled.
std::wstring quoted(const std::wstring& argument) {
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, L'\\');
  out += L'"';
  return out;
}

}  // namespace

ElevatedStart start_self_elevated(const std::vector<std::string>& arguments) {
  ElevatedStart result;
  std::wstring exe(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
    if (length == 0) {
      result.error = "The program's own path is unknown: " + last_error_text();
      return result;
    }
    if (length < exe.size()) {
      exe.resize(length);
      break;
    }
    exe.resize(exe.size() * 2);
  }
  std::wstring parameters;
  for (const std::string& argument : arguments) {
    if (!parameters.empty()) parameters += L' ';
    parameters += quoted(to_wide(argument));
  }
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // NOASYNC: the call returns once the new process is created, not earlier.
  info.fMask = SEE_MASK_NOASYNC | SEE_MASK_NOCLOSEPROCESS;
  info.lpVerb = L"runas";
  info.lpFile = exe.c_str();
  info.lpParameters = parameters.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExW(&info)) {
    const DWORD error = GetLastError();
    if (error == ERROR_CANCELLED) {
      result.status = ElevatedStart::Status::refused;
      return result;
    }
    result.error = win32_error_text(error);
    return result;
  }
  if (info.hProcess) CloseHandle(info.hProcess);
  logging::get("quorvik.app")->info("Started {} again as administrator", to_utf8(exe));
  result.status = ElevatedStart::Status::started;
  return result;
}

}  // namespace quorvik::platform

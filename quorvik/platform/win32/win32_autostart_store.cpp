#include "quorvik/platform/win32/win32_autostart_store.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "quorvik/platform/win32/win32_text.h"

namespace quorvik::platform {
namespace {

class RunKey {
 public:
  RunKey(const std::wstring& subkey, REGSAM access) {
    const LSTATUS status = RegOpenKeyExW(HKEY_CURRENT_USER, subkey.c_str(), 0, access, &_key);
    if (status != ERROR_SUCCESS) {
      _key = nullptr;
      throw PlatformError("Cannot open the registry key HKEY_CURRENT_USER\\" + to_utf8(subkey) +
                          ": " + win32_error_text(static_cast<std::uint32_t>(status)));
    }
  }
  ~RunKey() {
    if (_key) RegCloseKey(_key);
  }
  RunKey(const RunKey&) = delete;
  RunKey& operator=(const RunKey&) = delete;
  HKEY get() const { return _key; }

 private:
  HKEY _key = nullptr;
};

[[noreturn]] void fail(const char* what, LSTATUS status) {
  throw PlatformError(std::string(what) + ": " +
                      win32_error_text(static_cast<std::uint32_t>(status)));
}

}  // namespace

RegistryAutostartStore::RegistryAutostartStore(std::string value_name, std::string subkey)
    : _value_name(to_wide(value_name)), _subkey(to_wide(subkey)) {}

std::optional<std::string> RegistryAutostartStore::read() {
  const RunKey key(_subkey, KEY_READ);
  // The value may grow between asking its size and reading it: retry.
  for (int attempt = 0; attempt < 4; ++attempt) {
    DWORD type = 0;
    DWORD size = 0;
    LSTATUS status =
        RegQueryValueExW(key.get(), _value_name.c_str(), nullptr, &type, nullptr, &size);
    if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
    if (status != ERROR_SUCCESS) fail("Cannot read the startup value", status);
    std::vector<BYTE> data(size + sizeof(wchar_t));
    DWORD read_size = size;
    status =
        RegQueryValueExW(key.get(), _value_name.c_str(), nullptr, &type, data.data(), &read_size);
    if (status == ERROR_MORE_DATA) continue;
    if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
    if (status != ERROR_SUCCESS) fail("Cannot read the startup value", status);
    switch (type) {
      case REG_SZ:
      case REG_EXPAND_SZ:
      case REG_MULTI_SZ: {
        std::wstring text(reinterpret_cast<const wchar_t*>(data.data()),
                          read_size / sizeof(wchar_t));
        // Stored strings may or may not end with their NUL.
        text.resize(std::wcslen(text.c_str()));
        return to_utf8(text);
      }
      case REG_DWORD: {
        DWORD number = 0;
        std::memcpy(&number, data.data(), std::min<DWORD>(read_size, sizeof(number)));
        return number == 0 ? std::string() : std::to_string(number);
      }
      case REG_QWORD: {
        unsigned long long number = 0;
        std::memcpy(&number, data.data(), std::min<DWORD>(read_size, sizeof(number)));
        return number == 0 ? std::string() : std::to_string(number);
      }
      default:
        // Data of another type: registered when there is any.
        return read_size == 0 ? std::string() : std::string("(binary data)");
    }
  }
  throw PlatformError("Cannot read the startup value: it keeps changing");
}

void RegistryAutostartStore::write(const std::string& command) {
  const RunKey key(_subkey, KEY_SET_VALUE);
  const std::wstring data = to_wide(command);
  const LSTATUS status = RegSetValueExW(key.get(), _value_name.c_str(), 0, REG_SZ,
                                        reinterpret_cast<const BYTE*>(data.c_str()),
                                        static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
  if (status != ERROR_SUCCESS) fail("Cannot write the startup value", status);
}

bool RegistryAutostartStore::remove() {
  const RunKey key(_subkey, KEY_SET_VALUE);
  const LSTATUS status = RegDeleteValueW(key.get(), _value_name.c_str());
  if (status == ERROR_FILE_NOT_FOUND) return false;
  if (status != ERROR_SUCCESS) fail("Cannot remove the startup value", status);
  return true;
}

}  // namespace quorvik::platform

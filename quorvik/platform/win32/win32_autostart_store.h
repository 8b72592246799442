#pragma once
// The start-at-logon entry on Windows: a value in the current user's Run key.

#include <string>

#include "quorvik/seams.h"

namespace quorvik::platform {

// One REG_SZ value under HKEY_CURRENT_USER\<subkey>. The command is stored and
// read back exactly as given (the caller quotes the executable's path). The
// key is opened with KEY_READ to read and KEY_SET_VALUE to write or delete,
// and is never created. Failures throw PlatformError with the system's text.
class RegistryAutostartStore : public AutostartStore {
 public:
  static constexpr const char* RUN_KEY = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  static constexpr const char* VALUE_NAME = "Quorvik";

  // Tests pass a value name of their own.
  explicit RegistryAutostartStore(std::string value_name = VALUE_NAME,
                                  std::string subkey = RUN_KEY);

  bool available() const override { return true; }
  // The value's text; a numeric value reads as its number, or as the empty
  // text when it is zero, so that "registered" means "non-empty" for every
  // type. nullopt when the value does not exist.
  std::optional<std::string> read() override;
  void write(const std::string& command) override;
  bool remove() override;

 private:
  std::wstring _value_name;
  std::wstring _subkey;
};

}  // namespace quorvik::platform

#pragma once
// Start at logon: registers the packaged program to start when the user logs
// on, removes that registration, and tells whether it is there. The entry
// itself lives behind the AutostartStore seam (Windows: the HKCU Run value;
// Linux: an XDG autostart file), and whether the program runs packaged comes
// from RunEnvironment. No operation throws: failures become false and a line
// in the "quorvik.startup_manager" log.

#include <filesystem>
#include <optional>

#include "quorvik/seams.h"

namespace quorvik {

// Name of the entry (the registry value's name, the autostart file's name).
inline constexpr const char* APP_NAME = "Quorvik";
// The key under HKEY_CURRENT_USER that holds the value on Windows.
inline constexpr const char* REGISTRY_PATH = R"(Software\Microsoft\Windows\CurrentVersion\Run)";

// Holds references to the two seams; both must outlive it. Used on the UI
// thread only; keeps no state between calls.
class StartupManager {
 public:
  StartupManager(AutostartStore& store, const RunEnvironment& env) : _store(store), _env(env) {}

  // True when the program runs packaged (only then can it register itself).
  bool is_frozen() const;
  // The running executable's full path when packaged, else nullopt.
  std::optional<std::filesystem::path> executable_path() const;
  // True when an entry exists with a non-empty command (whatever path it names).
  bool is_startup_enabled() const;
  // Writes the entry: the executable's path in double quotes. False in a
  // development run, without a store, or when the write fails.
  bool enable_startup();
  // Removes the entry. True when it was removed or was not there.
  bool disable_startup();
  // enable_startup() or disable_startup(), and its result.
  bool set_startup_enabled(bool enabled);

 private:
  AutostartStore& _store;
  const RunEnvironment& _env;
};

}  // namespace quorvik

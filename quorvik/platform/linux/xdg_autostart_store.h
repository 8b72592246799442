#pragma once
// Start at login on Linux desktops: an XDG autostart entry,
// <XDG config home>/autostart/Quorvik.desktop.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "quorvik/seams.h"

namespace quorvik::platform {

class XdgAutostartStore : public AutostartStore {
 public:
  // The entry in autostart_dir (tests pass a temporary folder).
  explicit XdgAutostartStore(std::filesystem::path autostart_dir);
  // $XDG_CONFIG_HOME/autostart, else ~/.config/autostart.
  static std::filesystem::path default_dir(const RunEnvironment& env);

  bool available() const override { return true; }
  // The entry's command in the form write() takes, or nullopt when there is no
  // entry (or it is marked Hidden, which the autostart rules treat as deleted).
  std::optional<std::string> read() override;
  // `command` is the executable's path in double quotes, as the startup
  // manager passes it to every store; a text without the quotes is taken as
  // the path itself. The path becomes one properly escaped argument of Exec.
  // The file is replaced atomically. Throws PlatformError.
  void write(const std::string& command) override;
  bool remove() override;

  const std::filesystem::path& entry_path() const { return _entry; }

  // The Exec value for running `path` with no arguments: the path quoted and
  // escaped by the Desktop Entry rules (quoting, then string escapes).
  static std::string exec_value_for(std::string_view path);
  // The reverse: the program path of an Exec value made by exec_value_for, or
  // nullopt when the value is not one quoted argument.
  static std::optional<std::string> path_from_exec_value(std::string_view exec);

 private:
  std::filesystem::path _entry;
};

}  // namespace quorvik::platform

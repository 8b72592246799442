#pragma once

#include "quorvik/seams.h"

namespace quorvik::platform {

// The running program on Windows. It runs packaged when the file
// "quorvik.installed" lies beside the executable: the Windows deploy step
// (README, "Windows") writes it into the single folder it ships, and a build
// tree never has it. Settings then go to %APPDATA%\Quorvik\config.json.
class Win32RunEnvironment : public RunEnvironment {
 public:
  static constexpr const char* MARKER_NAME = "quorvik.installed";

  Win32RunEnvironment();
  bool is_packaged() const override { return _packaged; }
  std::filesystem::path executable_path() const override { return _exe; }
  // Read through GetEnvironmentVariableW, so non-ASCII values (a user name in
  // %APPDATA%) arrive intact as UTF-8.
  std::optional<std::string> env(const std::string& name) const override;
  // The profile folder (FOLDERID_Profile), else %USERPROFILE%.
  std::filesystem::path home_dir() const override;

  static std::filesystem::path marker_for(const std::filesystem::path& exe);

 private:
  std::filesystem::path _exe;
  bool _packaged = false;
};

}  // namespace quorvik::platform

#pragma once

#include "quorvik/seams.h"

namespace quorvik::platform {

// The running program on Linux. It runs packaged when it was installed
// (`cmake --install` or the .deb): the install places the marker file
// share/quorvik/installed next to bin/, which a build tree never has.
class LinuxRunEnvironment : public RunEnvironment {
 public:
  LinuxRunEnvironment();
  bool is_packaged() const override { return _packaged; }
  std::filesystem::path executable_path() const override { return _exe; }
  std::optional<std::string> env(const std::string& name) const override;
  std::filesystem::path home_dir() const override;

  // The marker's place relative to the executable.
  static std::filesystem::path marker_for(const std::filesystem::path& exe);

 private:
  std::filesystem::path _exe;
  bool _packaged = false;
};

}  // namespace quorvik::platform

#pragma once
// A RunEnvironment whose answers the test sets: packaged or not, the
// executable's path, environment variables and the home folder.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "quorvik/seams.h"

namespace quorvik::fakes {

class FakeRunEnvironment : public RunEnvironment {
 public:
  bool is_packaged() const override { return packaged; }
  std::filesystem::path executable_path() const override { return exe; }
  std::optional<std::string> env(const std::string& name) const override {
    const auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  }
  std::filesystem::path home_dir() const override { return home; }

  bool packaged = false;
  std::filesystem::path exe = "/opt/quorvik/bin/quorvik";
  std::map<std::string, std::string> vars;
  std::filesystem::path home = "/home/player";
};

}  // namespace quorvik::fakes

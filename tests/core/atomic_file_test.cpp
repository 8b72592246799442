// Whole-file writes and the path helpers of quorvik/util.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "quorvik/util/atomic_file.h"

namespace quorvik::util {
namespace {
namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AtomicFile, CreatesFoldersAndReplacesWholeFiles) {
  std::random_device rd;
  const fs::path dir = fs::temp_directory_path() / ("quorvik-atomic-" + std::to_string(rd()));
  const fs::path target = dir / "a" / "b" / "file.txt";
  write_file_atomically(target, "first");
  write_file_atomically(target, std::string("se\0cond", 7));
  EXPECT_EQ(slurp(target), std::string("se\0cond", 7));
  EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator{}),
            1);
  fs::remove_all(dir);
}

TEST(AtomicFile, AFolderThatCannotBeMadeIsAWriteError) {
  std::random_device rd;
  const fs::path blocker = fs::temp_directory_path() / ("quorvik-blocker-" + std::to_string(rd()));
  std::ofstream(blocker) << "x";
  try {
    write_file_atomically(blocker / "file.txt", "y");
    ADD_FAILURE() << "no error";
  } catch (const FileWriteError& e) {
    EXPECT_NE(std::string(e.what()).find(path_to_utf8(blocker)), std::string::npos);
  }
  EXPECT_EQ(slurp(blocker), "x");
  fs::remove(blocker);
}

TEST(AtomicFile, XdgConfigHomeMustBeAbsolute) {
  const fs::path home = "/home/u";
  EXPECT_EQ(xdg_config_home(std::nullopt, home), home / ".config");
  EXPECT_EQ(xdg_config_home(std::string(), home), home / ".config");
  EXPECT_EQ(xdg_config_home(std::string("relative/dir"), home), home / ".config");
  const fs::path absolute = fs::temp_directory_path() / "conf";  // absolute on every OS
  EXPECT_EQ(xdg_config_home(path_to_utf8(absolute), home), absolute);
}

}  // namespace
}  // namespace quorvik::util

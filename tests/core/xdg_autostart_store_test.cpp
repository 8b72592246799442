// The XDG autostart entry against a temporary folder: the Exec line keeps any
// path one safe argument, entries round-trip, and failures raise PlatformError.

#ifndef _WIN32

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "fakes/fake_run_environment.h"
#include "quorvik/platform/linux/xdg_autostart_store.h"
#include "quorvik/startup_manager.h"

namespace quorvik::platform {
namespace {
namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class XdgAutostartStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    _root = fs::temp_directory_path() / ("quorvik-xdg-" + std::to_string(rd()));
    fs::create_directories(_root);
  }
  void TearDown() override { fs::remove_all(_root); }
  fs::path _root;
};

TEST_F(XdgAutostartStoreTest, ExecLineQuotesAndEscapesThePath) {
  struct Case {
    std::string path;
    std::string exec;
  };
  const Case cases[] = {
      {"/usr/bin/quorvik", R"("/usr/bin/quorvik")"},
      {"/opt/My Games/quorvik", R"("/opt/My Games/quorvik")"},
      // inside quotes " ` $ \ take a backslash, then every backslash is doubled
      {R"(/a"b`c$d\e)", R"("/a\\"b\\`c\\$d\\\\e")"},
      {"/odd/100%/q", R"("/odd/100%%/q")"},
      {"/new\nline\ttab", R"("/new\nline\ttab")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XdgAutostartStore::exec_value_for(c.path), c.exec) << c.path;
    EXPECT_EQ(XdgAutostartStore::path_from_exec_value(c.exec), c.path) << c.exec;
  }
  EXPECT_FALSE(XdgAutostartStore::path_from_exec_value(R"(quorvik --flag)"));
  EXPECT_FALSE(XdgAutostartStore::path_from_exec_value(R"("/a" --flag)"));
  EXPECT_FALSE(XdgAutostartStore::path_from_exec_value(R"("/unterminated)"));
}

TEST_F(XdgAutostartStoreTest, WritesReadsAndRemovesTheEntry) {
  XdgAutostartStore store(_root / "autostart");
  EXPECT_TRUE(store.available());
  EXPECT_FALSE(store.read());
  EXPECT_FALSE(store.remove());

  const std::string command = R"("/opt/My $HOME/`q`/"x"/quorvik")";
  store.write(command);
  EXPECT_EQ(store.entry_path(), _root / "autostart" / "Quorvik.desktop");
  EXPECT_EQ(store.read(), command);
  const std::string text = slurp(store.entry_path());
  EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
  EXPECT_NE(text.find("\nType=Application\n"), std::string::npos);
  EXPECT_NE(text.find("\nExec=\"/opt/My \\\\$HOME/\\\\`q\\\\`/\\\\\"x\\\\\"/quorvik\"\n"),
            std::string::npos)
      << text;

  store.write("\"/usr/bin/quorvik\"");  // overwrites
  EXPECT_EQ(store.read(), "\"/usr/bin/quorvik\"");
  EXPECT_EQ(std::distance(fs::directory_iterator(_root / "autostart"), fs::directory_iterator{}),
            1);  // no temporary file left

  EXPECT_TRUE(store.remove());
  EXPECT_FALSE(store.read());
}

TEST_F(XdgAutostartStoreTest, ReadsEntriesWrittenByOthers) {
  XdgAutostartStore store(_root);
  std::ofstream(store.entry_path()) << "# hand made\n[Desktop Entry]\r\nName=Quorvik\r\n"
                                       "Exec = quorvik --minimized\r\n[Other]\nExec=nope\n";
  EXPECT_EQ(store.read(), "quorvik --minimized");
  std::ofstream(store.entry_path()) << "[Desktop Entry]\nExec=\"/usr/bin/quorvik\"\nHidden=true\n";
  EXPECT_FALSE(store.read());  // Hidden marks the entry as deleted
  std::ofstream(store.entry_path()) << "[Desktop Entry]\nName=Quorvik\n";
  EXPECT_FALSE(store.read());
}

TEST_F(XdgAutostartStoreTest, FailuresRaisePlatformError) {
  std::ofstream(_root / "file") << "x";
  XdgAutostartStore store(_root / "file");  // its folder is a file
  EXPECT_THROW(store.write("\"/usr/bin/quorvik\""), PlatformError);

  fs::create_directories(_root / "dir" / "Quorvik.desktop" / "inside");
  XdgAutostartStore blocked(_root / "dir");
  EXPECT_THROW(blocked.remove(), PlatformError);
}

TEST_F(XdgAutostartStoreTest, DefaultFolderFollowsXdgConfigHome) {
  fakes::FakeRunEnvironment env;
  env.home = "/home/p";
  EXPECT_EQ(XdgAutostartStore::default_dir(env), fs::path("/home/p/.config/autostart"));
  env.vars["XDG_CONFIG_HOME"] = "/cfg";
  EXPECT_EQ(XdgAutostartStore::default_dir(env), fs::path("/cfg/autostart"));
}

TEST_F(XdgAutostartStoreTest, StartupManagerRoundTripsThroughTheEntry) {
  XdgAutostartStore store(_root / "autostart");
  fakes::FakeRunEnvironment env;
  env.packaged = true;
  env.exe = "/opt/Quorvik Beta/bin/quorvik";
  StartupManager manager(store, env);
  EXPECT_FALSE(manager.is_startup_enabled());
  EXPECT_TRUE(manager.enable_startup());
  EXPECT_TRUE(manager.is_startup_enabled());
  EXPECT_EQ(store.read(), "\"/opt/Quorvik Beta/bin/quorvik\"");
  EXPECT_TRUE(manager.disable_startup());
  EXPECT_FALSE(fs::exists(store.entry_path()));
}

}  // namespace
}  // namespace quorvik::platform

#endif  // _WIN32

// Start at logon over a fake entry store: packaged and development runs, the
// quoted path, and failures turned into false with their log lines.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include "fakes/fake_autostart_store.h"
#include "fakes/fake_run_environment.h"
#include "quorvik/logging.h"
#include "quorvik/startup_manager.h"

namespace quorvik {
namespace {

class StartupManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _logger = logging::get("quorvik.startup_manager");
    _old_level = _logger->level();
    _logger->set_level(spdlog::level::debug);
    _sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    // Lines end in "\n" on every platform, so the expected texts hold on Windows too.
    _sink->set_formatter(std::make_unique<spdlog::pattern_formatter>(
        "%l|%v", spdlog::pattern_time_type::local, std::string("\n")));
    _logger->sinks().push_back(_sink);
    _env.packaged = true;
    _env.exe = "/opt/My Games/Quorvik/bin/quorvik";
  }
  void TearDown() override {
    auto& sinks = _logger->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
    _logger->set_level(_old_level);
  }
  std::vector<std::string> _log_lines() { return _sink->last_formatted(); }

  fakes::FakeAutostartStore _store;
  fakes::FakeRunEnvironment _env;
  StartupManager _manager{_store, _env};
  std::shared_ptr<spdlog::logger> _logger;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> _sink;
  spdlog::level::level_enum _old_level{};
};

TEST_F(StartupManagerTest, PackagedRunRegistersTheQuotedPath) {
  EXPECT_TRUE(_manager.is_frozen());
  EXPECT_EQ(_manager.executable_path(), _env.exe);
  EXPECT_FALSE(_manager.is_startup_enabled());

  EXPECT_TRUE(_manager.set_startup_enabled(true));
  EXPECT_EQ(_store.entry, "\"/opt/My Games/Quorvik/bin/quorvik\"");
  EXPECT_TRUE(_manager.is_startup_enabled());

  _env.exe = "/home/p/other copy/quorvik";
  EXPECT_TRUE(_manager.enable_startup());
  EXPECT_EQ(_store.entry, "\"/home/p/other copy/quorvik\"");  // one entry, the last path
  EXPECT_EQ(_log_lines(), (std::vector<std::string>{
                              "info|Added Quorvik to startup: /opt/My Games/Quorvik/bin/quorvik\n",
                              "info|Added Quorvik to startup: /home/p/other copy/quorvik\n"}));

  EXPECT_TRUE(_manager.set_startup_enabled(false));
  EXPECT_FALSE(_store.entry);
  EXPECT_EQ(_log_lines().back(), "info|Removed Quorvik from startup\n");
}

TEST_F(StartupManagerTest, DevelopmentRunCannotRegisterButCanRemove) {
  _env.packaged = false;
  _store.entry = "\"C:\\Games\\Quorvik.exe\"";  // left by a packaged copy
  EXPECT_FALSE(_manager.is_frozen());
  EXPECT_FALSE(_manager.executable_path());
  EXPECT_TRUE(_manager.is_startup_enabled());  // any registered path counts

  EXPECT_FALSE(_manager.enable_startup());
  EXPECT_EQ(_store.writes, 0);
  EXPECT_EQ(_log_lines(), std::vector<std::string>{
                              "warning|Not running as frozen exe - cannot enable startup\n"});

  EXPECT_TRUE(_manager.disable_startup());
  EXPECT_FALSE(_store.entry);
}

TEST_F(StartupManagerTest, RemovingAnAbsentEntryIsQuietSuccess) {
  EXPECT_TRUE(_manager.disable_startup());
  EXPECT_EQ(_store.removes, 1);
  EXPECT_TRUE(_log_lines().empty());
}

TEST_F(StartupManagerTest, EmptyEntryIsNotRegistered) {
  _store.entry = "";
  EXPECT_FALSE(_manager.is_startup_enabled());
}

TEST_F(StartupManagerTest, StoreFailuresBecomeFalseWithTheirLogLine) {
  _store.fail_read = _store.fail_write = _store.fail_remove = true;
  EXPECT_FALSE(_manager.is_startup_enabled());
  EXPECT_FALSE(_manager.enable_startup());
  EXPECT_FALSE(_manager.disable_startup());
  EXPECT_EQ(_log_lines(), (std::vector<std::string>{
                              "debug|Error checking startup registry: access denied (read)\n",
                              "error|Failed to enable startup: access denied (write)\n",
                              "error|Failed to disable startup: access denied (remove)\n"}));
}

TEST_F(StartupManagerTest, WithoutAStoreNothingWorks) {
  _store.is_available = false;
  _store.entry = "\"x\"";
  EXPECT_FALSE(_manager.is_startup_enabled());
  EXPECT_FALSE(_manager.enable_startup());
  EXPECT_FALSE(_manager.disable_startup());
  EXPECT_EQ(_store.reads + _store.writes + _store.removes, 0);
  ASSERT_EQ(_log_lines().size(), 1u);  // enable warns; the others are silent
  EXPECT_EQ(_log_lines()[0].rfind("warning|", 0), 0u);
}

}  // namespace
}  // namespace quorvik

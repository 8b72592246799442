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
    logger_ = logging::get("quorvik.startup_manager");
    old_level_ = logger_->level();
    logger_->set_level(spdlog::level::debug);
    sink_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    // Lines end in "\n" on every platform, so the expected texts hold on Windows too.
    sink_->set_formatter(std::make_unique<spdlog::pattern_formatter>(
        "%l|%v", spdlog::pattern_time_type::local, std::string("\n")));
    logger_->sinks().push_back(sink_);
    env_.packaged = true;
    env_.exe = "/opt/My Games/Quorvik/bin/quorvik";
  }
  void TearDown() override {
    auto& sinks = logger_->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    logger_->set_level(old_level_);
  }
  std::vector<std::string> log_lines() { return sink_->last_formatted(); }

  fakes::FakeAutostartStore store_;
  fakes::FakeRunEnvironment env_;
  StartupManager manager_{store_, env_};
  std::shared_ptr<spdlog::logger> logger_;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
  spdlog::level::level_enum old_level_{};
};

TEST_F(StartupManagerTest, PackagedRunRegistersTheQuotedPath) {
  EXPECT_TRUE(manager_.is_frozen());
  EXPECT_EQ(manager_.get_executable_path(), env_.exe);
  EXPECT_FALSE(manager_.is_startup_enabled());

  EXPECT_TRUE(manager_.set_startup_enabled(true));
  EXPECT_EQ(store_.entry, "\"/opt/My Games/Quorvik/bin/quorvik\"");
  EXPECT_TRUE(manager_.is_startup_enabled());

  env_.exe = "/home/p/other copy/quorvik";
  EXPECT_TRUE(manager_.enable_startup());
  EXPECT_EQ(store_.entry, "\"/home/p/other copy/quorvik\"");  // one entry, the last path
  EXPECT_EQ(log_lines(), (std::vector<std::string>{
                             "info|Added Quorvik to startup: /opt/My Games/Quorvik/bin/quorvik\n",
                             "info|Added Quorvik to startup: /home/p/other copy/quorvik\n"}));

  EXPECT_TRUE(manager_.set_startup_enabled(false));
  EXPECT_FALSE(store_.entry);
  EXPECT_EQ(log_lines().back(), "info|Removed Quorvik from startup\n");
}

TEST_F(StartupManagerTest, DevelopmentRunCannotRegisterButCanRemove) {
  env_.packaged = false;
  store_.entry = "\"C:\\Games\\Quorvik.exe\"";  // left by a packaged copy
  EXPECT_FALSE(manager_.is_frozen());
  EXPECT_FALSE(manager_.get_executable_path());
  EXPECT_TRUE(manager_.is_startup_enabled());  // any registered path counts

  EXPECT_FALSE(manager_.enable_startup());
  EXPECT_EQ(store_.writes, 0);
  EXPECT_EQ(log_lines(), std::vector<std::string>{
                             "warning|Not running as frozen exe - cannot enable startup\n"});

  EXPECT_TRUE(manager_.disable_startup());
  EXPECT_FALSE(store_.entry);
}

TEST_F(StartupManagerTest, RemovingAnAbsentEntryIsQuietSuccess) {
  EXPECT_TRUE(manager_.disable_startup());
  EXPECT_EQ(store_.removes, 1);
  EXPECT_TRUE(log_lines().empty());
}

TEST_F(StartupManagerTest, EmptyEntryIsNotRegistered) {
  store_.entry = "";
  EXPECT_FALSE(manager_.is_startup_enabled());
}

TEST_F(StartupManagerTest, StoreFailuresBecomeFalseWithTheirLogLine) {
  store_.fail_read = store_.fail_write = store_.fail_remove = true;
  EXPECT_FALSE(manager_.is_startup_enabled());
  EXPECT_FALSE(manager_.enable_startup());
  EXPECT_FALSE(manager_.disable_startup());
  EXPECT_EQ(log_lines(), (std::vector<std::string>{
                             "debug|Error checking startup registry: access denied (read)\n",
                             "error|Failed to enable startup: access denied (write)\n",
                             "error|Failed to disable startup: access denied (remove)\n"}));
}

TEST_F(StartupManagerTest, WithoutAStoreNothingWorks) {
  store_.is_available = false;
  store_.entry = "\"x\"";
  EXPECT_FALSE(manager_.is_startup_enabled());
  EXPECT_FALSE(manager_.enable_startup());
  EXPECT_FALSE(manager_.disable_startup());
  EXPECT_EQ(store_.reads + store_.writes + store_.removes, 0);
  ASSERT_EQ(log_lines().size(), 1u);  // enable warns; the others are silent
  EXPECT_EQ(log_lines()[0].rfind("warning|", 0), 0u);
}

}  // namespace
}  // namespace quorvik

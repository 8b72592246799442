// The settings store: loading, the built-in profiles, profile order and
// replacement, the exact bytes on disk, and the failure paths (unreadable file
// kept aside, write failures raised).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/log_capture.h"
#include "fakes/fake_run_environment.h"
#include "quorvik/config_manager.h"

namespace quorvik {
namespace {
namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void spit(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// A change of some fields of the current record, as the window makes one.
void update(ConfigManager& store, const SpamConfig::Changes& changes) {
  store.replace_config(store.config().with_updates(changes));
}

std::string fixture(const std::string& name) {
  const std::string bytes = slurp(fs::path(QUORVIK_CONFIG_FIXTURES_DIR) / name);
  EXPECT_FALSE(bytes.empty()) << name;
  return bytes;
}

class ConfigManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    _dir = fs::temp_directory_path() / ("quorvik-config-store-" + std::to_string(rd()));
    fs::create_directories(_dir);
    _file = _dir / "config.json";
  }
  void TearDown() override { fs::remove_all(_dir); }

  std::vector<std::string> _files_in_dir() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(_dir))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path _dir;
  fs::path _file;
};

const std::vector<std::string> BUILTIN_NAMES{"Default", "Fast Gaming", "Clicks Only"};

TEST_F(ConfigManagerTest, FirstRunWritesTheBuiltInProfilesExactly) {
  ConfigManager store(_file);
  EXPECT_EQ(store.profiles(), BUILTIN_NAMES);
  EXPECT_EQ(store.active_profile(), "Default");
  EXPECT_EQ(store.config(), SpamConfig{});
  EXPECT_FALSE(store.initial_write_error());
  EXPECT_EQ(slurp(_file), fixture("first_run.json"));
  EXPECT_EQ(_files_in_dir(), std::vector<std::string>{"config.json"});  // no temp files left

  const auto fast = store.profile("Fast Gaming");
  ASSERT_TRUE(fast);
  EXPECT_TRUE(fast->is_default);
  EXPECT_EQ(fast->config.keys(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(fast->config.delay_ms, 20);
  EXPECT_FALSE(fast->config.spam_right_click);
}

TEST_F(ConfigManagerTest, LoadingAWrittenFileNeitherChangesNorRewritesIt) {
  { ConfigManager first(_file); }
  const auto before = fs::last_write_time(_file);
  ConfigManager again(_file);
  EXPECT_EQ(again.profiles(), BUILTIN_NAMES);
  EXPECT_EQ(slurp(_file), fixture("first_run.json"));
  EXPECT_EQ(fs::last_write_time(_file), before);
}

TEST_F(ConfigManagerTest, EmptyProfileListStaysEmpty) {
  spit(_file, R"({"current_config": {"delay_ms": 5}, "active_profile": null, "profiles": []})");
  ConfigManager store(_file);
  EXPECT_TRUE(store.profiles().empty());
  EXPECT_FALSE(store.active_profile());
  EXPECT_EQ(store.config().delay_ms, 5);
}

struct CurrentCase {
  const char* name;
  const char* file;
  std::int64_t expected_delay;
};

class ConfigManagerCurrentRecord : public ConfigManagerTest,
                                   public ::testing::WithParamInterface<CurrentCase> {};

TEST_P(ConfigManagerCurrentRecord, ComesFromTheActiveProfileElseCurrentConfig) {
  spit(_file, GetParam().file);
  ConfigManager store(_file);
  EXPECT_EQ(store.config().delay_ms, GetParam().expected_delay);
  EXPECT_EQ(_files_in_dir().size(), 1u);  // readable: nothing kept aside, nothing written
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigManagerCurrentRecord,
    ::testing::Values(CurrentCase{"ActiveProfileWins",
                                  R"({"current_config": {"delay_ms": 1}, "active_profile": "P",
                        "profiles": [{"name": "P", "config": {"delay_ms": 2}}]})",
                                  2},
                      // current_config is not read at all once the active profile is found
                      CurrentCase{"MalformedCurrentIgnoredWhenProfileActive",
                                  R"({"current_config": {"bogus": 1}, "active_profile": "P",
                        "profiles": [{"name": "P", "config": {"delay_ms": 2}}]})",
                                  2},
                      CurrentCase{"UnknownActiveNameUsesCurrentConfig",
                                  R"({"current_config": {"delay_ms": 1}, "active_profile": "Gone",
                        "profiles": [{"name": "P", "config": {"delay_ms": 2}}]})",
                                  1},
                      CurrentCase{"EmptyActiveNameUsesCurrentConfig",
                                  R"({"current_config": {"delay_ms": 1}, "active_profile": "",
                        "profiles": [{"name": "", "config": {"delay_ms": 2}}]})",
                                  1},
                      CurrentCase{"MissingCurrentGivesDefault", R"({"active_profile": "Gone"})",
                                  50},
                      CurrentCase{"NullCurrentGivesDefault", R"({"current_config": null})", 50},
                      CurrentCase{"EmptyCurrentGivesDefault", R"({"current_config": {}})", 50},
                      CurrentCase{"OlderKeysFormIsMigrated",
                                  R"({"current_config": {"keys": ["1"], "delay_ms": 9}})", 9},
                      CurrentCase{"DuplicateNamesLaterWins",
                                  R"({"active_profile": "P", "profiles": [
                        {"name": "P", "config": {"delay_ms": 1}},
                        {"name": "Q", "config": {}},
                        {"name": "P", "config": {"delay_ms": 3}}]})",
                                  3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigManagerTest, UnknownActiveNameIsKeptAndWrittenBack) {
  spit(_file, R"({"active_profile": "Gone", "profiles": [{"name": "P", "config": {}}]})");
  ConfigManager store(_file);
  EXPECT_EQ(store.active_profile(), "Gone");
  store.save();
  EXPECT_EQ(parse_settings(slurp(_file)).active_profile, "Gone");
}

TEST_F(ConfigManagerTest, DuplicateNamesKeepTheFirstPlaceAndAreWrittenOnce) {
  spit(_file, R"({"profiles": [{"name": "P", "config": {"delay_ms": 1}, "is_default": true},
                               {"name": "Q", "config": {}},
                               {"name": "P", "config": {"delay_ms": 3}}]})");
  ConfigManager store(_file);
  EXPECT_EQ(store.profiles(), (std::vector<std::string>{"P", "Q"}));
  EXPECT_EQ(store.profile("P")->config.delay_ms, 3);
  EXPECT_FALSE(store.profile("P")->is_default);
  store.save();
  const SettingsDocument written = parse_settings(slurp(_file));
  ASSERT_EQ(written.profiles.size(), 2u);
  EXPECT_EQ(written.profiles[0].config.delay_ms, 3);
}

TEST_F(ConfigManagerTest, SavingReplacesInPlaceOrAppends) {
  ConfigManager store(_file);
  update(store, {{"delay_ms", 99}});
  store.save_profile("Default");
  EXPECT_EQ(store.profiles(), BUILTIN_NAMES);
  EXPECT_FALSE(store.profile("Default")->is_default);
  EXPECT_EQ(store.profile("Default")->config.delay_ms, 99);

  store.save_profile("Mine", /*set_active=*/false);
  EXPECT_EQ(store.profiles().back(), "Mine");
  EXPECT_EQ(store.active_profile(), "Default");
  store.save_profile("Mine");
  EXPECT_EQ(store.active_profile(), "Mine");
  EXPECT_EQ(store.profiles().size(), 4u);

  // A profile keeps the record it was saved with.
  update(store, {{"delay_ms", 1}});
  EXPECT_EQ(store.profile("Mine")->config.delay_ms, 99);

  ConfigManager reread(_file);
  EXPECT_EQ(reread.profiles(), store.profiles());
  EXPECT_EQ(reread.active_profile(), "Mine");
  EXPECT_EQ(reread.config().delay_ms, 99);  // the active profile's record, not the unsaved 1
}

TEST_F(ConfigManagerTest, DeletingTheActiveProfileWritesNullAndKeepsTheRecord) {
  ConfigManager store(_file);
  update(store, {{"delay_ms", 7}});
  EXPECT_TRUE(store.delete_profile("Default"));
  EXPECT_FALSE(store.active_profile());
  EXPECT_EQ(store.config().delay_ms, 7);
  EXPECT_EQ(store.profiles(), (std::vector<std::string>{"Fast Gaming", "Clicks Only"}));
  const Json written = Json::parse(slurp(_file));
  EXPECT_TRUE(written["active_profile"].is_null());
  EXPECT_EQ(written["current_config"]["delay_ms"], 7);
}

TEST_F(ConfigManagerTest, UnknownNamesChangeAndWriteNothing) {
  ConfigManager store(_file);
  fs::remove(_file);
  EXPECT_FALSE(store.load_profile("Nope"));
  EXPECT_FALSE(store.delete_profile("Nope"));
  EXPECT_FALSE(fs::exists(_file));
  EXPECT_EQ(store.active_profile(), "Default");
}

TEST_F(ConfigManagerTest, UpdateAndLoadNotifyObserversButNeverWrite) {
  ConfigManager store(_file);
  fs::remove(_file);
  std::vector<std::string> calls;
  const Subscription throwing = store.add_observer([&](const SpamConfig&) {
    calls.push_back("throws");
    throw std::runtime_error("observer failure");
  });
  Subscription seeing = store.add_observer(
      [&](const SpamConfig& c) { calls.push_back("sees " + std::to_string(c.delay_ms)); });

  update(store, {{"delay_ms", 33}});
  EXPECT_TRUE(store.load_profile("Fast Gaming"));
  EXPECT_EQ(store.active_profile(), "Fast Gaming");
  EXPECT_EQ(store.config().delay_ms, 20);
  EXPECT_EQ(calls, (std::vector<std::string>{"throws", "sees 33", "throws", "sees 20"}));

  seeing.reset();
  seeing.reset();  // gone already: nothing happens
  calls.clear();
  update(store, {{"delay_ms", 1}});
  EXPECT_EQ(calls, std::vector<std::string>{"throws"});
  EXPECT_FALSE(fs::exists(_file));

  EXPECT_THROW(update(store, {{"not_a_field", 1}}), ConfigError);
  EXPECT_EQ(store.config().delay_ms, 1);
}

TEST_F(ConfigManagerTest, NonAsciiTextIsEscapedAndReadsBack) {
  ConfigManager store(_file);
  update(store, {{"key_slots", std::vector<KeySlot>{{"é", 0}, {"ж", 120}, {"🎮", std::nullopt}}},
                 {"target_windows", std::vector<std::string>{"Diablo IV", "魔兽世界", ""}},
                 {"hold_key_name", "F7"},
                 {"hold_key_enabled", true},
                 {"timing_variance", 0.1}});
  store.save_profile("Été 🎮 Ω");
  EXPECT_EQ(slurp(_file), fixture("non_ascii_profile.json"));

  ConfigManager reread(_file);
  EXPECT_EQ(reread.profiles().back(), "Été 🎮 Ω");
  EXPECT_EQ(reread.active_profile(), "Été 🎮 Ω");
  EXPECT_EQ(reread.config(), store.config());
}

TEST_F(ConfigManagerTest, ReaderAcceptsAnyLayoutAndUtf8Text) {
  spit(_file,
       "\xEF\xBB\xBF{\"profiles\":[{\"name\":\"Caf\xC3\xA9\",\"config\":{\"key_slots\":"
       "[\"\xC3\xA9\"]}}],\"active_profile\":\"Caf\\u00e9\"}");
  ConfigManager store(_file);
  EXPECT_EQ(store.active_profile(), "Café");
  EXPECT_EQ(store.config().keys(), std::vector<std::string>{"é"});
}

// ---- unreadable files ----

struct BadFile {
  const char* name;
  std::string bytes;
};

class ConfigManagerUnreadable : public ConfigManagerTest,
                                public ::testing::WithParamInterface<BadFile> {};

TEST_P(ConfigManagerUnreadable, IsKeptAsideAndReplacedByTheBuiltIns) {
  spit(_file, GetParam().bytes);
  ConfigManager store(_file);
  EXPECT_EQ(store.profiles(), BUILTIN_NAMES);
  EXPECT_EQ(store.active_profile(), "Default");
  EXPECT_EQ(store.config(), SpamConfig{});
  EXPECT_EQ(slurp(_file), fixture("first_run.json"));

  const auto names = _files_in_dir();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "config.json");
  EXPECT_EQ(names[1].rfind("config.json.bad-", 0), 0u) << names[1];
  EXPECT_EQ(slurp(_dir / names[1]), GetParam().bytes);
}

std::string deep(std::size_t n) { return std::string(n, '[') + std::string(n, ']'); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigManagerUnreadable,
    ::testing::Values(
        BadFile{"Empty", ""}, BadFile{"Truncated", R"({"current_config": {"delay_ms": 5)"},
        BadFile{"InvalidUtf8", "{\"active_profile\": \"\xC3\x28\"}"},
        BadFile{"NulBytes", std::string("{\"a\":\0}", 7)}, BadFile{"NotAnObject", "[]"},
        BadFile{"ProfilesNotArray", R"({"profiles": {}})"},
        BadFile{"ProfileNotObject", R"({"profiles": ["Default"]})"},
        BadFile{"ProfileWithoutName", R"({"profiles": [{"config": {}}]})"},
        BadFile{"ProfileWithoutConfig", R"({"profiles": [{"name": "A"}]})"},
        BadFile{"ProfileNameNotString", R"({"profiles": [{"name": 1, "config": {}}]})"},
        BadFile{"ProfileConfigNotObject", R"({"profiles": [{"name": "A", "config": []}]})"},
        BadFile{"KnownFieldOfTheWrongTypeInAnyProfile",
                R"({"profiles": [{"name": "A", "config": {}},
                                 {"name": "B", "config": {"turbo": true, "delay_ms": "5"}}]})"},
        BadFile{"ActiveProfileNumber", R"({"active_profile": 3})"},
        BadFile{"MalformedCurrentConfig", R"({"current_config": {"delay_ms": "fast"}})"},
        BadFile{"CurrentConfigArray", R"({"current_config": [1]})"},
        BadFile{"HugeNumber", R"({"current_config": {"delay_ms": 1e999}})"},
        BadFile{"DeeplyNested", deep(100000)},
        BadFile{"DeepInsideAProfile",
                R"({"profiles": [{"name": "A", "config": {"x": )" + deep(200) + "}}]}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigManagerTest, AFolderInPlaceOfTheFileIsMovedAside) {
  fs::create_directories(_file / "inner");
  ConfigManager store(_file);
  EXPECT_EQ(store.profiles(), BUILTIN_NAMES);
  EXPECT_TRUE(fs::is_regular_file(_file));
  const auto names = _files_in_dir();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_TRUE(fs::is_directory(_dir / names[1] / "inner"));
}

// ---- write failures ----

TEST_F(ConfigManagerTest, WriteFailuresReachTheCaller) {
  const fs::path blocker = _dir / "not-a-folder";
  spit(blocker, "x");
  const fs::path impossible = blocker / "config.json";

  ConfigManager store(impossible);  // loading never throws
  ASSERT_TRUE(store.initial_write_error());
  EXPECT_NE(store.initial_write_error()->find("not-a-folder"), std::string::npos);
  EXPECT_EQ(store.profiles(), BUILTIN_NAMES);  // the store still works from memory

  EXPECT_THROW(store.save(), ConfigWriteError);
  EXPECT_THROW(store.save_profile("Mine"), ConfigWriteError);
  EXPECT_EQ(store.active_profile(), "Mine");  // the change in memory stays made
  EXPECT_THROW(store.delete_profile("Default"), ConfigWriteError);
  EXPECT_FALSE(store.profile("Default"));
  EXPECT_EQ(slurp(blocker), "x");
}

TEST_F(ConfigManagerTest, AFailedRenameRaisesAndLeavesNoTemporaryFile) {
  ConfigManager store(_file);
  fs::remove(_file);
  fs::create_directories(_file / "occupied");  // a file cannot replace a non-empty folder
  EXPECT_THROW(store.save(), ConfigWriteError);
  EXPECT_TRUE(fs::is_directory(_file / "occupied"));
  EXPECT_EQ(_files_in_dir(), std::vector<std::string>{"config.json"});
}

// A file that exists but cannot be read for a moment (a sharing violation, an
// I/O error) and cannot be moved aside either: the store runs on the built-in
// profiles, says why, and never writes over the file at exit. A profile the
// user saves deliberately moves the old file aside first, or is refused.
TEST_F(ConfigManagerTest, AFileThatCanNeitherBeReadNorMovedIsNeverReplaced) {
  const std::string users =
      R"({"active_profile": "Mine", "profiles": [{"name": "Mine", "config": {}}]})";
  spit(_file, users);
  bool move_works = false;
  SettingsFileAccess access;
  access.read = [](const fs::path&) -> std::string {
    throw std::system_error(EIO, std::generic_category(), "cannot read");
  };
  access.move = [&](const fs::path& from, const fs::path& to) {
    if (!move_works) throw std::system_error(EBUSY, std::generic_category(), "cannot move");
    fs::rename(from, to);
  };

  ConfigManager store(_file, access);
  EXPECT_EQ(slurp(_file), users);  // not written over
  EXPECT_EQ(_files_in_dir(), std::vector<std::string>{"config.json"});
  EXPECT_EQ(store.profiles(), BUILTIN_NAMES);  // runs on the built-ins
  ASSERT_TRUE(store.unreadable_file_error());
  EXPECT_NE(store.unreadable_file_error()->find("cannot read"), std::string::npos);

  // The exit save writes nothing.
  update(store, {{"delay_ms", 7}});
  EXPECT_FALSE(store.save());
  EXPECT_EQ(slurp(_file), users);

  // A deliberate save while the file still cannot be moved: refused, not written.
  EXPECT_THROW(store.save_profile("New"), ConfigWriteError);
  EXPECT_EQ(slurp(_file), users);
  EXPECT_TRUE(store.unreadable_file_error());

  // Once the file can be moved, a deliberate save keeps it aside and writes.
  move_works = true;
  store.save_profile("New");
  EXPECT_FALSE(store.unreadable_file_error());
  const auto names = _files_in_dir();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "config.json");
  EXPECT_EQ(slurp(_dir / names[1]), users);
  EXPECT_EQ(ConfigManager(_file).active_profile(), "New");
  EXPECT_TRUE(store.save());
}

TEST_F(ConfigManagerTest, AnUnreadableFileThatCanBeMovedIsKeptAsideAndReplaced) {
  spit(_file, "{}");
  SettingsFileAccess access;
  access.read = [](const fs::path&) -> std::string {
    throw std::system_error(EIO, std::generic_category(), "cannot read");
  };
  ConfigManager store(_file, access);  // the real move works
  EXPECT_FALSE(store.unreadable_file_error());
  EXPECT_EQ(slurp(_file), fixture("first_run.json"));
  EXPECT_EQ(_files_in_dir().size(), 2u);
}

// ---- settings path ----

class ConfigPathTest : public ConfigManagerTest {
 protected:
  fakes::FakeRunEnvironment _env;
};

TEST_F(ConfigPathTest, DevelopmentRunKeepsTheFileBesideTheProgram) {
  _env.packaged = false;
  _env.exe = _dir / "build" / "quorvik";
  _env.vars["APPDATA"] = (_dir / "appdata").string();
  EXPECT_EQ(get_config_path(_env), _dir / "build" / "config.json");
  EXPECT_EQ(_files_in_dir(), std::vector<std::string>{});  // nothing created
}

TEST_F(ConfigPathTest, PackagedRunUsesAppdataThenTheUserConfigFolder) {
  _env.packaged = true;
  _env.home = _dir / "home";
  fs::create_directories(_env.home);

  _env.vars["APPDATA"] = (_dir / "appdata").string();
  fs::create_directories(_dir / "appdata");
  EXPECT_EQ(get_config_path(_env), _dir / "appdata" / "Quorvik" / "config.json");
  EXPECT_TRUE(fs::is_directory(_dir / "appdata" / "Quorvik"));

  _env.vars["APPDATA"] = "";  // set but empty: not a folder
  _env.vars["XDG_CONFIG_HOME"] = (_dir / "xdg").string();
#ifdef _WIN32
  EXPECT_EQ(get_config_path(_env), _env.home / "Quorvik" / "config.json");
#else
  EXPECT_EQ(get_config_path(_env), _dir / "xdg" / "Quorvik" / "config.json");
  EXPECT_TRUE(fs::is_directory(_dir / "xdg" / "Quorvik"));

  _env.vars["XDG_CONFIG_HOME"] = "relative/dir";  // must be absolute to count
  EXPECT_EQ(get_config_path(_env), _env.home / ".config" / "Quorvik" / "config.json");
  EXPECT_TRUE(fs::is_directory(_env.home / ".config" / "Quorvik"));
#endif
}

TEST_F(ConfigPathTest, AFolderThatCannotBeMadeIsReportedByTheFirstWrite) {
  _env.packaged = true;
  spit(_dir / "appdata", "a file, not a folder");
  _env.vars["APPDATA"] = (_dir / "appdata").string();
  const fs::path path = get_config_path(_env);  // does not throw
  ConfigManager store(path);
  EXPECT_TRUE(store.initial_write_error());
}

// A settings file written before the press length existed (the built-in
// profiles as they were then written) loads as it is, every record with a
// press length of 0, and the next write gives today's form.
TEST_F(ConfigManagerTest, AFileWrittenBeforeThePressLengthKeepsItsMeaning) {
  const std::string old = fixture("first_run_before_press_length.json");
  ASSERT_EQ(old.find("press_length_ms"), std::string::npos);
  spit(_file, old);
  ConfigManager store(_file);
  EXPECT_EQ(store.profiles(), BUILTIN_NAMES);
  EXPECT_EQ(store.config(), SpamConfig{});
  for (const std::string& name : BUILTIN_NAMES) {
    EXPECT_EQ(store.profile(name)->config.press_length_ms, 0) << name;
  }
  EXPECT_EQ(slurp(_file), old);  // loading writes nothing
  store.save();
  EXPECT_EQ(slurp(_file), fixture("first_run.json"));
}

}  // namespace
}  // namespace quorvik

namespace quorvik {
namespace {

// The optional "hotkey" member of a profile: what a file says, what the store
// makes of it, and what it writes back. Files without the member (all written
// before profiles had hotkeys) must read as before and be written as before.
struct HotkeyFileCase {
  const char* what;
  Json hotkeys;  // per profile "A", "B": the member's value, or a missing marker
  std::vector<std::optional<std::string>> read;
  std::vector<std::optional<std::string>> written;  // nullopt: no member
};

Json file_with_hotkeys(const Json& hotkeys) {
  Json profiles = Json::array();
  const std::vector<std::string> names = {"A", "B"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    Json entry = {{"name", names[i]}, {"config", SpamConfig{}.to_dict()}, {"is_default", false}};
    if (hotkeys[i] != "<missing>") entry["hotkey"] = hotkeys[i];
    profiles.push_back(entry);
  }
  return {
      {"current_config", SpamConfig{}.to_dict()}, {"active_profile", "A"}, {"profiles", profiles}};
}

TEST(ProfileHotkeyFile, ReadsOldAndNewFilesAndKeepsHandEditedClashes) {
  const std::optional<std::string> none;
  const std::vector<HotkeyFileCase> cases = {
      {"old file without the member", {"<missing>", "<missing>"}, {none, none}, {none, none}},
      {"one hotkey, one null", {"F8", nullptr}, {"F8", none}, {"F8", none}},
      {"a mouse button and a character", {"MOUSE_4", "q"}, {"MOUSE_4", "q"}, {"MOUSE_4", "q"}},
      // Hand edits: two profiles on one key, and one on the toggle key "F6".
      // The file keeps them; which one acts is decided when they are armed.
      {"two profiles share a key", {"F8", "F8"}, {"F8", "F8"}, {"F8", "F8"}},
      {"a profile has the toggle key", {"F6", "<missing>"}, {"F6", none}, {"F6", none}},
      {"an empty name is no hotkey", {"", "F9"}, {none, "F9"}, {none, "F9"}},
      // Another type costs that profile its hotkey, not the file its profiles.
      {"a number is no hotkey", {7, "F9"}, {none, "F9"}, {none, "F9"}},
  };
  for (const HotkeyFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SettingsDocument doc = parse_settings(file_with_hotkeys(c.hotkeys).dump(2));
    ASSERT_EQ(doc.profiles.size(), 2u);
    const Json written = Json::parse(serialize_settings(doc));
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(doc.profiles[i].hotkey, c.read[i]) << i;
      const Json& entry = written["profiles"][i];
      if (c.written[i]) {
        EXPECT_EQ(entry.value("hotkey", Json()), Json(*c.written[i])) << i;
      } else {
        EXPECT_FALSE(entry.contains("hotkey")) << i << ": " << entry.dump();
      }
    }
    // And what is written reads back the same.
    EXPECT_EQ(parse_settings(serialize_settings(doc)), doc);
  }
}

TEST(ProfileHotkeyFile, AFileWithoutHotkeysIsWrittenByteForByteAsBefore) {
  const std::string bytes =
      serialize_settings(parse_settings(file_with_hotkeys({"<missing>", "<missing>"}).dump(2)));
  EXPECT_EQ(bytes.find("hotkey"), std::string::npos);
  SettingsDocument doc = parse_settings(bytes);
  EXPECT_EQ(serialize_settings(doc), bytes);
}

TEST_F(ConfigManagerTest, ProfileHotkeysFollowSavingDeletingAndClearing) {
  {
    ConfigManager store(_file);
    EXPECT_TRUE(store.set_profile_hotkey("Fast Gaming", std::string("F8")));
    EXPECT_FALSE(store.set_profile_hotkey("No Such", std::string("F9")));
  }
  ConfigManager store(_file);  // written at once, read back
  ASSERT_TRUE(store.profile("Fast Gaming"));
  EXPECT_EQ(store.profile("Fast Gaming")->hotkey, "F8");

  // Saving over a profile keeps its hotkey; a new profile starts without one.
  update(store, {{"delay_ms", 99}});
  store.save_profile("Fast Gaming");
  store.save_profile("Copy");
  EXPECT_EQ(store.profile("Fast Gaming")->hotkey, "F8");
  EXPECT_EQ(store.profile("Fast Gaming")->config.delay_ms, 99);
  EXPECT_EQ(store.profile("Copy")->hotkey, std::nullopt);

  EXPECT_TRUE(store.set_profile_hotkey("Copy", std::string("MOUSE_5")));
  EXPECT_TRUE(store.set_profile_hotkey("Fast Gaming", std::nullopt));
  EXPECT_EQ(ConfigManager(_file).profile("Fast Gaming")->hotkey, std::nullopt);
  EXPECT_EQ(ConfigManager(_file).profile("Copy")->hotkey, "MOUSE_5");

  // Deleting a profile takes its hotkey with it, also from the file.
  EXPECT_TRUE(store.delete_profile("Copy"));
  EXPECT_EQ(slurp(_file).find("hotkey"), std::string::npos);
}

// The optional "load_with_game" member: read as written (absent, null or not
// a boolean: false), written only where true, kept by saving over the
// profile, and changed by the store's setter, which writes the file.
TEST(ProfileLoadWithGameFile, ReadsOldAndNewFilesAndWritesOnlyWhereSet) {
  struct Case {
    const char* what;
    Json a, b;  // the member's value per profile, or "<missing>"
    bool read_a, read_b;
  };
  const std::vector<Case> cases = {
      {"old file without the member", "<missing>", "<missing>", false, false},
      {"one follows its game", true, false, true, false},
      {"null and a wrong type read as false", nullptr, "yes", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json file = file_with_hotkeys({"<missing>", "<missing>"});
    if (c.a != "<missing>") file["profiles"][0]["load_with_game"] = c.a;
    if (c.b != "<missing>") file["profiles"][1]["load_with_game"] = c.b;
    const SettingsDocument doc = parse_settings(file.dump(2));
    ASSERT_EQ(doc.profiles.size(), 2u);
    EXPECT_EQ(doc.profiles[0].load_with_game, c.read_a);
    EXPECT_EQ(doc.profiles[1].load_with_game, c.read_b);
    const Json written = Json::parse(serialize_settings(doc));
    EXPECT_EQ(written["profiles"][0].contains("load_with_game"), c.read_a);
    EXPECT_FALSE(written["profiles"][1].contains("load_with_game"));
    EXPECT_EQ(parse_settings(serialize_settings(doc)), doc);
  }
}

TEST_F(ConfigManagerTest, LoadWithGameFollowsSavingAndTheSetter) {
  {
    ConfigManager store(_file);
    EXPECT_TRUE(store.set_profile_load_with_game("Fast Gaming", true));
    EXPECT_FALSE(store.set_profile_load_with_game("No Such", true));
  }
  ConfigManager store(_file);  // written at once, read back
  EXPECT_TRUE(store.profile("Fast Gaming")->load_with_game);
  update(store, {{"stop_after_rounds", 500}});
  store.save_profile("Fast Gaming");
  store.save_profile("Copy");
  EXPECT_TRUE(store.profile("Fast Gaming")->load_with_game);
  EXPECT_FALSE(store.profile("Copy")->load_with_game);
  EXPECT_EQ(ConfigManager(_file).profile("Copy")->config.stop_after_rounds, 500);
  EXPECT_TRUE(store.set_profile_load_with_game("Fast Gaming", false));
  EXPECT_EQ(slurp(_file).find("load_with_game"), std::string::npos);
}

}  // namespace
}  // namespace quorvik

namespace quorvik {
namespace {

// The sound cues' top-level members: optional, and a hand edit gone wrong
// costs only that setting, never the profiles.
TEST(SoundSettingsFile, ReadsOldFilesAsDefaultsAndBadValuesAsTheNearestGoodOnes) {
  struct Case {
    const char* what;
    Json members;
    SoundSettings read;
  };
  const std::vector<Case> cases = {
      {"a file without them", Json::object(), {true, 60}},
      {"both set", {{"sound_cues", false}, {"sound_volume", 25}}, {false, 25}},
      {"silent at volume 0", {{"sound_volume", 0}}, {true, 0}},
      {"a volume over 100", {{"sound_volume", 150}}, {true, 100}},
      {"a volume under 0", {{"sound_volume", -5}}, {true, 0}},
      {"a fraction rounds", {{"sound_volume", 33.6}}, {true, 34}},
      {"a switch of another type", {{"sound_cues", "no"}, {"sound_volume", 80}}, {true, 80}},
      {"a volume of another type", {{"sound_cues", false}, {"sound_volume", "loud"}}, {false, 60}},
      {"null", {{"sound_cues", nullptr}, {"sound_volume", nullptr}}, {true, 60}},
  };
  for (const Case& c : cases) {
    Json file = {{"active_profile", "A"},
                 {"profiles", Json::array({{{"name", "A"}, {"config", {{"delay_ms", 7}}}}})}};
    for (const auto& [key, value] : c.members.items()) file[key] = value;
    const SettingsDocument doc = parse_settings(file.dump());
    EXPECT_EQ(doc.sound, c.read) << c.what;
    ASSERT_EQ(doc.profiles.size(), 1u) << c.what;
    EXPECT_EQ(doc.current_config.delay_ms, 7) << c.what;
  }
}

TEST_F(ConfigManagerTest, SoundSettingsAreKeptAcrossASaveAndTheNextStart) {
  {
    ConfigManager store(_file);
    EXPECT_EQ(store.sound_settings(), SoundSettings{});
    store.set_sound_cues(false);
    store.set_sound_volume(250);  // clamped
    EXPECT_EQ(store.sound_settings(), (SoundSettings{false, 100}));
    store.save();
  }
  const Json written = Json::parse(slurp(_file));
  EXPECT_EQ(written["sound_cues"], false);
  EXPECT_EQ(written["sound_volume"], 100);
  ConfigManager again(_file);
  EXPECT_EQ(again.sound_settings(), (SoundSettings{false, 100}));
  // A profile switch leaves them alone: they belong to the program, not to
  // a profile.
  ASSERT_TRUE(again.load_profile("Fast Gaming"));
  EXPECT_EQ(again.sound_settings(), (SoundSettings{false, 100}));
}

// A file written by a newer version, with members this one does not know at
// the top level, in profile entries, in records and in slots: it is read and
// used, the log names those members once, and writing it back gives the same
// bytes, also after the user changed and saved something.
TEST_F(ConfigManagerTest, ANewerVersionsFileIsUsedAndWrittenBackByteForByte) {
  const std::string newer = fixture("newer_version_members.json");
  spit(_file, newer);
  testing::LogCapture log("quorvik.config_manager");
  {
    ConfigManager store(_file);
    EXPECT_EQ(store.profiles(), (std::vector<std::string>{"Rotation", "Plain"}));
    EXPECT_EQ(store.active_profile(), "Rotation");
    EXPECT_EQ(store.config().delay_ms, 35);
    EXPECT_EQ(store.config().keys(), (std::vector<std::string>{"q", "w", "e"}));
    EXPECT_EQ(store.config().key_slots[0].delay_ms, 120);
    EXPECT_TRUE(store.config().chat_key_enabled);
    EXPECT_EQ(store.profile("Rotation")->hotkey, "F9");
    EXPECT_EQ(store.sound_settings(), (SoundSettings{true, 40}));
    EXPECT_EQ(_files_in_dir(), std::vector<std::string>{"config.json"});  // nothing set aside

    std::vector<std::string> named;
    for (const std::string& line : log.lines()) {
      if (line.find("does not know") != std::string::npos) named.push_back(line);
    }
    ASSERT_EQ(named.size(), 1u);
    for (const char* where :
         {"schema", "window_geometry", "theme", "profiles[0].colour", "profiles[0].icon",
          "profiles[0].config.mouse_path", "profiles[0].config.macro_bank",
          "profiles[0].config.key_slots[0].repeat", "profiles[0].config.key_slots[1].cast_bar",
          "profiles[1].config.version"}) {
      EXPECT_NE(named[0].find(where), std::string::npos) << where << " in " << named[0];
    }

    ASSERT_TRUE(store.save());
    EXPECT_EQ(slurp(_file), newer);

    // A change saved into the profile keeps the members around it.
    SpamConfig changed = store.config();
    changed.delay_ms = 36;
    store.replace_config(changed);
    store.save_profile("Rotation");
  }
  std::string expected = newer;
  const std::string before = "\"delay_ms\": 35,";
  for (std::size_t at = 0; (at = expected.find(before, at)) != std::string::npos;) {
    expected.replace(at, before.size(), "\"delay_ms\": 36,");
  }
  EXPECT_EQ(slurp(_file), expected);
}

}  // namespace
}  // namespace quorvik

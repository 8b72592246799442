// The Run value in the registry of the Wine prefix: written, read, removed,
// through the store alone and through the startup functions.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "fakes/fake_run_environment.h"
#include "quorvik/platform/win32/win32_autostart_store.h"
#include "quorvik/platform/win32/win32_text.h"
#include "quorvik/startup_manager.h"

namespace quorvik::platform {
namespace {

// A value name of this test process, so that runs never meet.
std::string test_value_name() { return "QuorvikTest" + std::to_string(GetCurrentProcessId()); }

class RunKeyTest : public ::testing::Test {
 protected:
  void TearDown() override {
    try {
      _store.remove();
    } catch (const PlatformError&) {
    }
  }

  // Reads the value's type and raw text straight from the registry.
  std::pair<DWORD, std::wstring> _raw_value() {
    wchar_t data[1024] = {};
    DWORD size = sizeof(data) - sizeof(wchar_t);
    DWORD type = 0;
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, to_wide(RegistryAutostartStore::RUN_KEY).c_str(),
                     to_wide(_name).c_str(), RRF_RT_ANY, &type, data, &size);
    EXPECT_EQ(status, ERROR_SUCCESS);
    return {type, data};
  }

  void _set_raw(DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, to_wide(RegistryAutostartStore::RUN_KEY).c_str(), 0,
                            KEY_SET_VALUE, &key),
              ERROR_SUCCESS);
    ASSERT_EQ(
        RegSetValueExW(key, to_wide(_name).c_str(), 0, type, static_cast<const BYTE*>(data), size),
        ERROR_SUCCESS);
    RegCloseKey(key);
  }

  std::string _name = test_value_name();
  RegistryAutostartStore _store{_name};
};

TEST_F(RunKeyTest, WritesReadsAndRemovesAQuotedCommand) {
  EXPECT_FALSE(_store.read());
  EXPECT_FALSE(_store.remove());  // nothing there: not an error

  const std::string command = "\"C:\\Program Files\\Quorvik \xC3\xA9t\xC3\xA9\\quorvik.exe\"";
  _store.write(command);
  EXPECT_EQ(_store.read(), command);
  const auto [type, text] = _raw_value();
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(text, to_wide(command));

  _store.write("\"D:\\quorvik.exe\"");  // overwrites: one value, the last path
  EXPECT_EQ(_store.read(), "\"D:\\quorvik.exe\"");

  EXPECT_TRUE(_store.remove());
  EXPECT_FALSE(_store.read());
}

TEST_F(RunKeyTest, OtherDataReadsAsRegisteredOnlyWhenNonEmptyOrNonZero) {
  const DWORD zero = 0;
  const DWORD one = 1;
  const wchar_t empty[] = L"";
  _set_raw(REG_SZ, empty, sizeof(empty));
  EXPECT_EQ(_store.read(), "");
  _set_raw(REG_DWORD, &zero, sizeof(zero));
  EXPECT_EQ(_store.read(), "");
  _set_raw(REG_DWORD, &one, sizeof(one));
  EXPECT_EQ(_store.read(), "1");
  // A string stored without its terminating NUL.
  const wchar_t bare[] = {L'x', L'y'};
  _set_raw(REG_SZ, bare, sizeof(bare));
  EXPECT_EQ(_store.read(), "xy");
}

TEST(RunKeyErrors, AMissingKeyIsAnErrorWithTheSystemsText) {
  RegistryAutostartStore store(test_value_name(), "Software\\QuorvikNoSuchKey\\Run");
  try {
    store.read();
    FAIL() << "read() of a missing key answered";
  } catch (const PlatformError& e) {
    EXPECT_NE(std::string(e.what()).find("QuorvikNoSuchKey"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("(2)"), std::string::npos) << e.what();
  }
  // The key is never created by a write.
  EXPECT_THROW(store.write("\"x\""), PlatformError);
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\QuorvikNoSuchKey", 0, KEY_READ, &key),
            ERROR_SUCCESS);
}

TEST_F(RunKeyTest, StartupFunctionsRegisterThePackagedExecutable) {
  fakes::FakeRunEnvironment env;
  env.exe = std::filesystem::path(L"C:\\Games\\Quorvik Tools\\quorvik.exe");
  StartupManager startup(_store, env);

  EXPECT_FALSE(startup.enable_startup());  // development run: nothing written
  EXPECT_FALSE(_store.read());

  env.packaged = true;
  EXPECT_TRUE(startup.enable_startup());
  EXPECT_TRUE(startup.is_startup_enabled());
  EXPECT_EQ(_raw_value().second, L"\"C:\\Games\\Quorvik Tools\\quorvik.exe\"");

  env.packaged = false;  // a development run still removes it
  EXPECT_TRUE(startup.disable_startup());
  EXPECT_FALSE(startup.is_startup_enabled());
  EXPECT_TRUE(startup.disable_startup());
}

}  // namespace
}  // namespace quorvik::platform

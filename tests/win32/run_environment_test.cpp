// The running test program as the Windows run environment sees it.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "quorvik/platform/win32/win32_run_environment.h"

namespace quorvik::platform {
namespace {

TEST(Win32RunEnvironment, ABuildTreeRunIsNotPackagedUntilTheMarkerIsThere) {
  const Win32RunEnvironment dev;
  const auto exe = dev.executable_path();
  EXPECT_EQ(exe.filename(), "quorvik_win32_tests.exe");
  EXPECT_TRUE(exe.is_absolute());
  EXPECT_TRUE(std::filesystem::is_regular_file(exe));
  EXPECT_FALSE(dev.is_packaged());

  const auto marker = Win32RunEnvironment::marker_for(exe);
  ASSERT_FALSE(std::filesystem::exists(marker));
  std::ofstream(marker).put('\n');
  const Win32RunEnvironment installed;
  std::filesystem::remove(marker);
  EXPECT_TRUE(installed.is_packaged());
}

TEST(Win32RunEnvironment, ReadsEnvironmentVariablesAsUtf8) {
  const Win32RunEnvironment env;
  ASSERT_TRUE(SetEnvironmentVariableW(L"QUORVIK_TEST_VAR", L"C:\\Users\\J\u00fcrgen\\AppData"));
  EXPECT_EQ(env.env("QUORVIK_TEST_VAR"), "C:\\Users\\J\xC3\xBCrgen\\AppData");
  ASSERT_TRUE(SetEnvironmentVariableW(L"QUORVIK_TEST_VAR", nullptr));
  EXPECT_EQ(env.env("QUORVIK_TEST_VAR"), std::nullopt);
  EXPECT_TRUE(env.env("APPDATA").has_value());
  EXPECT_TRUE(std::filesystem::is_directory(env.home_dir())) << env.home_dir();
}

}  // namespace
}  // namespace quorvik::platform

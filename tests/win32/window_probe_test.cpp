// The probe reads a real window of the test: its non-ASCII title, and the
// UIPI probe on our own window.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <optional>

#include "quorvik/platform/win32/win32_text.h"
#include "quorvik/platform/win32/win32_window_probe.h"
#include "test_window.h"

namespace quorvik::platform {
namespace {

TEST(Win32WindowProbe, ReadsTheForegroundTitleAsUtf8) {
  // Latin, Cyrillic, CJK and a character outside the BMP (a surrogate pair).
  const std::string title =
      "Quorvik \xC3\x9C"
      "ber \xD0\x98\xD0\xB3\xD1\x80\xD0\xB0 "
      "\xE6\xB8\xB8\xE6\x88\x8F \xF0\x9F\x8E\xAE";
  test::TestWindow window(to_wide(title));
  ASSERT_TRUE(window.bring_to_front());
  Win32WindowProbe probe;
  ForegroundWindow seen;
  EXPECT_TRUE(test::pump_until([&] {
    seen = probe.foreground_window();
    return seen.status == ForegroundWindow::Status::title && seen.title == title;
  })) << seen.title;
  // The window is named, and the quick look names the same one.
  EXPECT_EQ(seen.id, reinterpret_cast<std::uintptr_t>(window.window()));
  EXPECT_EQ(probe.foreground_id(), std::optional<std::uintptr_t>(seen.id));

  // An untitled foreground window reads as an empty title, not as a failure.
  SetWindowTextW(window.window(), L"");
  EXPECT_TRUE(test::pump_until([&] {
    seen = probe.foreground_window();
    return seen.status == ForegroundWindow::Status::title && seen.title.empty();
  })) << seen.title;
}

TEST(Win32WindowProbe, OurOwnForegroundWindowIsNeverAnElevationProblem) {
  test::TestWindow window(L"Quorvik elevation test");
  ASSERT_TRUE(window.bring_to_front());
  EXPECT_FALSE(foreground_is_elevated_and_we_are_not());
  EXPECT_TRUE(process_is_elevated(GetCurrentProcessId()).has_value());
}

TEST(Win32Text, ConvertsBothWaysAndReplacesBrokenSurrogates) {
  const std::wstring wide = L"a\u00e9\u6e38\U0001F3AE";
  EXPECT_EQ(to_wide(to_utf8(wide)), wide);
  EXPECT_EQ(to_utf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(to_utf8(L""), "");
  EXPECT_NE(win32_error_text(ERROR_ACCESS_DENIED).find("(5)"), std::string::npos);
}

}  // namespace
}  // namespace quorvik::platform

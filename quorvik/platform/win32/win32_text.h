#pragma once
// Text at the Win32 boundary: the API speaks UTF-16, the program UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvik::platform {

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string to_utf8(std::wstring_view text);
// UTF-8 to UTF-16; invalid bytes become U+FFFD.
std::wstring to_wide(std::string_view text);
// The system's message for a Win32 error code, one line, with the code:
// "Access is denied. (5)".
std::string win32_error_text(std::uint32_t code);
// win32_error_text of GetLastError().
std::string last_error_text();

}  // namespace quorvik::platform

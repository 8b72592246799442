#pragma once
// Small UTF-8 helpers with Unicode case mapping, so that titles, targets and
// key names compare the same for every script, not only for ASCII.

#include <optional>
#include <string>
#include <string_view>

namespace quorvik::unicode {

// Decodes UTF-8 into code points; invalid sequences become U+FFFD.
std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view text);
std::string encode(char32_t ch);
// The single code point of a text, or nullopt when it holds zero or several.
std::optional<char32_t> single_code_point(std::string_view utf8);

// Full case mapping (a character may map to several, as German sharp s to "SS").
std::string to_lower(std::string_view utf8);
std::string to_upper(std::string_view utf8);

}  // namespace quorvik::unicode

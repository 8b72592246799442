#include "quorvik/unicode.h"

#include <algorithm>
#include <iterator>

namespace quorvik::unicode {
namespace {

struct CaseEntry {
  char32_t cp;
  char32_t mapped[3];  // zero-padded
};

#include "quorvik/unicode_case_tables.inc"

constexpr char32_t REPLACEMENT = 0xFFFD;

template <std::size_t N>
void append_mapped(std::u32string& out, char32_t ch, const CaseEntry (&table)[N]) {
  const auto* end = std::end(table);
  const auto* it = std::lower_bound(std::begin(table), end, ch,
                                    [](const CaseEntry& e, char32_t c) { return e.cp < c; });
  if (it == end || it->cp != ch) {
    out.push_back(ch);
    return;
  }
  for (char32_t m : it->mapped) {
    if (m == 0) break;
    out.push_back(m);
  }
}

template <std::size_t N>
std::string map_case(std::string_view utf8, const CaseEntry (&table)[N]) {
  std::u32string out;
  for (char32_t ch : decode(utf8)) append_mapped(out, ch, table);
  return encode(out);
}

}  // namespace

std::u32string decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    if ((b0 & 0xE0) == 0xC0) {
      len = 2;
      cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
      len = 3;
      cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
      len = 4;
      cp = b0 & 0x07;
    } else {
      out.push_back(REPLACEMENT);
      ++i;
      continue;
    }
    if (i + len > s.size()) {
      out.push_back(REPLACEMENT);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (b & 0x3F);
    }
    // Reject overlong forms, surrogates and values beyond the last plane.
    static constexpr char32_t MIN_FOR_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!ok || cp < MIN_FOR_LENGTH[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(REPLACEMENT);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string encode(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
  return out;
}

std::string encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t ch : text) out += encode(ch);
  return out;
}

std::optional<char32_t> single_code_point(std::string_view utf8) {
  const auto cps = decode(utf8);
  if (cps.size() != 1) return std::nullopt;
  return cps.front();
}

std::string to_lower(std::string_view utf8) { return map_case(utf8, LOWER_TABLE); }
std::string to_upper(std::string_view utf8) { return map_case(utf8, UPPER_TABLE); }

}  // namespace quorvik::unicode

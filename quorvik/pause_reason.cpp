#include "quorvik/pause_reason.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace quorvik {
namespace {

struct CauseText {
  PauseCause cause;
  std::string_view word;
  std::string_view detail;
};

constexpr std::array<CauseText, 2> CAUSES = {{
    {PauseCause::focus, "focus", "game window not focused"},
    {PauseCause::chat, "chat", "chat mode active"},
}};

const CauseText* find(PauseCause cause) {
  const auto it = std::find_if(CAUSES.begin(), CAUSES.end(),
                               [cause](const CauseText& c) { return c.cause == cause; });
  return it == CAUSES.end() ? nullptr : &*it;
}

}  // namespace

std::string_view pause_word(std::optional<PauseCause> cause) {
  const CauseText* text = cause ? find(*cause) : nullptr;
  return text ? text->word : "none";
}

std::optional<PauseCause> pause_cause_from_word(std::string_view word) {
  const auto it = std::find_if(CAUSES.begin(), CAUSES.end(),
                               [word](const CauseText& c) { return c.word == word; });
  if (it == CAUSES.end()) return std::nullopt;
  return it->cause;
}

std::string_view pause_detail(std::optional<PauseCause> cause) {
  const CauseText* text = cause ? find(*cause) : nullptr;
  return text ? text->detail : "active";
}

std::string pause_wording(std::optional<PauseCause> cause) {
  if (!cause) return "Active";
  return "Paused (" + std::string(pause_detail(cause)) + ")";
}

}  // namespace quorvik

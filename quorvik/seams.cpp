#include "quorvik/seams.h"

#include "quorvik/logging.h"

namespace quorvik {
namespace {

auto logger() { return logging::get("quorvik.input"); }

// Distinct reasons logged at most; past them a failing gate stays quiet.
constexpr std::size_t MAX_GATE_FAILURES_TOLD = 16;

}  // namespace

void InputSynthesizer::_note_gate_failure() const {
  const std::string what = logging::current_error();
  {
    const std::lock_guard lock(_gate_lock);
    if (_gate_failures_told.size() >= MAX_GATE_FAILURES_TOLD) return;
    if (!_gate_failures_told.insert(what).second) return;
  }
  logger()->error("The check before a press failed; the press is held back: {}", what);
}

}  // namespace quorvik

#pragma once
// What a run of the engine repeats, and which binding started it.

namespace quorvik {

enum class RunMode {
  cycle,             // the main cycle, started and stopped by the toggle
  hold,              // the main cycle while the hold binding is down
  focus_hold,        // the held key or button itself, while it is down
  right_click_hold,  // right clicks, while the right-click hold is down
};

// "cycle", "hold", "focus_hold", "right_click_hold".
const char* to_string(RunMode mode);

// The loop a mode runs: the main cycle (cycle and hold) or one key.
inline bool repeats_cycle(RunMode mode) { return mode == RunMode::cycle || mode == RunMode::hold; }

}  // namespace quorvik

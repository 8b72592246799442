#pragma once
// Linux tuning of the engine's worker threads: a readable thread name (for
// top, gdb and crash reports) and a timer slack of 1 ns, which brings the
// overshoot of timed waits from about 0.1 ms down to a few microseconds.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quorvik::platform {

// The longest thread name Linux keeps, without its terminating zero.
inline constexpr std::size_t MAX_THREAD_NAME = 15;

// The name as Linux keeps it: cut to MAX_THREAD_NAME bytes.
std::string linux_thread_name(std::string_view name);

// Names the calling thread; false when the system refuses.
bool set_current_thread_name(std::string_view name);

// Sets the calling thread's timer slack in nanoseconds; false when refused.
bool set_current_timer_slack(unsigned long nanoseconds);

// Both, for a thread that waits on precise deadlines.
void tune_precise_thread(std::string_view name);

// Names the calling thread and lowers its priority below the engine's worker
// (nice + BACKGROUND_NICE), for work that must not hold a press up.
inline constexpr int BACKGROUND_NICE = 2;
void tune_background_thread(std::string_view name);

// For SpamEngineOptions::on_worker_start.
std::function<void(std::string_view)> engine_worker_hook();

}  // namespace quorvik::platform

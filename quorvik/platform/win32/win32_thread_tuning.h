#pragma once
// Tuning of the engine's worker threads on Windows.

#include <functional>
#include <string_view>

namespace quorvik::platform {

// Names the calling thread (SetThreadDescription, Windows 10 1607 and
// later; shown by debuggers and crash dumps). False where the system lacks it.
bool name_current_thread(std::string_view name);

// SpamEngineOptions::on_worker_start for Windows: names the worker and makes
// sure the process is exempt from timer-resolution throttling while hidden
// (keep_timer_resolution_when_hidden), before the worker's first wait. Pass
// it together with win32_stop_signal_factory().
std::function<void(std::string_view)> engine_worker_hook();

}  // namespace quorvik::platform

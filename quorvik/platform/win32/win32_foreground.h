#pragma once
// Handing the foreground to the instance that is already running.

namespace quorvik::platform {

// Windows lets only the foreground process (the one the user just started)
// bring another process's window to the front; without this grant the
// running instance's window would only flash in the taskbar. Called by a
// second start before it asks the first instance to show itself.
void allow_any_process_to_take_the_foreground();

}  // namespace quorvik::platform

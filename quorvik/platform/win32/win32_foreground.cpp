#include "quorvik/platform/win32/win32_foreground.h"

#include <windows.h>

#include "quorvik/logging.h"
#include "quorvik/platform/win32/win32_text.h"

namespace quorvik::platform {

void allow_any_process_to_take_the_foreground() {
  if (!AllowSetForegroundWindow(ASFW_ANY)) {
    // Not the foreground process ourselves (started from a script, say):
    // the running window then shows without taking the focus.
    logging::get("quorvik.single_instance")
        ->debug("AllowSetForegroundWindow failed: {}", last_error_text());
  }
}

}  // namespace quorvik::platform

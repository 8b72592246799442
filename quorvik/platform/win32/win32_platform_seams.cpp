#include "quorvik/platform/platform_seams.h"

#include <cstdlib>
#include <string_view>

#include "quorvik/platform/win32/win32_autostart_store.h"
#include "quorvik/platform/win32/win32_console.h"
#include "quorvik/platform/win32/win32_console_requests.h"
#include "quorvik/platform/win32/win32_elevation.h"
#include "quorvik/platform/win32/win32_foreground.h"
#include "quorvik/platform/win32/win32_input_hook.h"
#include "quorvik/platform/win32/win32_input_synthesizer.h"
#include "quorvik/platform/win32/win32_point_picker.h"
#include "quorvik/platform/win32/win32_pointer.h"
#include "quorvik/platform/win32/win32_run_environment.h"
#include "quorvik/platform/win32/win32_sound_player.h"
#include "quorvik/platform/win32/win32_stop_signal.h"
#include "quorvik/platform/win32/win32_thread_tuning.h"
#include "quorvik/platform/win32/win32_window_probe.h"

namespace quorvik::platform {

SessionFacts probe_session() {
  SessionFacts facts;
  facts.kind = SessionKind::windows;
  facts.input = InputRoute::send_input;
  facts.window = WindowRoute::foreground_window;
  facts.hotkeys = HotkeyRoute::low_level_hook;
  return facts;
}

PlatformSeams make_platform_seams() {
  PlatformSeams seams;
  seams.session = probe_session();
  seams.synthesizer = std::make_shared<SendInputSynthesizer>();
  seams.hook = std::make_shared<LowLevelInputHook>();
  seams.window_probe = std::make_shared<Win32WindowProbe>();
  seams.autostart_store = std::make_shared<RegistryAutostartStore>();
  seams.run_environment = std::make_shared<Win32RunEnvironment>();
  // High-resolution waits, worker thread names and no timer throttling while hidden.
  seams.stop_signal_factory = win32_stop_signal_factory();
  seams.on_worker_start = engine_worker_hook();
  seams.input_blocked = &foreground_is_elevated_and_we_are_not;
  // For tests only: Wine runs every process elevated, so a blocked game
  // cannot arise there; QUORVIK_TEST_INPUT_BLOCKED=1 lets the end-to-end
  // tests reach the offer to restart as administrator.
  if (const char* blocked = std::getenv("QUORVIK_TEST_INPUT_BLOCKED");
      blocked != nullptr && std::string_view(blocked) == "1") {
    seams.input_blocked = [] { return true; };
  }
  seams.start_elevated = &start_self_elevated;
  seams.sound_player = make_win32_sound_player();
  seams.pointer = std::make_shared<Win32Pointer>();
  seams.picker = std::make_shared<Win32PointPicker>();
  return seams;
}

std::unique_ptr<TerminationRequests> make_termination_requests() {
  return std::make_unique<ConsoleControlRequests>();
}

void let_running_instance_take_foreground() { allow_any_process_to_take_the_foreground(); }

// The exe has no console of its own.
void attach_output_console() { attach_parent_console(); }

}  // namespace quorvik::platform

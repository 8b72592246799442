#include "quorvik/platform/platform_seams.h"

#include <utility>

#include "quorvik/logging.h"
#include "quorvik/platform/linux/linux_run_environment.h"
#include "quorvik/platform/linux/pulse_sound_player.h"
#include "quorvik/platform/linux/session_probe.h"
#include "quorvik/platform/linux/signal_requests.h"
#include "quorvik/platform/linux/thread_tuning.h"
#include "quorvik/platform/linux/xdg_autostart_store.h"
#include "quorvik/platform/wayland/wlr_input_synthesizer.h"
#include "quorvik/platform/wayland/wlr_session.h"
#include "quorvik/platform/wayland/wlr_window_probe.h"
#include "quorvik/platform/x11/x11_backends.h"
#include "quorvik/platform/x11/x11_point_picker.h"
#include "quorvik/platform/x11/x11_pointer.h"

namespace quorvik::platform {

SessionFacts probe_session() { return linux_session_routes(probe_linux_session()); }

PlatformSeams make_platform_seams() {
  PlatformSeams seams;
  LinuxSessionProbe probe = probe_linux_session();
  SessionFacts facts = linux_session_routes(probe);
  // The hotkeys are always X11's (through XWayland on Wayland); so are the
  // keys and the window in front unless a wlroots compositor offers its own.
  // The X11 backends fail their calls where no X server answers.
  // What goes out through the compositor's devices comes back to the X11
  // hook through XWayland's keyboard and pointer: this tells it ours.
  auto compositor_ledger = std::make_shared<SentInputLedger>();
  X11Backends backends = make_x11_backends({}, compositor_ledger);
  seams.hook = std::move(backends.hook);
  if (facts.input == InputRoute::wlr_virtual_devices) {
    try {
      auto session = WlrSession::connect();
      seams.synthesizer = std::make_shared<WlrInputSynthesizer>(session, compositor_ledger);
      seams.window_probe = std::make_shared<WlrWindowProbe>(session);
    } catch (const PlatformError& e) {
      quorvik::logging::get("quorvik.platform")
          ->warn("The compositor's virtual devices are unavailable, XWayland instead: {}",
                 e.what());
      probe.wlr_globals = false;
      facts = linux_session_routes(probe);
    }
  }
  if (!seams.synthesizer) {
    seams.synthesizer = std::move(backends.synthesizer);
    seams.window_probe = std::move(backends.probe);
  }
  seams.session = facts;
  auto env = std::make_shared<LinuxRunEnvironment>();
  seams.autostart_store = std::make_shared<XdgAutostartStore>(XdgAutostartStore::default_dir(*env));
  seams.run_environment = std::move(env);
  seams.on_worker_start = engine_worker_hook();
  seams.sound_player = make_pulse_sound_player();
  seams.pointer = std::make_shared<X11Pointer>();
  seams.picker = std::make_shared<X11PointPicker>();
  return seams;
}

std::unique_ptr<TerminationRequests> make_termination_requests() {
  return std::make_unique<SignalRequests>();
}

// Any window may raise itself here.
void let_running_instance_take_foreground() {}

void attach_output_console() {}

}  // namespace quorvik::platform

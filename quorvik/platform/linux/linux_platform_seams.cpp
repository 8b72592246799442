#include "quorvik/platform/platform_seams.h"

#include <utility>

#include "quorvik/platform/linux/linux_run_environment.h"
#include "quorvik/platform/linux/pulse_sound_player.h"
#include "quorvik/platform/linux/thread_tuning.h"
#include "quorvik/platform/linux/xdg_autostart_store.h"
#include "quorvik/platform/x11/x11_backends.h"
#include "quorvik/platform/x11/x11_point_picker.h"
#include "quorvik/platform/x11/x11_pointer.h"

namespace quorvik::platform {

PlatformSeams make_platform_seams() {
  PlatformSeams seams;
  X11Backends backends = make_x11_backends();
  seams.synthesizer = std::move(backends.synthesizer);
  seams.hook = std::move(backends.hook);
  seams.window_probe = std::move(backends.probe);
  auto env = std::make_shared<LinuxRunEnvironment>();
  seams.autostart_store = std::make_shared<XdgAutostartStore>(XdgAutostartStore::default_dir(*env));
  seams.run_environment = std::move(env);
  seams.on_worker_start = engine_worker_hook();
  seams.sound_player = make_pulse_sound_player();
  seams.pointer = std::make_shared<X11Pointer>();
  seams.picker = std::make_shared<X11PointPicker>();
  return seams;
}

void attach_output_console() {}

}  // namespace quorvik::platform

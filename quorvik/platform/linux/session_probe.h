#pragma once
// Looks at the desktop session this process runs in: its environment and
// whether its X server answers.

#include "quorvik/platform/linux/session_routes.h"

namespace quorvik::platform {

LinuxSessionProbe probe_linux_session();

}  // namespace quorvik::platform

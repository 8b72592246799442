#pragma once
// The X11 backends the app needs, made together: the synthesiser and the hook
// share one ledger of sent input, so our own key presses never trigger our
// own bindings, while other programs' synthetic input still does.

#include <memory>
#include <string>

#include "quorvik/platform/x11/sent_input_ledger.h"
#include "quorvik/seams.h"

namespace quorvik::platform {

struct X11Backends {
  std::shared_ptr<SentInputLedger> ledger;
  std::unique_ptr<InputSynthesizer> synthesizer;
  std::unique_ptr<InputHook> hook;
  std::unique_ptr<WindowProbe> probe;
};

// Connections open lazily (the hook's in start), so this never fails, also
// without an X server. `display_name`: empty means $DISPLAY.
// `compositor_ledger`: see X11InputHook.
X11Backends make_x11_backends(const std::string& display_name = {},
                              std::shared_ptr<SentInputLedger> compositor_ledger = {});

}  // namespace quorvik::platform

#include "quorvik/platform/x11/x11_backends.h"

#include "quorvik/platform/x11/x11_input_hook.h"
#include "quorvik/platform/x11/x11_input_synthesizer.h"
#include "quorvik/platform/x11/x11_window_probe.h"

namespace quorvik::platform {

X11Backends make_x11_backends(const std::string& display_name,
                              std::shared_ptr<SentInputLedger> compositor_ledger) {
  X11Backends backends;
  backends.ledger = std::make_shared<SentInputLedger>();
  backends.synthesizer = std::make_unique<X11InputSynthesizer>(backends.ledger, display_name);
  backends.hook =
      std::make_unique<X11InputHook>(backends.ledger, display_name, std::move(compositor_ledger));
  backends.probe = std::make_unique<X11WindowProbe>(display_name);
  return backends;
}

}  // namespace quorvik::platform

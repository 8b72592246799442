#pragma once
// The global keyboard and mouse listener of X11: XInput2 raw key and button
// events of the root window, read on a listener thread with a connection of
// its own. Raw events reach us whichever window has the focus and are never
// held back from it.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "quorvik/platform/x11/sent_input_ledger.h"
#include "quorvik/seams.h"

namespace quorvik::platform {

class X11InputHook : public InputHook {
 public:
  // `ledger`: what our own synthesiser sent, skipped when it comes back (may be
  // null: then every event is reported). `display_name`: the X display to
  // open; empty means $DISPLAY. `compositor_ledger`: what we sent through the
  // Wayland compositor's own devices, which comes back through XWayland's
  // keyboard and pointer rather than XTest (may be null).
  explicit X11InputHook(std::shared_ptr<SentInputLedger> ledger, std::string display_name = {},
                        std::shared_ptr<SentInputLedger> compositor_ledger = {});
  ~X11InputHook() override;

  void start(InputHookCallbacks callbacks) override;
  void stop() override;

  bool running() const;

 private:
  struct Listener;

  std::shared_ptr<SentInputLedger> _ledger;
  std::string _display_name;
  std::shared_ptr<SentInputLedger> _compositor_ledger;
  mutable std::mutex _mutex;  // guards _listener (start and stop)
  std::unique_ptr<Listener> _listener;
};

}  // namespace quorvik::platform

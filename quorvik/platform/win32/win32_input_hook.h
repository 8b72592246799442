#pragma once
// Global keyboard and mouse listener on Windows: low-level hooks.

#include <memory>

#include "quorvik/seams.h"

namespace quorvik::platform {

// WH_KEYBOARD_LL and WH_MOUSE_LL, installed on a thread of their own that runs
// the message loop the hooks need.
//
// Windows calls a low-level hook procedure synchronously for every key and
// button of the desktop and silently removes a hook that keeps it waiting
// (LowLevelHooksTimeout). So the procedure does no real work: it drops our own
// events (QUORVIK_INPUT_TAG in dwExtraInfo), copies the others into a queue
// and always passes them on with CallNextHookEx. A second thread takes them
// from the queue, maps them to key identities and calls the callbacks; a slow
// callback delays only that thread. Synthetic input of other programs
// (LLKHF_INJECTED without our tag: remote desktop, macro tools) counts as the
// user's. Mouse moves and wheels are not queued at all.
class LowLevelInputHook : public InputHook {
 public:
  LowLevelInputHook();
  ~LowLevelInputHook() override;
  LowLevelInputHook(const LowLevelInputHook&) = delete;
  LowLevelInputHook& operator=(const LowLevelInputHook&) = delete;

  // Installs both hooks and starts delivering; a running hook is stopped
  // first. Throws PlatformError with the system's reason when a hook cannot
  // be installed.
  void start(InputHookCallbacks callbacks) override;
  // Unhooks and ends both threads (WM_QUIT to the hook thread). Called from
  // inside a callback it does not wait for the delivering thread, which ends
  // once the callback returns.
  void stop() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace quorvik::platform

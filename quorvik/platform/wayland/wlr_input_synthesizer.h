#pragma once
// Keys and clicks through the compositor's virtual keyboard and pointer
// (wlroots: zwp_virtual_keyboard_v1, zwlr_virtual_pointer_v1): they reach the
// focused window, native Wayland and XWayland alike. Keys are found on the
// session's keymap, so a key name means on a non-US layout what it means on
// the player's keyboard; a character that needs Shift gets it.

#include <memory>
#include <mutex>
#include <vector>

#include "quorvik/platform/x11/sent_input_ledger.h"
#include "quorvik/platform/x11/x11_keymap.h"
#include "quorvik/seams.h"

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace quorvik::platform {

class WlrSession;

class WlrInputSynthesizer : public InputSynthesizer {
 public:
  // Throws PlatformError when the session's keymap does not compile.
  // `ledger` (may be null) gets what is sent, so that the XWayland hotkeys
  // know our own keys and buttons when they come back (X keycodes and button
  // numbers).
  WlrInputSynthesizer(std::shared_ptr<WlrSession> session, std::shared_ptr<SentInputLedger> ledger);
  ~WlrInputSynthesizer() override;
  WlrInputSynthesizer(const WlrInputSynthesizer&) = delete;
  WlrInputSynthesizer& operator=(const WlrInputSynthesizer&) = delete;

  bool press(const KeyIdentity& key) override;
  bool release(const KeyIdentity& key) override;
  bool click(const MouseButton& button) override;

 private:
  // Sends the key (an XKB keycode) and the modifiers it changes.
  bool _key(int keycode, bool down);
  bool _button(const MouseButton& button, bool down);

  std::shared_ptr<WlrSession> _session;
  std::shared_ptr<SentInputLedger> _ledger;
  xkb_context* _context = nullptr;
  xkb_keymap* _xkb_keymap = nullptr;
  xkb_state* _state = nullptr;
  X11Keymap _keymap;
  int _shift_keycode = 0;
  std::mutex _mutex;
  // Keys pressed with a Shift of our own, released after them.
  std::vector<int> _shifted;
};

}  // namespace quorvik::platform

#pragma once
// Synthetic key presses and button clicks through XTest, sent to whatever
// window has the focus.
//
// One connection, opened on first use and guarded by a lock: the engine runs
// one worker at a time, but each run is a new thread, and Xlib connections
// must not be used by two threads at once. A per-thread connection would cost
// a connect per run and leave connections behind when workers end.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "quorvik/platform/x11/sent_input_ledger.h"
#include "quorvik/platform/x11/x11_keymap.h"
#include "quorvik/seams.h"

namespace quorvik::platform {

class X11InputSynthesizer : public InputSynthesizer {
 public:
  // `ledger` (may be null) learns of every event before it is sent, so the
  // hook can skip it. `display_name`: empty means $DISPLAY.
  explicit X11InputSynthesizer(std::shared_ptr<SentInputLedger> ledger,
                               std::string display_name = {});
  ~X11InputSynthesizer() override;

  bool press(const KeyIdentity& key) override;
  bool release(const KeyIdentity& key) override;
  bool click(const MouseButton& button) override;
  // The server's key state (XQueryKeymap, a round trip) for a special key:
  // any of its keys down counts (either Ctrl for "ctrl").
  bool key_is_down(const KeyIdentity& key) override;
  // Both halves with one flush to the server.
  TapResult tap(const KeyIdentity& key) override;

  // Waits until the X server has handled everything sent so far (a press of
  // set length, tests and benchmarks); false when there is no connection.
  bool sync() override;

 private:
  bool _connect();  // under _mutex
  // Whether notices may have come since the last look (under _mutex).
  bool _notices_may_wait();
  void _follow_mapping_changes();  // under _mutex
  // _queue_*: the request goes out at the next _flush(); _send_*: at once.
  void _queue_key(int keycode, bool down);    // under _mutex
  void _queue_button(int number, bool down);  // under _mutex
  bool _flush();                              // under _mutex; false when the server is gone
  bool _send_key(int keycode, bool down);     // under _mutex
  bool _press_key(const KeyIdentity& key);
  bool _release_key(const KeyIdentity& key);
  // Queue the key's events; the caller has connected and flushes.
  bool _queue_press_locked(const KeyIdentity& key);
  // The stroke that types the key now (Caps Lock considered); nullopt when
  // no key makes it. Queues the key down (with Shift around it when due).
  std::optional<KeyStroke> _stroke_for_press(const KeyIdentity& key);  // under _mutex
  bool _queue_stroke_down(const KeyStroke& stroke);                    // under _mutex
  bool _queue_release_locked(const KeyIdentity& key);

  std::shared_ptr<SentInputLedger> _ledger;
  std::string _display_name;
  std::mutex _mutex;
  _XDisplay* _display = nullptr;
  X11Keymap _keymap;
  X11KeymapChanges _keymap_changes;
  // Keys we hold down, with the stroke that pressed them, so the release
  // lifts the same key even if the mapping changed in between.
  std::map<std::string, KeyStroke> _held;
  // Characters no key of the layout makes, each lent a spare keycode. The
  // loan lasts until we are destroyed: a window may read the mapping only
  // when it handles the key event, well after we sent it.
  std::map<char32_t, int> _lent;
  std::optional<KeyStroke> _lend_keycode(char32_t character);  // under _mutex
  int _shift_keycode = 0;
  // Caps Lock, as the server's XKB state notices tell it: a letter typed
  // while it is on needs Shift turned around to come out as asked.
  bool _caps_lock = false;
  // A request with a reply went out: Xlib may hold notices that came with
  // it, so the next look reads its queue whatever a poll says.
  bool _asked_server = false;
};

// The X button number of a mouse button (1 left, 2 middle, 3 right, 8 and 9
// the side buttons).
int x11_button_number(const MouseButton& button);

}  // namespace quorvik::platform

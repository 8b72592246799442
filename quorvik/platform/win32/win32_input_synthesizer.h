#pragma once
// Synthetic input on Windows through SendInput.

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "quorvik/seams.h"

struct tagINPUT;
struct HKL__;

namespace quorvik::platform {

// Keys go out as scan codes of the foreground window's keyboard layout
// (KEYEVENTF_SCANCODE, KEYEVENTF_EXTENDEDKEY where the key has the E0
// prefix), so games that read DirectInput or raw input see them as real key
// strokes. A character is typed by the key that produces it on that layout,
// with Shift (or AltGr) held around the key-down where the layout needs it.
// Every event carries QUORVIK_INPUT_TAG in dwExtraInfo. A release sends
// exactly the key that its press sent, whatever the foreground window or
// its layout has become meanwhile, so a held key never sticks.
//
// A press (a key or button down) goes out only if the send gate allows it,
// asked after the layout lookups, right before SendInput.
//
// SendInput that inserts fewer events than asked (blocked by UIPI, desktop
// locked, ...) is a failed press: the call answers false and the downs that
// did go in are released again, so no key or button is left down.
class SendInputSynthesizer : public InputSynthesizer {
 public:
  // Hands a batch of events to the system; answers how many went in.
  using SendFn = std::function<unsigned(unsigned count, tagINPUT* inputs)>;
  // The keyboard layout to translate with.
  using LayoutFn = std::function<HKL__*()>;

  SendInputSynthesizer();  // ::SendInput and the foreground layout
  SendInputSynthesizer(SendFn send, LayoutFn layout);
  ~SendInputSynthesizer() override;
  SendInputSynthesizer(const SendInputSynthesizer&) = delete;
  SendInputSynthesizer& operator=(const SendInputSynthesizer&) = delete;

  bool press(const KeyIdentity& key) override;
  bool release(const KeyIdentity& key) override;
  bool click(const MouseButton& button) override;
  // The system's key state (GetAsyncKeyState): ctrl, shift and alt count
  // either side's key.
  bool key_is_down(const KeyIdentity& key) override;

 private:
  bool _key_event(const KeyIdentity& key, bool down);
  struct HeldKey;
  // Remembers the down event that pressed `key`, or takes it back.
  void _remember_held(const KeyIdentity& key, const tagINPUT& down);
  std::optional<HeldKey> _take_held(const KeyIdentity& key);
  // Whether a key we hold down went out as this virtual key.
  bool _holds_vk(std::uint16_t vk);

  SendFn _send;
  LayoutFn _layout;
  // Keys down now, with the event their press sent. The engine's worker
  // presses; a stop may release from another thread.
  std::mutex _held_mutex;
  std::vector<HeldKey> _held;
};

}  // namespace quorvik::platform

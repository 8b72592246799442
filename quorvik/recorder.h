#pragma once
// Turns the player's own key and button presses into key slots of the main
// cycle: each press one slot, in order, with the time from its press to the
// next press as its delay (from the input's own time stamps), the last one
// with the record's delay. A key pressed with Ctrl, Shift or Alt held becomes
// a chord ("ctrl+c"); modifiers alone, auto-repeat, our own synthetic input
// and the keys the program answers itself are left out. Escape asks for the
// recording to be thrown away.
//
// A value-like object for one thread: whoever owns it feeds it the events in
// the order they happened.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quorvik/config.h"
#include "quorvik/key_identity.h"
#include "quorvik/seams.h"

namespace quorvik {

class Recorder {
 public:
  // What became of one event.
  enum class Outcome {
    recorded,  // a new slot
    ignored,   // a release, a modifier, a repeat, our own or answered key...
    cancel,    // Escape: the recording is to be thrown away
  };

  // Where and whether a press counts, as its owner judged it.
  struct Context {
    // A target window was in front (any window, when the focus check is
    // off), and not the program's own window.
    bool counts = true;
    // A mouse press: the pointer's place as fractions of the client area of
    // the window in front; nullopt leaves the slot without a point.
    std::optional<SlotPoint> at;
  };

  // `answered`: the keys the program answers itself (toggle, holds, chat,
  // profile hotkeys); their presses are never recorded.
  explicit Recorder(std::vector<KeyIdentity> answered = {});

  Outcome feed(const InputEvent& event, const Context& context);

  // Leaves out the mouse presses stamped `time_ms` (the click on the
  // program's own button that ended the recording).
  void forget_clicks_at(std::uint32_t time_ms);

  // The slots recorded so far, delays filled in.
  std::vector<KeySlot> slots() const;
  std::size_t size() const { return _presses.size(); }

  // The slot text of a key pressed with these modifiers held ("ctrl+c",
  // "shift+F5", "MOUSE_LEFT", "1"); nullopt for a key that no slot can press.
  static std::optional<std::string> slot_text(const KeyIdentity& key,
                                              const std::vector<std::string>& modifiers);
  // Whether the key is one of the modifiers (Shift, Ctrl, Alt, AltGr, Super).
  static bool is_modifier(const KeyIdentity& key);

 private:
  struct Press {
    std::string key;
    std::uint32_t time_ms = 0;
    std::optional<SlotPoint> at;
  };

  std::vector<KeyIdentity> _answered;
  std::vector<KeyIdentity> _down;  // keys held now, to tell a repeat
  std::vector<Press> _presses;
};

}  // namespace quorvik

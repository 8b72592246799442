#pragma once
// The seams between the core and the operating system. The app owns one
// implementation of each and hands it to the component that needs it; tests
// use the fakes in tests/fakes/.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "quorvik/key_identity.h"

namespace quorvik {

// A platform call failed in a way the caller should report (hook start,
// autostart store). The message is meant for the user.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Sends synthetic input to whatever window has the focus.
// Every call returns success or failure and never throws.
class InputSynthesizer {
 public:
  // Asked right before input that presses something (a key or button down)
  // goes out; false holds it back and the call answers false. Releases
  // always go, so that nothing is left down.
  using SendGate = std::function<bool()>;

  virtual ~InputSynthesizer() = default;
  // Replaces the gate (empty: every press goes). Backends ask it as late as
  // their system allows: after everything they look up, just before the
  // press is handed over. Safe to call while another thread sends.
  void set_send_gate(SendGate gate) {
    auto shared = gate ? std::make_shared<const SendGate>(std::move(gate)) : nullptr;
    const std::lock_guard lock(_gate_lock);
    _gate = std::move(shared);
  }
  // Key down / key up of a keyboard identity; a mouse identity presses or
  // releases that button at the pointer.
  virtual bool press(const KeyIdentity& key) = 0;
  virtual bool release(const KeyIdentity& key) = 0;
  // Press and release of a mouse button at the pointer's position.
  virtual bool click(const MouseButton& button) = 0;
  // Whether a keyboard key is down right now where the input goes (held by
  // the user, or by any program), so that a key the user holds is neither
  // pressed again nor released under the user's finger. False when the key
  // is up or the backend cannot tell.
  virtual bool key_is_down(const KeyIdentity& key) {
    (void)key;
    return false;
  }

  // Returns once the input sent so far has reached the system's input
  // stream, where games see it (X11: a round trip to the server), so that a
  // press held for a set time is held that long there too. False when that
  // could not be made sure. The default suits backends whose calls deliver
  // before they return.
  virtual bool sync() { return true; }

  struct TapResult {
    bool pressed = false;
    bool released = false;
  };
  // A press followed at once by a release, as a key tap without a hold.
  // Backends that can send both in one go (one write to the display server)
  // override it; whatever they do, the result says which half succeeded, so
  // that a key pressed and not released can be released later.
  virtual TapResult tap(const KeyIdentity& key) {
    TapResult result;
    result.pressed = press(key);
    result.released = result.pressed && release(key);
    return result;
  }

 protected:
  // The gate's answer; true without a gate. A gate that throws holds the
  // press back, and the log says why (once for each distinct reason: a gate
  // that keeps failing would otherwise write a line per press).
  bool _send_allowed() const {
    std::shared_ptr<const SendGate> gate;
    {
      const std::lock_guard lock(_gate_lock);
      gate = _gate;
    }
    if (!gate) return true;
    try {
      return (*gate)();
    } catch (...) {
      _note_gate_failure();
      return false;
    }
  }

 private:
  // Logs the exception being handled, unless its text was logged before.
  void _note_gate_failure() const;

  mutable std::mutex _gate_lock;
  std::shared_ptr<const SendGate> _gate;
  mutable std::set<std::string> _gate_failures_told;  // under _gate_lock
};

// A point on the desktop in physical pixels (Windows: the virtual desktop of
// all monitors; X11: the root window).
struct ScreenPoint {
  int x = 0;
  int y = 0;

  bool operator==(const ScreenPoint&) const = default;
};

// A window's client area (its inside, without title bar and borders) on the
// desktop, in physical pixels.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const ScreenRect&) const = default;
};

// The pointer: where it is, moving it, and the client area of the window in
// front, for click points and for the stop when the player takes the mouse.
// Every call returns a result or nothing and never throws.
class PointerControl {
 public:
  virtual ~PointerControl() = default;
  // Where the pointer is now; nullopt when that cannot be told.
  virtual std::optional<ScreenPoint> position() = 0;
  // Moves the pointer there, as synthetic input of ours; returns once the
  // move reached the system's input stream. False on failure.
  virtual bool move_to(ScreenPoint point) = 0;
  // The client area of the top-level window that has the focus; nullopt
  // when none has it or it cannot be told.
  virtual std::optional<ScreenRect> focused_client_area() = 0;
};

// Where a pick landed: the point as fractions (0..1) of the client area of
// the window under it.
struct PickedPoint {
  double x = 0;
  double y = 0;
};

// Takes a point on a window from the player: the next left click anywhere
// never reaches the window under it and gives the point; Escape cancels.
class PointPicker {
 public:
  // The point, or nullopt when the pick was cancelled (Escape, cancel()) or
  // failed; called once, on the picker's own thread.
  using Done = std::function<void(std::optional<PickedPoint> point)>;
  virtual ~PointPicker() = default;
  // Starts a pick; returns at once. Throws PlatformError, with a message for
  // the user, when picking cannot start (done is then never called). A pick
  // under way is cancelled first.
  virtual void start(Done done) = 0;
  // Ends a pick under way as cancelled; does nothing when none is.
  virtual void cancel() = 0;
};

// One key or mouse button going down or up, as the hook saw it, with what a
// recording of the player's input needs to know about it.
struct InputEvent {
  KeyIdentity key;  // a keyboard key, or a mouse button (KeyIdentity::mouse)
  bool pressed = false;
  // The input's own time stamp in milliseconds (X11: the X server's time;
  // Windows: the hook's event time). It wraps around after 2^32 ms, so only
  // differences of nearby stamps mean anything.
  std::uint32_t time_ms = 0;
  // A key down that the keyboard's auto-repeat made while the key is held.
  bool repeat = false;
  // Synthetic input that this program sent itself.
  bool ours = false;
  // A mouse button's event: where the pointer was, when the backend can tell.
  std::optional<ScreenPoint> pointer;
};

// What the hook delivers, on its own thread(s).
struct InputHookCallbacks {
  std::function<void(const KeyIdentity& key)> on_key_press;
  std::function<void(const KeyIdentity& key)> on_key_release;
  std::function<void(const MouseButton& button, bool pressed)> on_button;
  // The listening ended by itself, or failed in a way the user should know;
  // the message is meant for the user. May be left empty.
  std::function<void(const std::string& message)> on_error;
  // Listening that had failed after the start works again (the hook could be
  // installed once more). May be left empty.
  std::function<void()> on_restored;
  // Every key and button event with its stamp and flags, before the press,
  // release and button callbacks hear of it; our own synthetic input is
  // marked `ours` or left out. May be left empty; backends that cannot tell
  // stamps never call it.
  std::function<void(const InputEvent& event)> on_input;
};

// Global, observe-only keyboard and mouse listener.
class InputHook {
 public:
  virtual ~InputHook() = default;
  // Starts listening; returns at once. Throws PlatformError with a message a
  // user can act on when listening is impossible (no X server, no XInput2...).
  virtual void start(InputHookCallbacks callbacks) = 0;
  // Stops listening; idempotent, never throws.
  virtual void stop() = 0;
};

// What came of asking the system to start the program again with
// administrator rights.
struct ElevatedStart {
  enum class Status {
    started,  // the new instance runs
    refused,  // the user said no to the system's prompt
    failed,   // see error
  };
  Status status = Status::failed;
  std::string error;  // when failed: for the user
};

// The foreground window, as the pause detector needs it.
struct ForegroundWindow {
  enum class Status { title, no_window, failed };
  Status status = Status::no_window;
  std::string title;  // UTF-8, when status is title (may be empty)
  std::string error;  // when status is failed
  // The window itself (Windows: its HWND), when status is title; 0 when the
  // backend cannot name it.
  std::uintptr_t id = 0;
};

class WindowProbe {
 public:
  virtual ~WindowProbe() = default;
  virtual ForegroundWindow foreground_window() = 0;  // never throws
  // Only which window is in front (ForegroundWindow::id, 0 for none), with
  // the least work the system allows: asked right before each press.
  // Nullopt when the backend cannot tell. Never throws.
  virtual std::optional<std::uintptr_t> foreground_id() { return std::nullopt; }
};

// The start-at-logon entry (Windows: HKCU Run value; Linux: XDG autostart file).
class AutostartStore {
 public:
  virtual ~AutostartStore() = default;
  // Whether this platform has a place for the entry at all.
  virtual bool available() const = 0;
  // The entry's command, or nullopt when there is none. Throws PlatformError.
  virtual std::optional<std::string> read() = 0;
  // Writes (or overwrites) the entry with the given command. Throws PlatformError.
  virtual void write(const std::string& command) = 0;
  // Removes the entry; false when there was none. Throws PlatformError.
  virtual bool remove() = 0;
};

// Facts about the running program and its user.
class RunEnvironment {
 public:
  virtual ~RunEnvironment() = default;
  // Installed program (true) or a development run from the build tree.
  virtual bool is_packaged() const = 0;
  // Full path of the running executable.
  virtual std::filesystem::path executable_path() const = 0;
  // Value of an environment variable, nullopt when unset.
  virtual std::optional<std::string> env(const std::string& name) const = 0;
  // The user's home folder.
  virtual std::filesystem::path home_dir() const = 0;
};

// A short mono sound: signed 16-bit samples at sample_rate per second.
struct PcmSound {
  int sample_rate = 48000;
  std::vector<std::int16_t> samples;
};

// Plays short sounds one after the other without blocking the caller.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Queues the sound and returns at once; never throws. Without a sound
  // device or server the sound is dropped (the backend logs that once).
  virtual void play(std::shared_ptr<const PcmSound> sound) = 0;
};

// Plays nothing: where there is no sound backend, and for tests.
class SilentSoundPlayer final : public SoundPlayer {
 public:
  void play(std::shared_ptr<const PcmSound> /*sound*/) override {}
};

// The operating system's requests to end the program: Ctrl+C, kill, the end
// of the terminal or of the desktop session (Linux: SIGINT, SIGTERM and
// SIGHUP; Windows: console control events).
class TerminationRequests {
 public:
  using Request = std::function<void(int code)>;
  virtual ~TerminationRequests() = default;
  // Installs the handlers; `request` then runs once per request, with the
  // signal number or the control event, on a thread of the backend's. Only
  // one may listen in a process at a time. Throws PlatformError.
  virtual void start(Request request) = 0;
  // Removes the handlers; once it returns, `request` runs no more. Idempotent.
  virtual void stop() = 0;
};

// One run's stop signal: a manual-reset event with precise timed waits.
class StopSignal {
 public:
  virtual ~StopSignal() = default;
  virtual void set() = 0;
  virtual bool is_set() const = 0;
  // Waits until the signal is set or the deadline passes; true when set.
  virtual bool wait_until(std::chrono::steady_clock::time_point deadline) = 0;
};

// Makes a fresh stop signal for each run of the engine.
using StopSignalFactory = std::function<std::unique_ptr<StopSignal>()>;

}  // namespace quorvik

#include "quorvik/platform/x11/x11_input_hook.h"

#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>

#include "quorvik/logging.h"
#include "quorvik/platform/x11/x11_error_trap.h"
#include "quorvik/platform/x11/x11_keymap.h"
#include "quorvik/platform/x11/x11_pointer.h"

namespace quorvik::platform {

namespace {

std::string env_or_empty(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Button numbers of the X pointer: 4 to 7 are the wheel's steps, not buttons.
std::optional<MouseButton> button_for(int number) {
  switch (number) {
    case 1:
      return MouseButton::left();
    case 2:
      return MouseButton::middle();
    case 3:
      return MouseButton::right();
    case 4:
    case 5:
    case 6:
    case 7:
      return std::nullopt;
    case 8:
      return MouseButton::x1();
    case 9:
      return MouseButton::x2();
    default:
      return MouseButton::other(number);
  }
}

// The parts of an XInput 2 raw event that the hook reads.
struct RawInput {
  int evtype = 0;
  int detail = 0;  // keycode or button number
  int sourceid = 0;
  std::uint32_t time = 0;  // the X server's time of the event, in ms
  std::uint32_t flags = 0;
};

}  // namespace

struct X11InputHook::Listener {
  Display* display = nullptr;
  int xi_opcode = 0;
  int wake_read = -1;
  int wake_write = -1;
  std::thread thread;
  InputHookCallbacks callbacks;
  std::shared_ptr<SentInputLedger> ledger;
  std::shared_ptr<SentInputLedger> compositor_ledger;
  X11Keymap keymap;
  X11KeymapChanges keymap_changes;
  std::set<int> xtest_devices;
  Atom xtest_property = None;
  // Set (on the listener's own thread) when a callback stopped the hook.
  bool delete_on_exit = false;
  // A request with a reply went out while events were handled (run()).
  bool asked_server = false;

  ~Listener() {
    if (wake_read >= 0) close(wake_read);
    if (wake_write >= 0) close(wake_write);
    if (display != nullptr) {
      close_x11_display(display);
    }
  }

  void find_xtest_devices() {
    asked_server = true;
    xtest_devices.clear();
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
    for (int i = 0; i < count; ++i) {
      const XIDeviceInfo& d = devices[i];
      if (d.use != XISlaveKeyboard && d.use != XISlavePointer) continue;
      bool is_xtest = false;
      if (xtest_property != None) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        X11ErrorTrap trap;
        if (XIGetProperty(display, d.deviceid, xtest_property, 0, 1, False, AnyPropertyType, &type,
                          &format, &items, &after, &data) == Success &&
            type != None) {
          is_xtest = true;
        }
        if (data != nullptr) XFree(data);
      }
      if (!is_xtest && d.name != nullptr && std::strstr(d.name, "XTEST") != nullptr) {
        is_xtest = true;
      }
      if (is_xtest) xtest_devices.insert(d.deviceid);
    }
    if (devices != nullptr) XIFreeDeviceInfo(devices);
  }

  // True when the event is one our own synthesiser sent.
  bool is_ours(const RawInput& raw, SentInput::Kind kind) {
    if (xtest_devices.count(raw.sourceid) != 0)
      return ledger && ledger->consume({kind, raw.detail});
    // Sent through the compositor's devices: back through XWayland's own.
    return compositor_ledger && compositor_ledger->consume({kind, raw.detail});
  }

  // Where the pointer is now, for a button's stamped event.
  std::optional<ScreenPoint> pointer_position() {
    asked_server = true;
    return x11_pointer_position(display);
  }

  // The stamped event for on_input (when it is wanted).
  void report_input(const RawInput& raw, const KeyIdentity& key, bool press, bool ours) {
    if (!callbacks.on_input) return;
    InputEvent event;
    event.key = key;
    event.pressed = press;
    event.time_ms = raw.time;
    event.repeat = (raw.flags & XIKeyRepeat) != 0;
    event.ours = ours;
    if (key.is_mouse() && press && !ours) event.pointer = pointer_position();
    callbacks.on_input(event);
  }

  void on_raw(const RawInput& raw) {
    switch (raw.evtype) {
      case XI_RawKeyPress:
      case XI_RawKeyRelease: {
        const bool press = raw.evtype == XI_RawKeyPress;
        const bool ours =
            is_ours(raw, press ? SentInput::Kind::key_press : SentInput::Kind::key_release);
        const auto key = keymap.identity(raw.detail);
        if (key) report_input(raw, *key, press, ours);
        if (ours || !key) return;
        const auto& callback = press ? callbacks.on_key_press : callbacks.on_key_release;
        if (callback) callback(*key);
        return;
      }
      case XI_RawButtonPress:
      case XI_RawButtonRelease: {
        const bool press = raw.evtype == XI_RawButtonPress;
        const bool ours =
            is_ours(raw, press ? SentInput::Kind::button_press : SentInput::Kind::button_release);
        const auto button = button_for(raw.detail);
        if (button) report_input(raw, KeyIdentity::mouse(*button), press, ours);
        if (ours || !button || !callbacks.on_button) return;
        callbacks.on_button(*button, press);
        return;
      }
      default:
        return;
    }
  }

  // One event as the server sent it, read through XCB (run()).
  void dispatch_wire(const xcb_generic_event_t& event) {
    const auto* wire = reinterpret_cast<const unsigned char*>(&event);
    if (keymap_changes.is_change_on_wire(wire)) {
      asked_server = true;
      keymap = X11Keymap::load(display);
      return;
    }
    if ((event.response_type & 0x7f) != GenericEvent) return;
    const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
    if (generic.extension != xi_opcode) return;
    guarded([&] {
      if (generic.event_type == XI_HierarchyChanged) {
        find_xtest_devices();
        return;
      }
      // An XInput 2 raw event (xXIRawEvent): the server's time at byte 12,
      // the keycode or button number at byte 16, the device that produced
      // it at byte 20, the flags (auto-repeat) at byte 24.
      RawInput raw;
      raw.evtype = generic.event_type;
      std::uint32_t detail = 0;
      std::uint16_t sourceid = 0;
      std::memcpy(&raw.time, wire + 12, sizeof raw.time);
      std::memcpy(&detail, wire + 16, sizeof detail);
      std::memcpy(&sourceid, wire + 20, sizeof sourceid);
      std::memcpy(&raw.flags, wire + 24, sizeof raw.flags);
      raw.detail = static_cast<int>(detail);
      raw.sourceid = sourceid;
      on_raw(raw);
    });
  }

  // One event that Xlib read before the XCB reading began (run()).
  void dispatch_xlib(XEvent& event) {
    if (keymap_changes.is_change(event)) {
      asked_server = true;
      keymap = X11Keymap::load(display);
      return;
    }
    if (event.type != GenericEvent || event.xcookie.extension != xi_opcode) return;
    if (!XGetEventData(display, &event.xcookie)) return;
    guarded([&] {
      if (event.xcookie.evtype == XI_HierarchyChanged) {
        find_xtest_devices();
        return;
      }
      const auto& xi = *static_cast<const XIRawEvent*>(event.xcookie.data);
      on_raw({xi.evtype, xi.detail, xi.sourceid, static_cast<std::uint32_t>(xi.time),
              static_cast<std::uint32_t>(xi.flags)});
    });
    XFreeEventData(display, &event.xcookie);
  }

  template <typename F>
  void guarded(F&& handle) {
    try {
      handle();
    } catch (const std::exception& e) {
      // Nothing here may end the listener; the event is lost, the log says why.
      quorvik::logging::get("quorvik.platform.x11")->error("A key event was lost: {}", e.what());
    } catch (...) {
      quorvik::logging::get("quorvik.platform.x11")->error("A key event was lost: unknown error");
    }
  }

  // The listening has ended by itself: the log and the user hear why.
  void report(spdlog::logger& log, const std::string& message) {
    log.error("{}", message);
    if (!callbacks.on_error) return;
    try {
      callbacks.on_error(message);
    } catch (const std::exception& e) {
      log.error("Reporting that failed too: {}", e.what());
    } catch (...) {
      log.error("Reporting that failed too");
    }
  }

  // Every key event of the desktop wakes this thread, our own synthetic ones
  // included, so a wake-up costs as few system calls as it can: the events
  // are read through XCB, one read per wake-up, and the queue is emptied
  // without asking the socket again (Xlib's own reading asks it three times).
  void run() {
    pthread_setname_np(pthread_self(), "QuorvikX11Hook");
    const auto log = quorvik::logging::get("quorvik.platform.x11");
    // What Xlib has read so far (while the listener was set up) goes first;
    // from here on XCB alone reads events. Requests with replies still go
    // through Xlib, whose error traps see their errors.
    XEventsQueued(display, QueuedAfterReading);
    while (QLength(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      dispatch_xlib(event);
    }
    XSetEventQueueOwner(display, XCBOwnsEventQueue);
    xcb_connection_t* connection = XGetXCBConnection(display);
    bool readable = false;
    for (;;) {
      // After poll() found data: one read. Before sleeping: what a request
      // with a reply (the pointer's position, the device list, the keymap)
      // read into the queue while it waited.
      xcb_generic_event_t* event =
          readable ? xcb_poll_for_event(connection) : xcb_poll_for_queued_event(connection);
      while (event != nullptr) {
        dispatch_wire(*event);
        std::free(event);
        event = xcb_poll_for_queued_event(connection);
      }
      if (xcb_connection_has_error(connection) != 0) mark_x11_display_lost(display);
      if (x11_display_lost(display)) {
        report(*log, "Global hotkeys stopped: the X server connection was lost");
        return;
      }
      if (asked_server) {
        asked_server = false;
        readable = false;
        continue;
      }
      pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {wake_read, POLLIN, 0}};
      const int ready = poll(fds, 2, -1);
      if (ready < 0 && errno != EINTR) {
        report(*log, std::string("Global hotkeys stopped: poll failed: ") + std::strerror(errno));
        return;
      }
      if (fds[1].revents != 0) return;
      readable = ready > 0 && fds[0].revents != 0;
    }
  }
};

X11InputHook::X11InputHook(std::shared_ptr<SentInputLedger> ledger, std::string display_name,
                           std::shared_ptr<SentInputLedger> compositor_ledger)
    : _ledger(std::move(ledger)),
      _display_name(std::move(display_name)),
      _compositor_ledger(std::move(compositor_ledger)) {}

X11InputHook::~X11InputHook() { stop(); }

bool X11InputHook::running() const {
  const std::lock_guard lock(_mutex);
  return _listener != nullptr;
}

void X11InputHook::start(InputHookCallbacks callbacks) {
  const std::lock_guard lock(_mutex);
  if (_listener) return;

  const std::string wayland = env_or_empty("WAYLAND_DISPLAY");
  const std::string name = _display_name.empty() ? env_or_empty("DISPLAY") : _display_name;
  if (name.empty()) {
    if (!wayland.empty()) {
      throw PlatformError(
          "Global hotkeys need X11: this Wayland session offers no XWayland display (DISPLAY is "
          "not set). Log in to an \"X11\"/\"Xorg\" session, or enable XWayland, to use hotkeys.");
    }
    throw PlatformError(
        "Global hotkeys need an X11 desktop, but DISPLAY is not set. Start Quorvik from within "
        "your graphical session.");
  }

  auto listener = std::make_unique<Listener>();
  listener->display = XOpenDisplay(name.c_str());
  if (listener->display == nullptr) {
    throw PlatformError(
        "Global hotkeys need the X server, but it cannot be reached at DISPLAY=" + name +
        ". Check that the session is running and that this user may connect to "
        "it (XAUTHORITY).");
  }
  register_x11_display(listener->display);
  Display* display = listener->display;

  int event_base = 0;
  int error_base = 0;
  if (!XQueryExtension(display, "XInputExtension", &listener->xi_opcode, &event_base,
                       &error_base)) {
    throw PlatformError("Global hotkeys need the XInput extension, which the X server at " + name +
                        " does not offer.");
  }
  // Announce 2.2: a client of XInput 2.0 gets no raw events while another
  // client holds a grab, and every button press starts one (the implicit
  // grab of the window under the pointer), so the release would be lost.
  int major = 2;
  int minor = 2;
  if (XIQueryVersion(display, &major, &minor) != Success || major < 2) {
    throw PlatformError("Global hotkeys need XInput 2.0 or newer; the X server at " + name +
                        " offers only XInput " + std::to_string(major) + "." +
                        std::to_string(minor) + ".");
  }

  unsigned char raw_mask[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(raw_mask, XI_RawKeyPress);
  XISetMask(raw_mask, XI_RawKeyRelease);
  XISetMask(raw_mask, XI_RawButtonPress);
  XISetMask(raw_mask, XI_RawButtonRelease);
  unsigned char hierarchy_mask[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(hierarchy_mask, XI_HierarchyChanged);
  XIEventMask masks[2] = {
      {XIAllMasterDevices, sizeof raw_mask, raw_mask},
      {XIAllDevices, sizeof hierarchy_mask, hierarchy_mask},
  };
  {
    X11ErrorTrap trap;
    XISelectEvents(display, DefaultRootWindow(display), masks, 2);
    XSync(display, False);
    if (trap.failed()) {
      throw PlatformError("The X server at " + name +
                          " refused to report global key events: " + trap.message());
    }
  }
  if (!wayland.empty()) {
    quorvik::logging::get("quorvik.platform.x11")
        ->warn("Running under XWayland: keys pressed in Wayland windows are not seen");
  }

  listener->xtest_property = XInternAtom(display, "XTEST Device", True);
  listener->find_xtest_devices();
  listener->keymap_changes.watch(display);
  listener->keymap = X11Keymap::load(display);
  // Nothing sent so far stays outstanding: Xlib would otherwise ask the
  // socket for its reply at every look for events.
  XSync(display, False);
  listener->ledger = _ledger;
  listener->compositor_ledger = _compositor_ledger;
  listener->callbacks = std::move(callbacks);

  int fds[2] = {-1, -1};
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw PlatformError(std::string("Global hotkeys could not start: ") + std::strerror(errno));
  }
  listener->wake_read = fds[0];
  listener->wake_write = fds[1];
  Listener* raw_listener = listener.get();
  listener->thread = std::thread([raw_listener] {
    raw_listener->run();
    if (raw_listener->delete_on_exit) delete raw_listener;
  });
  _listener = std::move(listener);
}

void X11InputHook::stop() {
  std::unique_ptr<Listener> listener;
  {
    const std::lock_guard lock(_mutex);
    listener = std::move(_listener);
  }
  if (!listener) return;
  const char wake = 'q';
  [[maybe_unused]] const auto written = write(listener->wake_write, &wake, 1);
  if (listener->thread.get_id() == std::this_thread::get_id()) {
    // Stopped from one of its own callbacks: the thread ends when the
    // callback returns and then frees the listener (its connection must
    // outlive the callback).
    listener->thread.detach();
    listener->delete_on_exit = true;
    (void)listener.release();
    return;
  }
  if (listener->thread.joinable()) listener->thread.join();
}

}  // namespace quorvik::platform

#include "quorvik/hotkey_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "fakes/fake_input_hook.h"
#include "log_capture.h"

namespace quorvik {
namespace {

using fakes::FakeInputHook;
using Log = std::vector<std::string>;

CapturedKey named(const std::string& name) {
  auto key = CapturedKey::from_name(name);
  if (!key) throw std::invalid_argument("unknown key name " + name);
  return *key;
}

// The record that the manager follows now, as the window holds it.
SpamConfig record_of(const HotkeyManager& manager) {
  SpamConfig record;
  for (const BindingTraits& traits : BINDING_TRAITS) {
    const auto key = manager.key(traits.binding);
    traits.set_key_name(record, key ? key->name : "");
    if (traits.enabled) record.*traits.enabled = manager.enabled(traits.binding);
  }
  return record;
}

// One binding changed as the window changes it: in the record, which the
// manager then applies.
void set_key(HotkeyManager& manager, Binding binding, const std::optional<CapturedKey>& key) {
  SpamConfig record = record_of(manager);
  find_binding_traits(binding)->set_key_name(record, key ? key->name : "");
  manager.apply(record);
}

void set_enabled(HotkeyManager& manager, Binding binding, bool enabled) {
  SpamConfig record = record_of(manager);
  record.*find_binding_traits(binding)->enabled = enabled;
  manager.apply(record);
}

// Registrations that listen for one kind of event of one binding.
template <typename F>
Subscription on_kind(HotkeyManager& manager, HotkeyEvent::Kind kind, Binding binding, F callback) {
  return manager.on_event([kind, binding, callback](const HotkeyEvent& event) {
    if (event.kind == kind && event.binding == binding) callback();
  });
}
template <typename F>
Subscription on_press(HotkeyManager& manager, Binding binding, F callback) {
  return on_kind(manager, HotkeyEvent::Kind::press, binding, std::move(callback));
}
template <typename F>
Subscription on_captured(HotkeyManager& manager, F callback) {
  return manager.on_event([callback](const HotkeyEvent& event) {
    if (event.kind == HotkeyEvent::Kind::captured) callback(event.key);
  });
}

// The log line of one event: "toggle", "hold+", "focus+ E", "rclick-",
// "chat", "chat cancel", "captured F6", "profile Boss".
std::string line_of(const HotkeyEvent& e) {
  using Kind = HotkeyEvent::Kind;
  if (e.kind == Kind::captured) return "captured " + e.key.name;
  if (e.kind == Kind::cancel) return std::string(binding_word(e.binding)) + " cancel";
  if (e.binding == Binding::profile) return "profile " + e.profile;
  const std::string sign = e.kind == Kind::hold_start ? "+" : e.kind == Kind::hold_end ? "-" : "";
  switch (e.binding) {
    case Binding::focus_hold:
      return "focus" + sign + (e.kind == Kind::hold_start ? " " + e.key.name : "");
    case Binding::right_click_hold:
      return "rclick" + sign;
    default:
      return std::string(binding_word(e.binding)) + sign;
  }
}

// Every event of the manager writes one line into a log, from whichever
// thread the event came.
class Recorder {
 public:
  explicit Recorder(HotkeyManager& manager)
      : _subscription(manager.on_event([this](const HotkeyEvent& e) { _add(line_of(e)); })) {}
  Log log() const {
    const std::lock_guard lock(_mutex);
    return _log;
  }

 private:
  void _add(std::string line) {
    const std::lock_guard lock(_mutex);
    _log.push_back(std::move(line));
  }
  mutable std::mutex _mutex;
  Log _log;
  Subscription _subscription;
};

class HotkeyManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { _manager.start(); }

  // One injected event, by stored key name: "F6", "A", "MOUSE_4", ...
  void _press(const std::string& name) { _inject(name, true); }
  void _release(const std::string& name) { _inject(name, false); }
  void _inject(const std::string& name, bool down) {
    const CapturedKey key = named(name);
    bool delivered = false;
    if (key.key.is_mouse()) {
      delivered = _hook->button(key.key.button(), down);
    } else {
      delivered = down ? _hook->press(key.key) : _hook->release(key.key);
    }
    ASSERT_TRUE(delivered) << "the hook is not running";
  }

  std::shared_ptr<FakeInputHook> _hook = std::make_shared<FakeInputHook>();
  HotkeyManager _manager{_hook};
  Recorder _recorder{_manager};
};

TEST_F(HotkeyManagerTest, NewManagerHasOnlyTheF6Toggle) {
  HotkeyManager fresh(std::make_shared<FakeInputHook>());
  EXPECT_EQ(fresh.key(Binding::toggle), named("F6"));
  EXPECT_EQ(fresh.key_name(Binding::toggle), "F6");
  EXPECT_EQ(fresh.key(Binding::hold), std::nullopt);
  EXPECT_EQ(fresh.key_name(Binding::hold), "None");
  EXPECT_EQ(fresh.key_name(Binding::focus_hold), "None");
  EXPECT_EQ(fresh.key_name(Binding::right_click_hold), "None");
  EXPECT_FALSE(fresh.enabled(Binding::hold) || fresh.enabled(Binding::focus_hold) ||
               fresh.enabled(Binding::right_click_hold));
  EXPECT_FALSE(fresh.active(Binding::hold) || fresh.active(Binding::focus_hold) ||
               fresh.active(Binding::right_click_hold));
  EXPECT_FALSE(fresh.is_capturing());
  EXPECT_EQ(fresh.capture_target(), Binding::toggle);
  EXPECT_FALSE(fresh.is_listening());
  EXPECT_THROW(HotkeyManager(nullptr), std::invalid_argument);
}

Binding binding_named(const std::string& word) {
  for (const BindingTraits& traits : BINDING_TRAITS) {
    if (traits.word == word) return traits.binding;
  }
  throw std::invalid_argument("no binding " + word);
}

// One step of a scenario: an event ("+X" press, "-X" release, by key name)
// or the start of a capture ("capture:<target>").
struct DispatchCase {
  const char* what;
  std::function<void(HotkeyManager&)> bind;
  std::vector<std::string> steps;
  Log expected;
};

TEST_F(HotkeyManagerTest, DispatchTable) {
  const auto hold = [](const std::string& name) {
    return [name](HotkeyManager& m) {
      set_key(m, Binding::hold, named(name));
      set_enabled(m, Binding::hold, true);
    };
  };
  const auto focus_hold = [](const std::string& name) {
    return [name](HotkeyManager& m) {
      set_key(m, Binding::focus_hold, named(name));
      set_enabled(m, Binding::focus_hold, true);
    };
  };
  const auto rclick_hold = [](const std::string& name) {
    return [name](HotkeyManager& m) {
      set_key(m, Binding::right_click_hold, named(name));
      set_enabled(m, Binding::right_click_hold, true);
    };
  };
  const auto nothing = [](HotkeyManager&) {};
  const auto chat = [](HotkeyManager& m) { set_enabled(m, Binding::chat, true); };

  const std::vector<DispatchCase> cases = {
      {"toggle fires on every press, never on release",
       nothing,
       {"+F6", "-F6", "+F6", "+F6"},
       {"toggle", "toggle", "toggle"}},
      {"other keys do nothing", nothing, {"+F7", "-F7", "+MOUSE_LEFT", "-MOUSE_LEFT"}, {}},
      {"hold: press starts, repeats are ignored, release ends",
       hold("H"),
       {"+H", "+H", "-H", "-H"},
       {"hold+", "hold-"}},
      {"focus hold start gets the binding, not a key named from the event",
       focus_hold("ESCAPE"),
       {"+ESC", "-ESC"},
       {"focus+ ESCAPE", "focus-"}},
      {"right-click hold", rclick_hold("Q"), {"+Q", "-Q"}, {"rclick+", "rclick-"}},
      {"a disabled hold binding does nothing",
       [](HotkeyManager& m) { set_key(m, Binding::hold, named("H")); },
       {"+H", "-H"},
       {}},
      {"a release never seen pressed sends nothing", hold("H"), {"-H"}, {}},
      {"mouse hold binding", hold("MOUSE_4"), {"+MOUSE_4", "-MOUSE_4"}, {"hold+", "hold-"}},
      {"mouse toggle fires on the press only",
       [](HotkeyManager& m) { set_key(m, Binding::toggle, named("MOUSE_5")); },
       {"+MOUSE_5", "-MOUSE_5"},
       {"toggle"}},
      {"a binding to Enter answers keypad Enter too",
       [](HotkeyManager& m) { set_key(m, Binding::toggle, named("ENTER")); },
       {"+NUMPAD_ENTER", "-NUMPAD_ENTER", "+ENTER"},
       {"toggle", "toggle"}},
      {"a keypad binding answers its own key only",
       [](HotkeyManager& m) { set_key(m, Binding::toggle, named("NUMPAD_ENTER")); },
       {"+ENTER", "+1", "+NUMPAD_ENTER"},
       {"toggle"}},
      {"a keyboard binding never answers a button",
       [](HotkeyManager& m) { set_key(m, Binding::toggle, named("LEFT")); },
       {"+MOUSE_LEFT", "-MOUSE_LEFT", "+LEFT"},
       {"toggle"}},
      {"a mouse binding never answers a key",
       [](HotkeyManager& m) {
         set_key(m, Binding::toggle, named("MOUSE_4"));
         set_key(m, Binding::hold, named("MOUSE_RIGHT"));
         set_enabled(m, Binding::hold, true);
       },
       {"+4", "+RIGHT", "-RIGHT", "+F6"},
       {}},
      {"toggle and hold on one key: hold start, a toggle per repeat, hold end",
       [](HotkeyManager& m) {
         set_key(m, Binding::toggle, named("H"));
         set_key(m, Binding::hold, named("H"));
         set_enabled(m, Binding::hold, true);
       },
       {"+H", "+H", "+H", "-H"},
       {"hold+", "toggle", "toggle", "hold-"}},
      {"toggle and hold on one button: no toggle, no repeat",
       [](HotkeyManager& m) {
         set_key(m, Binding::toggle, named("MOUSE_MIDDLE"));
         set_key(m, Binding::hold, named("MOUSE_MIDDLE"));
         set_enabled(m, Binding::hold, true);
       },
       {"+MOUSE_MIDDLE", "-MOUSE_MIDDLE"},
       {"hold+", "hold-"}},
      {"two holds on one key: right-click hold first, then the next; release ends the highest",
       [](HotkeyManager& m) {
         set_key(m, Binding::right_click_hold, named("H"));
         set_enabled(m, Binding::right_click_hold, true);
         set_key(m, Binding::focus_hold, named("H"));
         set_enabled(m, Binding::focus_hold, true);
         set_key(m, Binding::hold, named("H"));
         set_enabled(m, Binding::hold, true);
       },
       {"+H", "+H", "+H", "-H", "-H", "-H"},
       {"rclick+", "focus+ H", "hold+", "rclick-", "focus-", "hold-"}},
      {"capture takes the toggle key's press and toggles nothing",
       nothing,
       {"capture:toggle", "+F6", "-F6", "+F6"},
       {"captured F6", "toggle"}},
      {"capture takes a press that would start a hold",
       hold("H"),
       {"capture:focus_hold", "+H", "-H"},
       {"captured H"}},
      {"capture takes a mouse press; its release is a plain release",
       rclick_hold("MOUSE_RIGHT"),
       {"+MOUSE_RIGHT", "capture:hold", "+MOUSE_LEFT", "-MOUSE_LEFT", "-MOUSE_RIGHT"},
       {"rclick+", "captured MOUSE_LEFT", "rclick-"}},
      {"chat is off until enabled", nothing, {"+ENTER", "-ENTER"}, {}},
      {"chat fires on every press of Enter, never on release",
       chat,
       {"+ENTER", "+ENTER", "-ENTER", "+F6"},
       {"chat", "chat", "toggle"}},
      {"chat and toggle on one key: the toggle answers",
       [](HotkeyManager& m) {
         set_enabled(m, Binding::chat, true);
         set_key(m, Binding::chat, named("F6"));
       },
       {"+F6"},
       {"toggle"}},
      {"Escape cancels chat only while chat is enabled, on the press",
       chat,
       {"+ESC", "-ESC", "disable:chat", "+ESC"},
       {"chat cancel"}},
      {"Escape as the chat key is a chat press, not a cancel",
       [](HotkeyManager& m) {
         set_enabled(m, Binding::chat, true);
         set_key(m, Binding::chat, named("ESCAPE"));
       },
       {"+ESC"},
       {"chat"}},
      {"a profile hotkey on Escape wins over the cancel",
       [](HotkeyManager& m) {
         set_enabled(m, Binding::chat, true);
         m.set_profile_hotkeys({{named("ESCAPE"), "Boss"}});
       },
       {"+ESC"},
       {"profile Boss"}},
      {"capture of the chat key",
       chat,
       {"capture:chat", "+T", "+ENTER", "+T"},
       {"captured T", "chat"}},
      {"a release during capture mode acts as usual",
       hold("H"),
       {"+H", "capture:toggle", "-H", "+F6"},
       {"hold+", "hold-", "captured F6"}},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto hook = std::make_shared<FakeInputHook>();
    HotkeyManager manager(hook);
    Recorder recorder(manager);
    c.bind(manager);
    manager.start();
    for (const auto& step : c.steps) {
      if (step.rfind("capture:", 0) == 0) {
        manager.start_capture(binding_named(step.substr(8)));
        continue;
      }
      if (step.rfind("disable:", 0) == 0) {
        set_enabled(manager, binding_named(step.substr(8)), false);
        continue;
      }
      const CapturedKey key = named(step.substr(1));
      const bool down = step[0] == '+';
      if (key.key.is_mouse()) {
        hook->button(key.key.button(), down);
      } else if (down) {
        hook->press(key.key);
      } else {
        hook->release(key.key);
      }
    }
    EXPECT_EQ(recorder.log(), c.expected);
  }
}

TEST_F(HotkeyManagerTest, LowerHoldStaysActiveUntilTheHigherOneLetsGo) {
  set_key(_manager, Binding::right_click_hold, named("H"));
  set_enabled(_manager, Binding::right_click_hold, true);
  set_key(_manager, Binding::hold, named("H"));
  set_enabled(_manager, Binding::hold, true);
  _press("H");
  _press("H");  // auto-repeat starts the lower binding too
  _release("H");
  EXPECT_FALSE(_manager.active(Binding::right_click_hold));
  EXPECT_TRUE(_manager.active(Binding::hold)) << "the release ended only the highest active one";
  _press("H");  // starts the right-click hold again
  _release("H");
  EXPECT_TRUE(_manager.active(Binding::hold));
  set_enabled(_manager, Binding::right_click_hold, false);
  _release("H");
  EXPECT_FALSE(_manager.active(Binding::hold));
  EXPECT_EQ(_recorder.log(), (Log{"rclick+", "hold+", "rclick-", "rclick+", "rclick-", "hold-"}));
}

TEST_F(HotkeyManagerTest, DisablingAnActiveHoldKeepsItActiveUntilEnabledAndReleased) {
  set_key(_manager, Binding::toggle, named("H"));
  set_key(_manager, Binding::hold, named("H"));
  set_enabled(_manager, Binding::hold, true);
  _press("H");
  set_enabled(_manager, Binding::hold, false);
  EXPECT_TRUE(_manager.active(Binding::hold)) << "a setter sends no end event";
  _release("H");
  EXPECT_TRUE(_manager.active(Binding::hold)) << "a disabled binding ignores its release";
  set_enabled(_manager, Binding::hold, true);
  _press("H");  // still active: falls through to the toggle
  _release("H");
  EXPECT_FALSE(_manager.active(Binding::hold));
  EXPECT_EQ(_recorder.log(), (Log{"hold+", "toggle", "hold-"}));

  // Moving the key does not clear the flag either.
  _press("H");
  set_key(_manager, Binding::hold, named("J"));
  EXPECT_TRUE(_manager.active(Binding::hold));
  EXPECT_EQ(_manager.key_name(Binding::hold), "J");
}

// The record is the bindings' one source: what it names and resolves, the
// manager takes; what it leaves out or misnames, the manager keeps.
TEST_F(HotkeyManagerTest, ApplyTakesTheRecordsKeysThatResolveAndEveryFlag) {
  SpamConfig record;
  record.toggle_key_name = "F9";
  record.hold_key_name = "F7";
  record.hold_key_enabled = true;
  record.chat_key_name = "T";
  record.chat_key_enabled = true;
  _manager.apply(record);
  EXPECT_EQ(_manager.key_name(Binding::toggle), "F9");
  EXPECT_EQ(_manager.key_name(Binding::hold), "F7");
  EXPECT_TRUE(_manager.enabled(Binding::hold));
  EXPECT_EQ(_manager.key_name(Binding::chat), "T");

  testing::LogCapture log("quorvik.hotkey_manager");
  SpamConfig bare;
  bare.toggle_key_name = "BOGUS";
  bare.hold_key_name = std::nullopt;
  bare.chat_key_name = "";
  _manager.apply(bare);
  _manager.apply(bare);
  EXPECT_EQ(_manager.key_name(Binding::toggle), "F9");
  EXPECT_EQ(_manager.key_name(Binding::hold), "F7");
  EXPECT_FALSE(_manager.enabled(Binding::hold)) << "the flag is the record's";
  EXPECT_EQ(_manager.key_name(Binding::chat), "T");
  EXPECT_TRUE(_manager.enabled(Binding::toggle)) << "the toggle has no flag: always on";
  EXPECT_EQ(log.lines(),
            (Log{"warning The toggle key \"BOGUS\" names no key; the binding keeps its key"}))
      << "told once while it lasts";
}

TEST_F(HotkeyManagerTest, CaptureReportsTheKeyAndChangesNoBinding) {
  for (const BindingTraits& traits : BINDING_TRAITS) {
    SCOPED_TRACE(traits.word);
    auto hook = std::make_shared<FakeInputHook>();
    HotkeyManager manager(hook);
    manager.start();
    std::optional<HotkeyEvent> seen;
    const std::optional<CapturedKey> before = manager.key(traits.binding);
    std::optional<CapturedKey> held_when_told;
    auto kept1 = manager.on_event([&](const HotkeyEvent& event) {
      seen = event;
      held_when_told = manager.key(traits.binding);  // the receiver decides where it goes
      EXPECT_FALSE(manager.is_capturing());
    });
    manager.start_capture(traits.binding);
    EXPECT_TRUE(manager.is_capturing());
    hook->button(MouseButton::x1(), true);
    EXPECT_EQ(seen,
              (HotkeyEvent{HotkeyEvent::Kind::captured, traits.binding, named("MOUSE_4"), {}}));
    EXPECT_EQ(held_when_told, before);
    EXPECT_EQ(manager.key(traits.binding), before);
    EXPECT_EQ(manager.capture_target(), traits.binding) << "the target outlives the capture";
    EXPECT_FALSE(manager.is_capturing());
  }
}

TEST_F(HotkeyManagerTest, CaptureNamesKeysAndCanBeRetargetedOrCancelled) {
  _manager.start_capture(Binding::hold);
  _manager.start_capture(Binding::focus_hold);  // replaces the target
  ASSERT_TRUE(_hook->press(KeyIdentity::character(U'a')));
  EXPECT_EQ(_manager.capture_target(), Binding::focus_hold);
  EXPECT_EQ(_manager.key(Binding::focus_hold), std::nullopt);
  EXPECT_EQ(_manager.key(Binding::hold), std::nullopt);

  _manager.start_capture(Binding::hold);
  _manager.cancel_capture();
  EXPECT_FALSE(_manager.is_capturing());
  EXPECT_EQ(_manager.capture_target(), Binding::hold);
  _press("F6");
  EXPECT_EQ(_manager.key(Binding::hold), std::nullopt);
  EXPECT_EQ(_recorder.log(), (Log{"captured A", "toggle"}));
}

TEST_F(HotkeyManagerTest, EventsWithoutAKeyAreIgnored) {
  _manager.start_capture(Binding::toggle);
  _manager.feed(KeyIdentity{}, true);
  _manager.feed(KeyIdentity{}, false);
  EXPECT_TRUE(_manager.is_capturing());
  EXPECT_TRUE(_recorder.log().empty());
}

TEST_F(HotkeyManagerTest, CallbacksRunInOrderPastOneThatThrows) {
  testing::LogCapture log("quorvik.hotkey_manager");
  std::vector<int> order;
  auto kept2 = on_press(_manager, Binding::toggle, [&] { order.push_back(1); });
  auto kept3 = on_press(_manager, Binding::toggle, [] { throw std::runtime_error("boom"); });
  auto kept4 = on_press(_manager, Binding::toggle, [] { throw 42; });
  auto kept5 = on_press(_manager, Binding::toggle, [&] { order.push_back(2); });
  auto kept6 = on_captured(_manager, [](const CapturedKey&) { throw std::runtime_error("boom"); });
  _press("F6");
  EXPECT_EQ(order, (std::vector<int>{1, 2}));

  _manager.start_capture(Binding::hold);
  _press("H");
  EXPECT_FALSE(_manager.is_capturing()) << "the capture ended before the callbacks ran";
  EXPECT_EQ(_recorder.log(), (Log{"toggle", "captured H"}));
  EXPECT_TRUE(log.lines().empty()) << "a callback's failure is skipped without a log line";
}

// What the user must know reaches the error callbacks (the window) and the
// log; a listener that fails to stop is logged and forgotten all the same.
TEST_F(HotkeyManagerTest, ListeningFailuresAreLoggedAndReported) {
  testing::LogCapture log("quorvik.hotkey_manager");
  Log errors;
  auto kept7 = _manager.on_error([&](const std::string& message) { errors.push_back(message); });
  auto kept8 =
      _manager.on_error([](const std::string&) { throw std::runtime_error("window gone"); });
  auto kept9 =
      _manager.on_error([&](const std::string& message) { errors.push_back("2nd " + message); });

  ASSERT_TRUE(_hook->error("Global hotkeys stopped: the X server connection was lost"));
  EXPECT_EQ(errors, (Log{"Global hotkeys stopped: the X server connection was lost",
                         "2nd Global hotkeys stopped: the X server connection was lost"}));

  _hook->fail_next_stop("listener thread is stuck");
  _manager.stop();  // does not throw
  EXPECT_FALSE(_manager.is_listening());
  _manager.start();  // fresh listeners
  EXPECT_TRUE(_manager.is_listening());
  _press("F6");
  EXPECT_EQ(_recorder.log(), (Log{"toggle"}));
  EXPECT_EQ(log.lines(),
            (Log{"error Global hotkeys stopped: the X server connection was lost",
                 "warning Stopping the global listeners failed: listener thread is stuck"}));
}

TEST_F(HotkeyManagerTest, RemovingCallbacksByTheirRegistration) {
  int toggles = 0;
  int captures = 0;
  const auto count_toggle = [&] { ++toggles; };
  auto first = on_press(_manager, Binding::toggle, count_toggle);
  auto second = on_press(_manager, Binding::toggle, count_toggle);
  auto capture = on_captured(_manager, [&](const CapturedKey&) { ++captures; });
  _press("F6");
  EXPECT_EQ(toggles, 2);

  first.reset();
  first.reset();  // a second reset does nothing
  _press("F6");
  EXPECT_EQ(toggles, 3) << "the second registration of the same function still runs";
  second.reset();

  { const Subscription gone = std::move(capture); }
  _manager.start_capture(Binding::toggle);
  _press("F7");
  EXPECT_EQ(captures, 0);
  EXPECT_FALSE(_manager.is_capturing()) << "the capture ended all the same";
}

TEST_F(HotkeyManagerTest, CallbacksMayCallAnyOperationOfTheManager) {
  auto kept10 = on_press(_manager, Binding::toggle, [this] {
    // Rebind, read back, register and start a capture from inside a callback.
    set_key(_manager, Binding::toggle, named("F8"));
    EXPECT_EQ(_manager.key_name(Binding::toggle), "F8");
    set_key(_manager, Binding::hold, named("H"));
    set_enabled(_manager, Binding::hold, !_manager.enabled(Binding::hold));
    auto inner = on_press(_manager, Binding::toggle, [] {});
    inner.reset();
    _manager.start_capture(Binding::right_click_hold);
  });
  auto kept11 = on_captured(_manager, [this](const CapturedKey& key) {
    // The receiver keeps the key, as the window does.
    set_key(_manager, Binding::right_click_hold, key);
    set_enabled(_manager, Binding::right_click_hold, true);
  });
  auto kept12 = on_kind(_manager, HotkeyEvent::Kind::hold_start, Binding::right_click_hold,
                        [this] { _manager.cancel_capture(); });

  _press("F6");
  _press("MOUSE_RIGHT");
  _release("MOUSE_RIGHT");
  _press("MOUSE_RIGHT");
  EXPECT_EQ(_manager.key_name(Binding::toggle), "F8");
  EXPECT_TRUE(_manager.active(Binding::right_click_hold));
  EXPECT_EQ(_recorder.log(), (Log{"toggle", "captured MOUSE_RIGHT", "rclick+"}));
}

TEST_F(HotkeyManagerTest, StartAndStopAreIdempotent) {
  auto hook = std::make_shared<FakeInputHook>();
  {
    HotkeyManager manager(hook);
    int toggles = 0;
    auto kept13 = on_press(manager, Binding::toggle, [&] { ++toggles; });
    manager.stop();
    EXPECT_EQ(hook->stop_calls(), 0) << "stop before start does nothing";

    manager.start();
    manager.start();
    EXPECT_EQ(hook->start_calls(), 1);
    EXPECT_TRUE(manager.is_listening());
    hook->press(KeyIdentity::special("f6"));

    manager.stop();
    manager.stop();
    EXPECT_EQ(hook->stop_calls(), 1);
    EXPECT_FALSE(manager.is_listening());
    EXPECT_FALSE(hook->press(KeyIdentity::special("f6"))) << "nothing flows after stop";

    set_key(manager, Binding::hold, named("H"));
    set_enabled(manager, Binding::hold, true);
    manager.start();  // fresh listeners; bindings survive
    EXPECT_EQ(hook->start_calls(), 2);
    hook->press(KeyIdentity::special("f6"));
    hook->press(KeyIdentity::character(U'h'));
    manager.stop();
    manager.start();
    EXPECT_TRUE(manager.active(Binding::hold)) << "only a release clears an active flag";
    EXPECT_EQ(toggles, 2);
  }
  EXPECT_EQ(hook->stop_calls(), 3) << "destroying a listening manager stops its hook";
  EXPECT_FALSE(hook->running());
}

TEST_F(HotkeyManagerTest, FailedStartReachesTheCallerAndLeavesTheManagerStopped) {
  auto hook = std::make_shared<FakeInputHook>();
  HotkeyManager manager(hook);
  int toggles = 0;
  auto kept14 = on_press(manager, Binding::toggle, [&] { ++toggles; });
  hook->fail_next_start("Cannot watch the keyboard: no X display");
  try {
    manager.start();
    FAIL() << "start did not report the failure";
  } catch (const PlatformError& e) {
    EXPECT_STREQ(e.what(), "Cannot watch the keyboard: no X display");
  }
  EXPECT_FALSE(manager.is_listening());
  EXPECT_FALSE(hook->running());
  EXPECT_FALSE(hook->press(KeyIdentity::special("f6")));

  manager.start();  // a later start tries again
  EXPECT_TRUE(manager.is_listening());
  EXPECT_EQ(hook->start_calls(), 2);
  hook->press(KeyIdentity::special("f6"));
  EXPECT_EQ(toggles, 1);
}

// The keyboard and mouse listeners deliver events on their own threads while
// the UI thread reads and changes bindings. Every hold that starts must end,
// and nothing may race (this suite also runs under ThreadSanitizer).
TEST_F(HotkeyManagerTest, ListenerThreadsAndUiThreadTogether) {
  constexpr int rounds = 300;
  std::atomic<int> hold_starts{0}, hold_ends{0}, rclick_starts{0}, rclick_ends{0}, toggles{0};
  auto kept15 =
      on_kind(_manager, HotkeyEvent::Kind::hold_start, Binding::hold, [&] { ++hold_starts; });
  auto kept16 = on_kind(_manager, HotkeyEvent::Kind::hold_end, Binding::hold, [&] { ++hold_ends; });
  auto kept17 = on_kind(_manager, HotkeyEvent::Kind::hold_start, Binding::right_click_hold,
                        [&] { ++rclick_starts; });
  auto kept18 = on_kind(_manager, HotkeyEvent::Kind::hold_end, Binding::right_click_hold, [&] {
    ++rclick_ends;
    (void)_manager.key_name(Binding::toggle);  // re-entry from a listener thread
  });
  auto kept19 = on_press(_manager, Binding::toggle, [&] { ++toggles; });
  set_key(_manager, Binding::hold, named("H"));
  set_enabled(_manager, Binding::hold, true);
  set_key(_manager, Binding::right_click_hold, named("MOUSE_RIGHT"));
  set_enabled(_manager, Binding::right_click_hold, true);

  std::atomic<int> finished{0};
  std::thread keyboard([&] {
    for (int i = 0; i < rounds; ++i) {
      _hook->tap(KeyIdentity::character(U'h'));
      _hook->tap(KeyIdentity::special(i % 2 ? "f6" : "f7"));
    }
    ++finished;
  });
  std::thread mouse([&] {
    for (int i = 0; i < rounds; ++i) _hook->click(MouseButton::right());
    ++finished;
  });

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int i = 0; finished < 2 && std::chrono::steady_clock::now() < deadline; ++i) {
    set_key(_manager, Binding::toggle, named(i % 2 ? "F6" : "F7"));
    set_key(_manager, Binding::focus_hold, named("E"));
    set_enabled(_manager, Binding::focus_hold, i % 2 == 0);
    set_key(_manager, Binding::right_click_hold, named("MOUSE_RIGHT"));
    (void)_manager.key_name(Binding::hold);
    (void)_manager.active(Binding::hold);
    (void)_manager.active(Binding::right_click_hold);
    auto inner = on_press(_manager, Binding::toggle, [] {});
    inner.reset();
  }
  keyboard.join();
  mouse.join();

  EXPECT_EQ(hold_starts.load(), rounds);
  EXPECT_EQ(hold_ends.load(), rounds);
  EXPECT_EQ(rclick_starts.load(), rounds);
  EXPECT_EQ(rclick_ends.load(), rounds);
  EXPECT_LE(toggles.load(), rounds);
  EXPECT_FALSE(_manager.active(Binding::hold));
  EXPECT_FALSE(_manager.active(Binding::right_click_hold));
}

TEST_F(HotkeyManagerTest, AProfileHotkeyReportsItsProfileAndNothingElse) {
  set_key(_manager, Binding::hold, named("F7"));
  set_enabled(_manager, Binding::hold, true);
  _manager.set_profile_hotkeys({{named("F8"), "Boss"}, {named("MOUSE_5"), "Clicks"}});
  ASSERT_EQ(_manager.profile_hotkeys().size(), 2u);

  _press("F8");
  _press("F8");  // a repeated press asks again, as the toggle does
  _release("F8");
  _press("MOUSE_5");
  _release("MOUSE_5");
  _press("F6");
  _release("F6");
  EXPECT_EQ(_recorder.log(), (Log{"profile Boss", "profile Boss", "profile Clicks", "toggle"}));
  EXPECT_FALSE(_manager.active(Binding::hold));

  // A key in both sets stays what it was (the caller keeps the sets apart):
  // the hold and the toggle come first.
  _manager.set_profile_hotkeys({{named("F6"), "Clash"}, {named("F7"), "Clash"}});
  _press("F6");
  _press("F7");
  _release("F7");
  EXPECT_EQ(_recorder.log(), (Log{"profile Boss", "profile Boss", "profile Clicks", "toggle",
                                  "toggle", "hold+", "hold-"}));

  _manager.set_profile_hotkeys({});
  _press("F8");
  EXPECT_EQ(_recorder.log().size(), 7u);
}

TEST_F(HotkeyManagerTest, ProfileCaptureReportsTheKeyAndStoresNothing) {
  _manager.set_profile_hotkeys({{named("F8"), "Boss"}});
  _manager.start_capture(Binding::profile);
  _press("F8");  // the capture takes it: no profile is asked for
  EXPECT_FALSE(_manager.is_capturing());
  EXPECT_EQ(_manager.capture_target(), Binding::profile);
  _manager.start_capture(Binding::profile);
  _press("MOUSE_4");
  EXPECT_EQ(_recorder.log(), (Log{"captured F8", "captured MOUSE_4"}));
  // No binding took either key.
  EXPECT_EQ(_manager.key(Binding::toggle), named("F6"));
  EXPECT_EQ(_manager.key(Binding::hold), std::nullopt);
  EXPECT_EQ(_manager.key(Binding::focus_hold), std::nullopt);
  EXPECT_EQ(_manager.key(Binding::right_click_hold), std::nullopt);
  ASSERT_EQ(_manager.profile_hotkeys().size(), 1u);
  EXPECT_EQ(_manager.profile_hotkeys()[0].key, named("F8"));
}

TEST_F(HotkeyManagerTest, AHoldEndsOnTheReleaseOfTheKeyThatStartedIt) {
  // A profile chosen while a hold key is down may move the binding to
  // another key; the release of the key held must still end the hold.
  set_key(_manager, Binding::hold, named("F7"));
  set_enabled(_manager, Binding::hold, true);
  set_key(_manager, Binding::focus_hold, named("MOUSE_4"));
  set_enabled(_manager, Binding::focus_hold, true);
  _press("F7");
  _press("MOUSE_4");
  set_key(_manager, Binding::hold, named("F9"));
  set_key(_manager, Binding::focus_hold, named("MOUSE_5"));
  _release("F9");  // not the key that is down
  _release("F7");
  _release("MOUSE_4");
  EXPECT_EQ(_recorder.log(), (Log{"hold+", "focus+ MOUSE_4", "hold-", "focus-"}));
  EXPECT_FALSE(_manager.active(Binding::hold));
  EXPECT_FALSE(_manager.active(Binding::focus_hold));
  // From now on the new keys are the bindings.
  _press("F9");
  _release("F9");
  EXPECT_EQ(_recorder.log().back(), "hold-");
}

}  // namespace
}  // namespace quorvik

namespace quorvik {
namespace {

// What a recording of the player's input reads: every stamped event of the
// hook, also those a binding answers, and the keys the program answers now.
TEST(HotkeyManagerInputTest, StampedEventsPassThroughAndAnsweredKeysFollowTheBindings) {
  auto hook = std::make_shared<fakes::FakeInputHook>();
  HotkeyManager manager(hook);
  manager.start();
  std::vector<InputEvent> seen;
  Subscription input = manager.on_input([&](const InputEvent& event) { seen.push_back(event); });
  InputEvent toggle;
  toggle.key = KeyIdentity::special("f6");
  toggle.pressed = true;
  toggle.time_ms = 1234;
  ASSERT_TRUE(hook->input(toggle));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].key, toggle.key);
  EXPECT_EQ(seen[0].time_ms, 1234u);

  EXPECT_EQ(manager.answered_keys(), std::vector<KeyIdentity>{KeyIdentity::special("f6")});
  SpamConfig record;
  record.hold_key_name = "F8";
  record.hold_key_enabled = true;
  record.chat_key_enabled = false;  // Enter is then the player's own key
  manager.apply(record);
  manager.set_profile_hotkeys({{named("F9"), "Raid"}});
  EXPECT_EQ(manager.answered_keys(),
            (std::vector<KeyIdentity>{KeyIdentity::special("f6"), KeyIdentity::special("f8"),
                                      KeyIdentity::special("f9")}));
  input.reset();
  ASSERT_TRUE(hook->input(toggle));
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
}  // namespace quorvik

// Capturing a binding with real key and mouse events sent into the window:
// the key or button that ends a capture becomes that one binding and reaches
// no widget (no text typed, no button pressed, no box flipped, no focus moved),
// with the global hook running and with the hook unavailable (the window's own
// input then ends the capture). Only one capture runs at a time.

#include <QApplication>
#include <QtTest>

#include "controller_fixture.h"
#include "quorvik/app/main_window.h"
#include "quorvik/hotkey_manager.h"

using namespace quorvik;
using namespace quorvik::testing;

namespace {
constexpr int WAIT_MS = 10000;  // ms; generous, for loaded machines and sanitizers

// One capture field of the window: the button that starts it, the label that
// shows the binding, and the record field behind it.
struct CaptureField {
  const char* card;
  const char* button;
  const char* label;
  const char* field;
};

const CaptureField FIELDS[] = {
    {"hotkeyCard", "captureButton", "keyLabel", "toggle_key_name"},
    {"holdKeyCard", "captureButton", "keyLabel", "hold_key_name"},
    {"focusHoldKeyCard", "captureButton", "keyLabel", "focus_hold_key_name"},
    {"actionsCard", "rightClickHoldSetButton", "rightClickHoldKeyLabel",
     "right_click_hold_key_name"},
};

// One input the user gives to end a capture: a Qt key (or a mouse button
// clicked on a widget of the window), what the global hook sees of it, and
// the binding's name.
struct Input {
  const char* name;
  Qt::Key key;               // Qt::Key_unknown for the mouse
  const char* mouse_target;  // the widget clicked, for the mouse
  KeyIdentity hook_key;
  const char* binding;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;  // the key's, as Qt reports it
};

const Input INPUTS[] = {
    {"letter", Qt::Key_Q, nullptr, KeyIdentity::character(U'q'), "Q"},
    {"space", Qt::Key_Space, nullptr, KeyIdentity::special("space"), "SPACE"},
    {"return", Qt::Key_Return, nullptr, KeyIdentity::special("enter"), "ENTER"},
    {"tab", Qt::Key_Tab, nullptr, KeyIdentity::special("tab"), "TAB"},
    // The keypad by its own names, not the digit it types nor, with Num Lock
    // off, the navigation key it stands for.
    {"keypad digit", Qt::Key_1, nullptr, KeyIdentity::special("numpad_1"), "NUMPAD_1",
     Qt::KeypadModifier},
    {"keypad without num lock", Qt::Key_End, nullptr, KeyIdentity::special("numpad_1"), "NUMPAD_1",
     Qt::KeypadModifier},
    {"keypad enter", Qt::Key_Enter, nullptr, KeyIdentity::special("numpad_enter"), "NUMPAD_ENTER",
     Qt::KeypadModifier},
    {"left button", Qt::Key_unknown, "spacebarCheck", KeyIdentity::mouse(MouseButton::left()),
     "MOUSE_LEFT"},
    {"left button on start", Qt::Key_unknown, "toggleButton",
     KeyIdentity::mouse(MouseButton::left()), "MOUSE_LEFT"},
};

// A record with a value in every field a card shows, none of them the default.
SpamConfig busy_config() {
  return SpamConfig{
      .key_slots = {{"a", std::nullopt}, {"b", 40}},
      .spam_spacebar = false,
      .spam_left_click = true,
      .spam_right_click = false,
      .toggle_key_name = "F8",
      .hold_key_name = "F9",
      .hold_key_enabled = true,
      .focus_hold_key_name = "F10",
      .focus_hold_enabled = false,
      .right_click_hold_key_name = "F11",
      .right_click_hold_enabled = true,
      .target_windows = {"Diablo IV", "Path of Exile"},
      .pause_on_focus_loss = false,
      .humanize_timing = true,
  };
}

void show_and_activate(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Presses (or releases) the input as the user does: a key goes to the widget
// that has the keyboard focus, a button to the widget under the pointer.
void qt_press(const ControllerHarness& h, const Input& input) {
  if (input.key == Qt::Key_unknown) {
    QTest::mousePress(h.find<QWidget>(input.mouse_target), Qt::LeftButton);
  } else {
    QTest::keyPress(static_cast<QWidget*>(nullptr), input.key, input.modifiers);
  }
}
void qt_release(const ControllerHarness& h, const Input& input) {
  if (input.key == Qt::Key_unknown) {
    QTest::mouseRelease(h.find<QWidget>(input.mouse_target), Qt::LeftButton);
  } else {
    QTest::keyRelease(static_cast<QWidget*>(nullptr), input.key, input.modifiers);
  }
}
void hook_press(ControllerHarness& h, const Input& input) {
  on_listener_thread([&] {
    if (input.hook_key.is_mouse()) {
      h.hook->button(input.hook_key.button(), true);
    } else {
      h.hook->press(input.hook_key);
    }
  });
}
void hook_release(ControllerHarness& h, const Input& input) {
  on_listener_thread([&] {
    if (input.hook_key.is_mouse()) {
      h.hook->button(input.hook_key.button(), false);
    } else {
      h.hook->release(input.hook_key);
    }
  });
}

// How the key reaches the program.
enum class Route {
  hook_first,    // the global hook sees the press before the window does
  window_first,  // the window sees the press before the global hook does
  window_only,   // the global hook could not start: only the window sees it
};

}  // namespace

class CaptureInputTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void capture_takes_the_input_and_nothing_else_changes_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("route");
    const std::pair<Route, const char*> routes[] = {{Route::hook_first, "hook first"},
                                                    {Route::window_first, "window first"},
                                                    {Route::window_only, "no hook"}};
    for (int f = 0; f < int(std::size(FIELDS)); ++f) {
      for (int i = 0; i < int(std::size(INPUTS)); ++i) {
        for (const auto& [route, route_name] : routes) {
          QTest::addRow("%s, %s, %s", FIELDS[f].card, INPUTS[i].name, route_name)
              << f << i << int(route);
        }
      }
    }
  }
  void capture_takes_the_input_and_nothing_else_changes() {
    QFETCH(int, field);
    QFETCH(int, input);
    QFETCH(int, route);
    const CaptureField& f = FIELDS[field];
    const Input& in = INPUTS[input];
    const auto how = static_cast<Route>(route);

    ControllerHarness h;
    h.write_settings_with(busy_config());
    if (how == Route::window_only) h.hook->fail_next_start("Cannot open display \":0\"");
    app::QuorvikApp& w = h.start();
    show_and_activate(w.window());

    // What the window holds before the capture, taken as a start would.
    w.window().commit_edits();
    Json expected = w.config_manager().config().to_dict();
    expected[f.field] = in.binding;

    auto* capture = h.in_card<QPushButton>(f.card, f.button);
    auto* label = h.in_card<QLabel>(f.card, f.label);
    QVERIFY(capture && label);
    QTest::mouseClick(capture, Qt::LeftButton);
    QVERIFY(!capture->isEnabled());

    switch (how) {
      case Route::hook_first:
        hook_press(h, in);
        qt_press(h, in);
        break;
      case Route::window_first:
        qt_press(h, in);
        hook_press(h, in);
        break;
      case Route::window_only:
        qt_press(h, in);
        break;
    }
    QTRY_COMPARE_WITH_TIMEOUT(text_of(label), QString::fromLatin1(in.binding), WAIT_MS);
    if (how != Route::window_only) hook_release(h, in);
    qt_release(h, in);
    QTest::qWait(50);  // let anything the input set off run

    QVERIFY(capture->isEnabled());
    QVERIFY(!w.hotkey_manager().is_capturing());
    QVERIFY2(!w.spam_engine().is_running(), "the input pressed the start button");
    // The binding changed, nothing else did.
    w.window().commit_edits();
    QCOMPARE(QString::fromStdString(w.config_manager().config().to_dict().dump()),
             QString::fromStdString(expected.dump()));
    // The focus is back on the capture button, not moved on by the input.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(capture));
  }

  void a_second_capture_ends_the_first() {
    ControllerHarness h;
    h.write_settings_with(busy_config());
    app::QuorvikApp& w = h.start();
    show_and_activate(w.window());
    auto* hold_button = h.in_card<QPushButton>("holdKeyCard", "captureButton");
    auto* hold_label = h.in_card<QLabel>("holdKeyCard", "keyLabel");
    auto* focus_button = h.in_card<QPushButton>("focusHoldKeyCard", "captureButton");
    auto* focus_label = h.in_card<QLabel>("focusHoldKeyCard", "keyLabel");

    QTest::mouseClick(hold_button, Qt::LeftButton);
    QCOMPARE(hold_label->text(), QString("Press key/btn..."));
    // A pointer press would itself be the captured input; the other button
    // is pressed the way a screen reader's "press" action does it.
    focus_button->click();
    // The first capture is over: its card shows its binding again.
    QCOMPARE(hold_label->text(), QString("F9"));
    QVERIFY(hold_button->isEnabled());
    QCOMPARE(focus_label->text(), QString("Press key/btn..."));

    on_listener_thread([&] { h.hook->tap(KeyIdentity::special("f2")); });
    QTRY_COMPARE_WITH_TIMEOUT(focus_label->text(), QString("F2"), WAIT_MS);
    QCOMPARE(hold_label->text(), QString("F9"));
    QCOMPARE(w.hotkey_manager().key_name(Binding::hold), std::string("F9"));
    QCOMPARE(w.hotkey_manager().key_name(Binding::focus_hold), std::string("F2"));
    QCOMPARE(w.config_manager().config().hold_key_name, std::optional<std::string>("F9"));
    QCOMPARE(w.config_manager().config().focus_hold_key_name, std::optional<std::string>("F2"));
  }
};

QTEST_MAIN(CaptureInputTest)
#include "capture_input_test.moc"

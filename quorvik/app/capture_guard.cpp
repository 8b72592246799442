#include "quorvik/app/capture_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "quorvik/unicode.h"

namespace quorvik::app {
namespace {

struct SpecialKey {
  Qt::Key qt;
  const char* name;
};

// Qt keys and the hook's names for them (quorvik/key_identity.cpp).
constexpr SpecialKey SPECIAL_KEYS[] = {
    {Qt::Key_Space, "space"},
    {Qt::Key_Tab, "tab"},
    {Qt::Key_Backtab, "tab"},
    {Qt::Key_Return, "enter"},
    {Qt::Key_Enter, "numpad_enter"},
    {Qt::Key_Shift, "shift"},
    {Qt::Key_Control, "ctrl"},
    {Qt::Key_Alt, "alt"},
    {Qt::Key_Meta, "super"},
    {Qt::Key_AltGr, "alt_gr"},
    {Qt::Key_Escape, "esc"},
    {Qt::Key_Backspace, "backspace"},
    {Qt::Key_Delete, "delete"},
    {Qt::Key_Insert, "insert"},
    {Qt::Key_Home, "home"},
    {Qt::Key_End, "end"},
    {Qt::Key_PageUp, "page_up"},
    {Qt::Key_PageDown, "page_down"},
    {Qt::Key_Up, "up"},
    {Qt::Key_Down, "down"},
    {Qt::Key_Left, "left"},
    {Qt::Key_Right, "right"},
    {Qt::Key_CapsLock, "caps_lock"},
    {Qt::Key_NumLock, "num_lock"},
    {Qt::Key_ScrollLock, "scroll_lock"},
    {Qt::Key_Pause, "pause"},
    {Qt::Key_Print, "print_screen"},
};

// Keys of the keypad (Qt marks them with the keypad modifier): the digits
// and operators, and with Num Lock off the navigation keys the digits stand
// for (keypad Enter has a Qt key of its own). All by the keypad's names, so that a keypad key is
// never taken for the digit or the navigation key of the main block.
constexpr SpecialKey KEYPAD_KEYS[] = {
    {Qt::Key_0, "numpad_0"},
    {Qt::Key_1, "numpad_1"},
    {Qt::Key_2, "numpad_2"},
    {Qt::Key_3, "numpad_3"},
    {Qt::Key_4, "numpad_4"},
    {Qt::Key_5, "numpad_5"},
    {Qt::Key_6, "numpad_6"},
    {Qt::Key_7, "numpad_7"},
    {Qt::Key_8, "numpad_8"},
    {Qt::Key_9, "numpad_9"},
    {Qt::Key_Insert, "numpad_0"},
    {Qt::Key_End, "numpad_1"},
    {Qt::Key_Down, "numpad_2"},
    {Qt::Key_PageDown, "numpad_3"},
    {Qt::Key_Left, "numpad_4"},
    {Qt::Key_Clear, "numpad_5"},
    {Qt::Key_Right, "numpad_6"},
    {Qt::Key_Home, "numpad_7"},
    {Qt::Key_Up, "numpad_8"},
    {Qt::Key_PageUp, "numpad_9"},
    {Qt::Key_Period, "numpad_decimal"},
    {Qt::Key_Comma, "numpad_decimal"},
    {Qt::Key_Delete, "numpad_decimal"},
    {Qt::Key_Slash, "numpad_divide"},
    {Qt::Key_Asterisk, "numpad_multiply"},
    {Qt::Key_Minus, "numpad_subtract"},
    {Qt::Key_Plus, "numpad_add"},
};

}  // namespace

CaptureGuard::CaptureGuard(QWidget* window, QObject* parent) : QObject(parent), _window(window) {
  _drain_timer.setSingleShot(true);
  connect(&_drain_timer, &QTimer::timeout, this, [this] { _stop(); });
}

CaptureGuard::~CaptureGuard() {
  if (_installed) qApp->removeEventFilter(this);
}

void CaptureGuard::begin(QWidget* field, bool window_input) {
  _drain_timer.stop();
  _field = field;
  _window_input = window_input;
  _state = State::capturing;
  if (!_installed) {
    qApp->installEventFilter(this);
    _installed = true;
  }
}

void CaptureGuard::finish() {
  if (_state != State::capturing) return;
  _state = State::draining;
  // From now on a stray press gives the focus back to where the capture left it.
  QWidget* focus = QApplication::focusWidget();
  _field = focus && _in_window(focus) ? focus : nullptr;
  _drain_timer.start(DRAIN_MS);
}

void CaptureGuard::_stop() {
  _drain_timer.stop();
  _state = State::idle;
  _field = nullptr;
  if (_installed) {
    qApp->removeEventFilter(this);
    _installed = false;
  }
}

bool CaptureGuard::_in_window(QObject* watched) const {
  if (!_window || !watched->isWidgetType()) return false;
  return static_cast<QWidget*>(watched)->window() == _window;
}

bool CaptureGuard::eventFilter(QObject* watched, QEvent* event) {
  if (_state == State::idle) return false;
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      if (!_in_window(watched)) return false;
      event->accept();  // no shortcut fires either
      return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      if (!_in_window(watched)) return false;
      // A press moves the focus before any filter sees it: give it back.
      if (_field && QApplication::focusWidget() != _field) _field->setFocus(Qt::OtherFocusReason);
      if (_state == State::capturing && _window_input) {
        if (event->type() == QEvent::KeyPress) {
          const auto& key_event = static_cast<const QKeyEvent&>(*event);
          if (!key_event.isAutoRepeat()) {
            if (const auto key = key_of(key_event)) Q_EMIT window_press(*key);
          }
        } else if (event->type() == QEvent::MouseButtonPress) {
          const auto& mouse = static_cast<const QMouseEvent&>(*event);
          Q_EMIT window_press(KeyIdentity::mouse(button_of(mouse.button())));
        }
      }
      return true;
    }
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease: {
      if (!_in_window(watched)) return false;
      const bool autorepeat = event->type() == QEvent::KeyRelease &&
                              static_cast<const QKeyEvent*>(event)->isAutoRepeat();
      if (_state == State::draining && !autorepeat) _stop();
      return true;
    }
    default:
      return false;
  }
}

std::optional<KeyIdentity> CaptureGuard::key_of(const QKeyEvent& event) {
  const int key = event.key();
  if (event.modifiers().testFlag(Qt::KeypadModifier)) {
    for (const SpecialKey& keypad : KEYPAD_KEYS) {
      if (keypad.qt == key) return KeyIdentity::special(keypad.name);
    }
  }
  for (const SpecialKey& special : SPECIAL_KEYS) {
    if (special.qt == key) return KeyIdentity::special(special.name);
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
    return KeyIdentity::special("f" + std::to_string(key - Qt::Key_F1 + 1));
  }
  // Letters by their lower case, whatever Shift or Caps Lock say; digits and
  // other characters by the text the key typed.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    return KeyIdentity::character(static_cast<char32_t>(U'a' + (key - Qt::Key_A)));
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    return KeyIdentity::character(static_cast<char32_t>(U'0' + (key - Qt::Key_0)));
  }
  const std::string text = unicode::to_lower(event.text().toStdString());
  if (const auto identity = KeyIdentity::from_text(text);
      identity && identity->character() >= 0x20) {
    return identity;
  }
  return std::nullopt;
}

MouseButton CaptureGuard::button_of(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::left();
    case Qt::RightButton:
      return MouseButton::right();
    case Qt::MiddleButton:
      return MouseButton::middle();
    case Qt::BackButton:
      return MouseButton::x1();
    case Qt::ForwardButton:
      return MouseButton::x2();
    default:
      return MouseButton::other(static_cast<int>(button));
  }
}

}  // namespace quorvik::app

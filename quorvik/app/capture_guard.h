#pragma once
// Keeps the input that ends a key capture away from the window's widgets.
//
// While a capture runs, every key and mouse button event aimed at a widget of
// the window is swallowed: no text is typed, no button pressed, no box
// flipped, no focus moved (a click that moved the focus gives it back to the
// capturing field). With window input on (the global hook is not listening)
// the first key or button press is reported instead, so that capture also
// works from the window itself.
//
// The global hook and the window see the same press in either order, so the
// guard stays on a moment after the capture ended: until the next release
// reaches the window, or DRAIN_MS at most.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "quorvik/key_identity.h"

class QKeyEvent;
class QWidget;

namespace quorvik::app {

class CaptureGuard : public QObject {
  Q_OBJECT

 public:
  // Guards the widgets of `window`.
  explicit CaptureGuard(QWidget* window, QObject* parent = nullptr);
  ~CaptureGuard() override;

  // A capture started in `field` (which holds the focus while it runs). With
  // window_input, presses in the window end it (window_press()).
  void begin(QWidget* field, bool window_input);
  // The capture ended; the guard drains the input that ended it.
  void finish();
  bool is_active() const { return _state != State::idle; }

  static constexpr int DRAIN_MS = 500;

  // The key of a Qt key event as the global hook names it; nullopt for a
  // key without a name (a bare modifier state, Qt::Key_unknown).
  static std::optional<KeyIdentity> key_of(const QKeyEvent& event);
  static MouseButton button_of(Qt::MouseButton button);

 Q_SIGNALS:
  // A key or button pressed in the window while a capture with window input
  // runs.
  void window_press(const quorvik::KeyIdentity& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class State { idle, capturing, draining };
  void _stop();
  bool _in_window(QObject* watched) const;

  QPointer<QWidget> _window;
  QPointer<QWidget> _field;
  State _state = State::idle;
  bool _window_input = false;
  bool _installed = false;
  QTimer _drain_timer;
};

}  // namespace quorvik::app

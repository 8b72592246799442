#pragma once
// Delivers the operating system's requests to end the program (Ctrl+C, kill,
// the end of the terminal or desktop session) to the UI thread as a Qt signal,
// so that they run the same orderly shutdown as the window's close button.
// Linux: SIGINT, SIGTERM and SIGHUP through a self-pipe (platform/linux).
// Windows: console control events.

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace quorvik::platform {
class SignalPipe;
}

namespace quorvik::app {

class SignalWatcher : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; only one SignalWatcher may exist at a time.
  // Throws quorvik::PlatformError when the handlers cannot be installed.
  explicit SignalWatcher(QObject* parent = nullptr);
  ~SignalWatcher() override;

 Q_SIGNALS:
  // Emitted on the UI thread, once per request (the signal number on POSIX,
  // the control event on Windows).
  void termination_requested(int code);

 private:
  void _drain();
#ifndef _WIN32
  std::unique_ptr<platform::SignalPipe> _pipe;
  QSocketNotifier* _notifier = nullptr;
#endif
};

}  // namespace quorvik::app

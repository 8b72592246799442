#pragma once
// Delivers the operating system's requests to end the program (Ctrl+C, kill,
// the end of the terminal or desktop session) to the UI thread as a Qt signal,
// so that they run the same orderly shutdown as the window's close button.
// Linux: SIGINT, SIGTERM and SIGHUP; Windows: console control events (the
// platform's TerminationRequests).

#include <QObject>
#include <memory>

#include "quorvik/seams.h"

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
  std::unique_ptr<TerminationRequests> _requests;
};

}  // namespace quorvik::app

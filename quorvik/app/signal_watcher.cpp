#include "quorvik/app/signal_watcher.h"

#include <QMetaObject>
#include <QSocketNotifier>
#include <atomic>

#include "quorvik/platform.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "quorvik/platform/linux/signal_pipe.h"
#endif

namespace quorvik::app {

#ifdef _WIN32
namespace {
std::atomic<SignalWatcher*> g_watcher{nullptr};

BOOL WINAPI on_console_control(DWORD event) {
  SignalWatcher* watcher = g_watcher.load();
  if (!watcher) return FALSE;
  QMetaObject::invokeMethod(
      watcher, [watcher, event] { Q_EMIT watcher->termination_requested(static_cast<int>(event)); },
      Qt::QueuedConnection);
  return TRUE;
}
}  // namespace

SignalWatcher::SignalWatcher(QObject* parent) : QObject(parent) {
  SignalWatcher* expected = nullptr;
  if (!g_watcher.compare_exchange_strong(expected, this)) {
    throw PlatformError("SignalWatcher: another one is installed");
  }
  if (!SetConsoleCtrlHandler(on_console_control, TRUE)) {
    g_watcher.store(nullptr);
    throw PlatformError("SetConsoleCtrlHandler failed");
  }
}

SignalWatcher::~SignalWatcher() {
  SetConsoleCtrlHandler(on_console_control, FALSE);
  g_watcher.store(nullptr);
}

void SignalWatcher::_drain() {}

#else

SignalWatcher::SignalWatcher(QObject* parent)
    : QObject(parent),
      _pipe(std::make_unique<platform::SignalPipe>(platform::SignalPipe::TERMINATION_SIGNALS)) {
  _notifier = new QSocketNotifier(_pipe->read_fd(), QSocketNotifier::Read, this);
  connect(_notifier, &QSocketNotifier::activated, this, &SignalWatcher::_drain);
}

SignalWatcher::~SignalWatcher() {
  delete _notifier;  // before the pipe's descriptor closes
  _notifier = nullptr;
}

void SignalWatcher::_drain() {
  while (const int signo = _pipe->take_signal()) Q_EMIT termination_requested(signo);
}

#endif

}  // namespace quorvik::app

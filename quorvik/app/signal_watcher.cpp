#include "quorvik/app/signal_watcher.h"

#include <QMetaObject>
#include <QPointer>

#include "quorvik/platform/platform_seams.h"

namespace quorvik::app {

SignalWatcher::SignalWatcher(QObject* parent)
    : QObject(parent), _requests(platform::make_termination_requests()) {
  // The backend calls from a thread of its own; the signal is emitted on ours.
  _requests->start([watcher = QPointer<SignalWatcher>(this)](int code) {
    QMetaObject::invokeMethod(
        watcher,
        [watcher, code] {
          if (watcher) Q_EMIT watcher->termination_requested(code);
        },
        Qt::QueuedConnection);
  });
}

SignalWatcher::~SignalWatcher() { _requests->stop(); }

}  // namespace quorvik::app

#pragma once
// The one way this window hands work to the UI thread (from a listener, the
// engine's worker, or from inside a menu's handler to run after it).

#include <QMetaObject>
#include <QObject>
#include <utility>

#include "quorvik/logging.h"

namespace quorvik::app {

// Runs `work` now; an exception from it is logged as "<what> failed: ..."
// and goes no further (not through Qt's event loop, not out of a shutdown).
template <typename F>
void run_guarded(const char* what, F&& work) {
  try {
    work();
  } catch (...) {
    logging::get("quorvik.app")->error("{} failed: {}", what, logging::current_error());
  }
}

// Runs `work` on `context`'s thread once the events queued there before it
// have run, guarded as run_guarded. Dropped when `context` is gone by then.
template <typename F>
void post_to(QObject* context, const char* what, F&& work) {
  QMetaObject::invokeMethod(
      context, [what, work = std::forward<F>(work)]() mutable { run_guarded(what, work); },
      Qt::QueuedConnection);
}

}  // namespace quorvik::app

#include "quorvik/app/cards/entry_commit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace quorvik::app {

void EntryCommitWatcher::watch(QLineEdit* entry, std::function<void()> on_commit) {
  new EntryCommitWatcher(entry, std::move(on_commit));
}

EntryCommitWatcher::EntryCommitWatcher(QLineEdit* entry, std::function<void()> on_commit)
    : QObject(entry), _on_commit(std::move(on_commit)) {
  entry->installEventFilter(this);
  connect(entry, &QLineEdit::returnPressed, this, [this] {
    if (_on_commit) _on_commit();
  });
}

bool EntryCommitWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && _on_commit) {
    // Copy first: the callback may rebuild the card and delete this entry.
    auto callback = _on_commit;
    callback();
  }
  (void)watched;
  return false;  // the entry still handles the event
}

}  // namespace quorvik::app

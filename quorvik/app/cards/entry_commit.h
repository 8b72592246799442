#pragma once
// Calls back when a one-line entry's edit is committed: the Return key, and
// the entry losing the keyboard focus. Both count, so Return followed by
// leaving the entry reports twice.

#include <QObject>
#include <functional>

class QLineEdit;

namespace quorvik::app {

class EntryCommitWatcher : public QObject {
  Q_OBJECT

 public:
  // The watcher becomes a child of the entry and lives as long as it does.
  static void watch(QLineEdit* entry, std::function<void()> on_commit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  EntryCommitWatcher(QLineEdit* entry, std::function<void()> on_commit);
  std::function<void()> _on_commit;
};

}  // namespace quorvik::app

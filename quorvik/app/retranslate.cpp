#include "quorvik/app/retranslate.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <utility>

namespace quorvik::app {
namespace {

class LanguageWatcher : public QObject {
 public:
  LanguageWatcher(QObject* owner, QObject* watched, std::function<void()> apply)
      : QObject(owner), _apply(std::move(apply)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) _apply();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> _apply;
};

}  // namespace

void when_language_changes(QObject* owner, std::function<void()> apply) {
  apply();
  QObject* watched = owner;
  if (!owner->isWidgetType()) watched = QCoreApplication::instance();
  if (watched) new LanguageWatcher(owner, watched, std::move(apply));
}

}  // namespace quorvik::app

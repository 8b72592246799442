#include "quorvik/app/tab_order.h"

#include <QList>
#include <QWidget>

namespace quorvik::app {
namespace {

void collect(QWidget* parent, QList<QWidget*>& chain) {
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isWindow()) continue;
    if (widget->focusPolicy() & Qt::TabFocus) chain.append(widget);
    collect(widget, chain);
  }
}

}  // namespace

void order_tabs_as_laid_out(QWidget* root) {
  QList<QWidget*> chain;
  collect(root, chain);
  for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace quorvik::app

#include "quorvik/app/ui_dump.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

#include "quorvik/logging.h"

namespace quorvik::app {
namespace {

auto logger() { return quorvik::logging::get("quorvik.ui_dump"); }

QJsonObject rect_of(const QWidget* widget, const QRect& local) {
  const QPoint top_left = widget->mapToGlobal(local.topLeft());
  const qreal scale = widget->devicePixelRatioF();
  return {{"x", qRound(top_left.x() * scale)},
          {"y", qRound(top_left.y() * scale)},
          {"w", qRound(local.width() * scale)},
          {"h", qRound(local.height() * scale)}};
}

QJsonObject entry(const QWidget* widget, const QString& kind, const QString& text) {
  QJsonObject item = rect_of(widget, widget->rect());
  item["kind"] = kind;
  item["name"] = widget->objectName();
  item["text"] = text;
  item["enabled"] = widget->isEnabled();
  return item;
}

QJsonArray describe() {
  QJsonArray items;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    QJsonObject window = entry(top, "window", top->windowTitle());
    window["active"] = top->isActiveWindow();
    items.append(window);
    if (auto* menu = qobject_cast<QMenu*>(top)) {
      for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        QJsonObject item = rect_of(menu, menu->actionGeometry(action));
        item["kind"] = "menu_item";
        item["text"] = action->text();
        item["enabled"] = action->isEnabled();
        item["checked"] = action->isChecked();
        items.append(item);
      }
    }
    for (QWidget* widget : top->findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(top)) continue;
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QJsonObject item = entry(widget, "button", button->text());
        item["checkable"] = button->isCheckable();
        item["checked"] = button->isChecked();
        items.append(item);
      } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        items.append(entry(widget, "label", label->text()));
      } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        items.append(entry(widget, "entry", line->text()));
      } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        items.append(entry(widget, "combo", combo->currentText()));
      }
    }
  }
  return items;
}

void write(const QString& path) {
  QSaveFile file(path);
  const QByteArray json = QJsonDocument(QJsonObject{{"items", describe()}}).toJson();
  if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit()) {
    logger()->warn("Cannot write the UI dump {}: {}", path.toStdString(),
                   file.errorString().toStdString());
  }
}

}  // namespace

void start_ui_dump_if_asked(QObject* parent) {
  const QString path = qEnvironmentVariable("QUORVIK_UI_DUMP");
  if (path.isEmpty()) return;
  auto* timer = new QTimer(parent);
  QObject::connect(timer, &QTimer::timeout, parent, [path] { write(path); });
  timer->start(200);
}

}  // namespace quorvik::app

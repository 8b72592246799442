#include "quorvik/app/tray_image.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace quorvik::app {

QImage create_default_icon() { return create_icon_image(64); }

QImage create_icon_image(int size) {
  QImage image(size, size, QImage::Format_RGBA8888);
  image.fill(Qt::transparent);

  QPainter painter(&image);
  // Drawn on a 64-unit grid, scaled to the asked size.
  painter.scale(size / 64.0, size / 64.0);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(QStringLiteral("#1a73e8")));
  // The disc fills the box from (4, 4) to (60, 60).
  painter.drawEllipse(QRectF(4.0, 4.0, 56.0, 56.0));

  // The letter's box starts at (20, 14). A bold face at a size that fills the
  // disc reads at 16 px in a panel as well as at 64 px in a window switcher.
  QFont font;
  font.setPixelSize(34);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(20, 14, 44, 50), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Q"));
  painter.end();
  return image;
}

QIcon app_icon() { return QIcon(QPixmap::fromImage(create_default_icon())); }

}  // namespace quorvik::app

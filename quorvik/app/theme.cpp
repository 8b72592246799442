#include "quorvik/app/theme.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace quorvik::app::theme {
namespace {

// Cards, buttons, entries and menus. Labels take their colours from the
// palette unless a card gives one; transparent blocks inside cards carry the
// property "transparent" so that they never paint over the card.
constexpr const char* STYLE_SHEET = R"(
QFrame[card="true"] {
  background-color: #323232;
  border: none;
  border-radius: 12px;
}
QFrame[transparent="true"], QScrollArea[transparent="true"],
QWidget#slotsFrame {
  background: transparent;
  border: none;
}
QLabel { background: transparent; }
QLabel[keyLabel="true"] {
  background-color: #2b2b2b;
  border-radius: 8px;
  padding: 8px 0px;
}
QLabel[smallKeyLabel="true"] {
  background-color: #2b2b2b;
  border-radius: 6px;
  padding: 4px 0px;
}
QPushButton {
  background-color: #1f6aa5;
  color: #dce4ee;
  border: none;
  border-radius: 6px;
  padding: 0px 8px;
}
QPushButton:hover { background-color: #144870; }
QPushButton:pressed { background-color: #10395a; }
QPushButton:disabled { background-color: #2a4257; color: #8b939b; }
QLineEdit {
  background-color: #343638;
  color: #dce4ee;
  border: 2px solid #565b5e;
  border-radius: 6px;
  padding: 0px 6px;
  selection-background-color: #1f6aa5;
}
QLineEdit:focus { border-color: #1f6aa5; }
QComboBox QAbstractItemView {
  background-color: #2b2b2b;
  color: #dce4ee;
  selection-background-color: #1f6aa5;
  border: 1px solid #565b5e;
}
QCheckBox { spacing: 8px; background: transparent; }
QCheckBox:disabled { color: #7f7f7f; }
QMenu {
  background-color: #2b2b2b;
  color: #dce4ee;
  border: 1px solid #565b5e;
}
QMenu::item:selected { background-color: #1f6aa5; }
QMenu::item:disabled { color: #7f7f7f; }
QMenu::separator { height: 1px; background: #4d4d4d; margin: 4px 6px; }
QScrollBar:vertical {
  background: transparent;
  width: 10px;
  margin: 0px;
}
QScrollBar::handle:vertical {
  background: #4d4d4d;
  border-radius: 5px;
  min-height: 20px;
}
QScrollBar::handle:vertical:hover { background: #696969; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
QToolTip {
  background-color: #2b2b2b;
  color: #dce4ee;
  border: 1px solid #565b5e;
}
)";

// Fusion, with check boxes drawn as rounded boxes in the accent colour: the
// dark palette alone leaves an unticked box nearly invisible on a card.
class DarkStyle : public QProxyStyle {
 public:
  DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) return 20;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_IndicatorCheckBox) {
      _draw_check_box(option, painter);
      return;
    }
    if (element == PE_IndicatorArrowDown) {
      _draw_arrow_down(option, painter);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  // Option menus look like the accent buttons beside them: flat, rounded,
  // with a thin divider before the arrow.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !combo || combo->editable) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    const bool enabled = option->state & State_Enabled;
    const bool hover = option->state & State_MouseOver;
    QColor fill(hover && enabled ? ACCENT_HOVER : ACCENT);
    if (!enabled) fill = QColor("#2a4257");
    const QRect arrow_rect = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(option->rect), 6, 6);
    painter->setPen(QPen(QColor(ACCENT_HOVER), 1));
    painter->drawLine(QPointF(arrow_rect.left() + 0.5, option->rect.top() + 6),
                      QPointF(arrow_rect.left() + 0.5, option->rect.bottom() - 6));
    painter->restore();
    QStyleOption arrow(*option);
    arrow.rect = arrow_rect;
    _draw_arrow_down(&arrow, painter);
  }

 private:
  static void _draw_check_box(const QStyleOption* option, QPainter* painter) {
    const bool enabled = option->state & State_Enabled;
    const bool checked = option->state & State_On;
    const bool hover = option->state & State_MouseOver;
    QColor accent(hover && enabled ? ACCENT_HOVER : ACCENT);
    if (!enabled) accent = QColor(GRAY30);
    const int side = std::min(option->rect.width(), option->rect.height());
    QRectF box(0, 0, side - 2, side - 2);
    box.moveCenter(QRectF(option->rect).center());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(accent, 2));
    painter->setBrush(checked ? QBrush(accent) : QBrush(Qt::transparent));
    painter->drawRoundedRect(box, 5, 5);
    if (checked) {
      QPainterPath tick;
      tick.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.52);
      tick.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.70);
      tick.lineTo(box.left() + box.width() * 0.76, box.top() + box.height() * 0.32);
      painter->setPen(QPen(enabled ? QColor(Qt::white) : QColor(GRAY50), 2.2, Qt::SolidLine,
                           Qt::RoundCap, Qt::RoundJoin));
      painter->setBrush(Qt::NoBrush);
      painter->drawPath(tick);
    }
    painter->restore();
  }

  static void _draw_arrow_down(const QStyleOption* option, QPainter* painter) {
    const QRectF r = option->rect;
    const QPointF c = r.center();
    const qreal w = std::min<qreal>(8.0, r.width() * 0.6);
    QPainterPath arrow;
    arrow.moveTo(c.x() - w / 2, c.y() - w / 4);
    arrow.lineTo(c.x(), c.y() + w / 4);
    arrow.lineTo(c.x() + w / 2, c.y() - w / 4);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(TEXT), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(arrow);
    painter->restore();
  }
};

QPalette dark_palette() {
  QPalette p;
  const QColor window(WINDOW_BG);
  const QColor text(TEXT);
  const QColor base("#343638");
  const QColor disabled_text(GRAY50);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, QColor("#2b2b2b"));
  p.setColor(QPalette::ToolTipBase, QColor("#2b2b2b"));
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::PlaceholderText, QColor("#9e9e9e"));
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, QColor("#3a3a3a"));
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, QColor(STOPPED));
  p.setColor(QPalette::Highlight, QColor(ACCENT));
  p.setColor(QPalette::HighlightedText, QColor("#ffffff"));
  p.setColor(QPalette::Link, QColor("#3b8ed0"));
  p.setColor(QPalette::Light, QColor("#4a4a4a"));
  p.setColor(QPalette::Midlight, QColor("#3d3d3d"));
  p.setColor(QPalette::Mid, QColor("#303030"));
  p.setColor(QPalette::Dark, QColor("#1e1e1e"));
  p.setColor(QPalette::Shadow, QColor("#111111"));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    p.setColor(QPalette::Disabled, role, disabled_text);
  }
  return p;
}

}  // namespace

void apply(QApplication& app) {
  app.setStyle(new DarkStyle);  // the application takes ownership
  app.setPalette(dark_palette());
  QFont base = app.font();
  base.setPixelSize(13);
  app.setFont(base);
  app.setStyleSheet(QString::fromLatin1(STYLE_SHEET));
}

QFont font(int pixel_size, bool bold) {
  QFont f = QApplication::font();
  f.setPixelSize(pixel_size);
  f.setBold(bold);
  return f;
}

void style_button(QPushButton* button, const QString& fill, const QString& hover,
                  const QString& text_colour) {
  QString sheet;
  if (fill.isEmpty()) {
    sheet = QStringLiteral(
                "QPushButton { background-color: transparent; border: 1px solid #565b5e; }"
                "QPushButton:hover { background-color: %1; }")
                .arg(hover.isEmpty() ? QStringLiteral("#3a3a3a") : hover);
  } else {
    sheet = QStringLiteral(
                "QPushButton { background-color: %1; }"
                "QPushButton:hover { background-color: %2; }")
                .arg(fill, hover.isEmpty() ? fill : hover);
  }
  if (!text_colour.isEmpty()) {
    sheet += QStringLiteral("QPushButton { color: %1; }").arg(text_colour);
  }
  button->setStyleSheet(sheet);
}

}  // namespace quorvik::app::theme

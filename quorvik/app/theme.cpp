#include "quorvik/app/theme.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>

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
QComboBox {
  background-color: #1f6aa5;
  color: #dce4ee;
  border: none;
  border-radius: 6px;
  padding: 0px 8px;
}
QComboBox:hover { background-color: #144870; }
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
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
    app.setStyle(fusion);
  }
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

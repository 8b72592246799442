#include "quorvik/app/cards/wrapping_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace quorvik::app {

WrappingCheckBox::WrappingCheckBox(QWidget* parent) : QCheckBox(parent) {
  // As tall as its lines at the width it gets (a check box is one line high
  // otherwise).
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum, QSizePolicy::CheckBox);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

int WrappingCheckBox::_text_flags() const {
  return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap |
                          Qt::TextShowMnemonic);
}

int WrappingCheckBox::_text_width(int width) const {
  // What one line's size hint has around its text: indicator, spacing, margins.
  const int around = QCheckBox::sizeHint().width() - fontMetrics().horizontalAdvance(text());
  return std::max(1, width - around);
}

QSize WrappingCheckBox::minimumSizeHint() const {
  // The longest word on a line of its own.
  int longest = 0;
  for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    longest = std::max(longest, fontMetrics().horizontalAdvance(word));
  }
  const int around = QCheckBox::sizeHint().width() - fontMetrics().horizontalAdvance(text());
  return {around + longest, QCheckBox::minimumSizeHint().height()};
}

int WrappingCheckBox::heightForWidth(int width) const {
  const int one_line = QCheckBox::sizeHint().height();
  // Where one line has room it is one line (a wrapped measure may differ by
  // a pixel of rounding).
  if (width >= QCheckBox::sizeHint().width()) return one_line;
  const QRect text =
      fontMetrics().boundingRect(QRect(0, 0, _text_width(width), 0), _text_flags(), this->text());
  return std::max(one_line, one_line - fontMetrics().height() + text.height());
}

void WrappingCheckBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The indicator as the style draws it, at the top line.
  QStyleOptionButton indicator = option;
  indicator.text.clear();
  indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
  // On one line it sits in the middle of the height it has (a row taller
  // than the box centres it); wrapped, beside the first line.
  const bool wraps = width() < QCheckBox::sizeHint().width();
  const int line = wraps ? QCheckBox::sizeHint().height() : height();
  indicator.rect.moveTop((line - indicator.rect.height()) / 2);
  painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
  // The text beside it, wrapped to the width there is.
  const int left = width() - _text_width(width());
  const QRect text_rect(left, 0, _text_width(width()), height());
  int flags = _text_flags();
  if (!wraps) flags &= ~Qt::TextWordWrap;
  painter.drawItemText(text_rect, flags, option.palette, isEnabled(), text(), QPalette::WindowText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = text_rect.adjusted(-2, 0, 2, 0);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace quorvik::app

#pragma once
// A check box whose text wraps onto more lines when its column is narrower
// than the text, as a word-wrapped label does, instead of being cut. It asks
// for one line where there is room. Longer languages need it for the window's
// longer check box texts.

#include <QCheckBox>

namespace quorvik::app {

class WrappingCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit WrappingCheckBox(QWidget* parent = nullptr);

  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  // The width beside the indicator that the text has at a widget width.
  int _text_width(int width) const;
  int _text_flags() const;
};

}  // namespace quorvik::app

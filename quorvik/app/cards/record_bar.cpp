#include "quorvik/app/cards/record_bar.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

#include "quorvik/app/retranslate.h"
#include "quorvik/app/theme.h"

namespace quorvik::app {

RecordBar::RecordBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("recordBar"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);

  auto make_button = [this, layout](const char* name, const char* fill, const char* hover) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedHeight(28);
    theme::style_button(button, QString::fromLatin1(fill), QString::fromLatin1(hover),
                        QString::fromLatin1(theme::GRAY90));
    layout->addWidget(button, 1);
    return button;
  };
  _record = make_button("recordButton", "#3a3a3a", theme::GRAY30);
  _cancel = make_button("cancelRecordingButton", "#3a3a3a", theme::GRAY30);
  _undo = make_button("undoRecordingButton", "#3a3a3a", theme::GRAY30);
  connect(_record, &QPushButton::clicked, this, &RecordBar::record_clicked);
  _record->installEventFilter(this);
  connect(_cancel, &QPushButton::clicked, this, &RecordBar::cancel_clicked);
  connect(_undo, &QPushButton::clicked, this, &RecordBar::undo_clicked);

  // Escape throws a recording away from anywhere in the window.
  _escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  _escape->setContext(Qt::WindowShortcut);
  connect(_escape, &QShortcut::activated, this, [this] {
    if (_recording) Q_EMIT cancel_clicked();
  });

  when_language_changes(this, [this] { _retranslate(); });
  show_state(false, false);
}

bool RecordBar::eventFilter(QObject* watched, QEvent* event) {
  // Qt stamps a mouse event with the window system's own time (the X
  // server's, the message time on Windows): the clock of the hook.
  if (watched == _record) {
    if (event->type() == QEvent::MouseButtonPress && _recording) {
      _stop_press_stamp = static_cast<std::uint32_t>(static_cast<QMouseEvent*>(event)->timestamp());
    } else if (event->type() == QEvent::KeyPress) {
      _stop_press_stamp.reset();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void RecordBar::_retranslate() {
  _record->setText(_recording ? tr("Stop Recording") : tr("Record"));
  _record->setToolTip(
      tr("Records the keys and mouse buttons you press in the game as the slots, with the "
         "time between them as their delays. The toggle key or \"Stop Recording\" keeps the "
         "recording; Escape or \"Cancel\" throws it away."));
  _cancel->setText(tr("Cancel"));
  _undo->setText(tr("Undo"));
  _undo->setToolTip(tr("Brings back the slots from before the recording."));
}

void RecordBar::show_state(bool recording, bool undo_offered) {
  _recording = recording;
  _undo_offered = undo_offered;
  _cancel->setVisible(recording);
  _undo->setVisible(!recording && undo_offered);
  _escape->setEnabled(recording);
  _retranslate();
}

}  // namespace quorvik::app

#include "quorvik/app/cards/status_card.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "quorvik/app/accessible_texts.h"
#include "quorvik/app/theme.h"
#include "quorvik/pause_reason.h"

namespace quorvik::app {
namespace {

const QString ENABLED_TEXT = QStringLiteral("\u25CF ENABLED");
const QString DISABLED_TEXT = QStringLiteral("\u25CF DISABLED");

QString colour_sheet(const char* colour) {
  return QStringLiteral("color: %1;").arg(QLatin1String(colour));
}

// A label that shows its text on one line, cut with "..." when the card is
// narrower than the text; the whole text stays in the tooltip.
class ElidedLabel : public QLabel {
 public:
  explicit ElidedLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  }
  void set_full_text(const QString& text) {
    _full = text;
    setToolTip(text);
    _refresh();
  }
  QString full_text() const { return _full; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    _refresh();
  }

 private:
  void _refresh() {
    const int width = contentsRect().width();
    setText(width > 0 ? fontMetrics().elidedText(_full, Qt::ElideRight, width) : _full);
  }
  QString _full;
};

}  // namespace

StatusCard::StatusCard(QWidget* parent) : Card(QString(), parent) {
  setObjectName(QStringLiteral("statusCard"));

  _status_label = new QLabel(DISABLED_TEXT, this);
  _status_label->setObjectName(QStringLiteral("statusLabel"));
  _status_label->setFont(theme::font(24, true));
  _status_label->setStyleSheet(colour_sheet(theme::STOPPED));
  _card_layout()->addSpacing(15);
  _card_layout()->addWidget(_status_label, 0, Qt::AlignHCenter);
  _card_layout()->addSpacing(5);

  _pause_label = new QLabel(this);
  _pause_label->setObjectName(QStringLiteral("pauseLabel"));
  _pause_label->setFont(theme::font(12));
  _pause_label->setStyleSheet(colour_sheet(theme::PAUSED));
  // An empty pause line keeps its height, so the card does not jump.
  _pause_label->setMinimumHeight(_pause_label->fontMetrics().height());
  _card_layout()->addWidget(_pause_label, 0, Qt::AlignHCenter);
  _card_layout()->addSpacing(15);

  _hotkey_label = _make_notice(QStringLiteral("hotkeyNoticeLabel"));
  _input_label = _make_notice(QStringLiteral("inputNoticeLabel"));
  _restart_button = new QPushButton(QStringLiteral("Restart as Administrator"), this);
  _restart_button->setObjectName(QStringLiteral("restartAdminButton"));
  _restart_button->setVisible(false);
  _card_layout()->insertWidget(_card_layout()->count() - 1, _restart_button, 0, Qt::AlignHCenter);
  connect(_restart_button, &QPushButton::clicked, this,
          &StatusCard::restart_as_administrator_requested);
  _restart_label = _make_notice(QStringLiteral("restartNoticeLabel"));
  _engine_label = _make_notice(QStringLiteral("engineErrorLabel"));
  _game_profile_label = _make_notice(QStringLiteral("gameProfileLabel"));
  _run_limit_label = _make_notice(QStringLiteral("runLimitLabel"));
  _speak_status();
}

void StatusCard::_speak_status() {
  QString spoken = QStringLiteral("Stopped");
  if (_status_label->text() == ENABLED_TEXT) {
    spoken = _pause_label->text().isEmpty() ? QStringLiteral("Running")
                                            : spoken_text(_pause_label->text());
  }
  if (_status_label->accessibleName() != spoken) _status_label->setAccessibleName(spoken);
}

QString StatusCard::spoken_status() const { return _status_label->accessibleName(); }

QLabel* StatusCard::_make_notice(const QString& object_name) {
  auto* notice = new ElidedLabel(this);
  notice->setObjectName(object_name);
  notice->setFont(theme::font(11));
  notice->setStyleSheet(colour_sheet(theme::GRAY70));
  notice->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  notice->setVisible(false);
  // Below the pause line, above the card's bottom margin; hidden while empty.
  _card_layout()->insertWidget(_card_layout()->count() - 1, notice);
  return notice;
}

void StatusCard::_show_notice(QLabel* label, const QString& text) {
  auto* notice = static_cast<ElidedLabel*>(label);
  if (notice->full_text() == text) return;
  notice->set_full_text(text);
  notice->setVisible(!text.isEmpty());
}

void StatusCard::set_enabled(bool enabled) {
  if (enabled) {
    _status_label->setText(ENABLED_TEXT);
    _status_label->setStyleSheet(colour_sheet(theme::RUNNING));
  } else {
    _status_label->setText(DISABLED_TEXT);
    _status_label->setStyleSheet(colour_sheet(theme::STOPPED));
    _pause_label->clear();
  }
  _speak_status();
}

QString StatusCard::_pause_text(const std::string& reason) {
  if (const auto cause = pause_cause_from_word(reason)) {
    return QStringLiteral("\u23F8 ") + QString::fromStdString(pause_wording(cause));
  }
  return QStringLiteral("\u23F8 Paused (") + QString::fromStdString(reason) + QStringLiteral(")");
}

void StatusCard::set_paused(bool paused, const std::string& reason) {
  if (paused) {
    _pause_label->setText(_pause_text(reason));
  } else {
    _pause_label->clear();
  }
  _speak_status();
}

void StatusCard::set_hotkeys_unavailable(const std::string& why) {
  // One line: the reason's own line breaks would make the card grow.
  const QString reason = QString::fromStdString(why).simplified();
  _show_notice(_hotkey_label,
               reason.isEmpty() ? QString() : QStringLiteral("Hotkeys unavailable: ") + reason);
}

void StatusCard::set_hotkeys_stopped(const std::string& why) {
  const QString reason = QString::fromStdString(why).simplified();
  _show_notice(_hotkey_label,
               reason.isEmpty() ? QString() : QStringLiteral("Hotkeys stopped working: ") + reason);
}

void StatusCard::set_input_notice(const std::string& text) {
  _show_notice(_input_label, QString::fromStdString(text).simplified());
}

void StatusCard::set_restart_offered(bool offered) { _restart_button->setVisible(offered); }

void StatusCard::set_restart_notice(const std::string& text) {
  _show_notice(_restart_label, QString::fromStdString(text).simplified());
}

void StatusCard::set_engine_error(const std::string& text) {
  _show_notice(_engine_label, QString::fromStdString(text).simplified());
}

void StatusCard::set_game_profile(const std::optional<std::string>& profile) {
  _show_notice(_game_profile_label, profile ? QStringLiteral("Profile \"%1\" loaded by its game")
                                                  .arg(QString::fromStdString(*profile))
                                            : QString());
}

void StatusCard::set_run_limit_text(const QString& text) { _show_notice(_run_limit_label, text); }

QString StatusCard::status_text() const { return _status_label->text(); }
QString StatusCard::pause_text() const { return _pause_label->text(); }
QString StatusCard::hotkey_notice_text() const {
  return static_cast<ElidedLabel*>(_hotkey_label)->full_text();
}
QString StatusCard::input_notice_text() const {
  return static_cast<ElidedLabel*>(_input_label)->full_text();
}
QString StatusCard::restart_notice_text() const {
  return static_cast<ElidedLabel*>(_restart_label)->full_text();
}
QString StatusCard::engine_error_text() const {
  return static_cast<ElidedLabel*>(_engine_label)->full_text();
}
QString StatusCard::game_profile_text() const {
  return static_cast<ElidedLabel*>(_game_profile_label)->full_text();
}
QString StatusCard::run_limit_text() const {
  return static_cast<ElidedLabel*>(_run_limit_label)->full_text();
}

}  // namespace quorvik::app

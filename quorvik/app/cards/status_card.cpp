#include "quorvik/app/cards/status_card.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "quorvik/app/accessible_texts.h"
#include "quorvik/app/core_texts.h"
#include "quorvik/app/retranslate.h"
#include "quorvik/app/theme.h"
#include "quorvik/pause_reason.h"

namespace quorvik::app {
namespace {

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

StatusCard::StatusCard(QWidget* parent) : Card(nullptr, parent) {
  setObjectName(QStringLiteral("statusCard"));

  _status_label = new QLabel(this);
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
  _session_label = _make_notice(QStringLiteral("sessionNoticeLabel"));
  _restart_button = new QPushButton(this);
  _restart_button->setObjectName(QStringLiteral("restartAdminButton"));
  _restart_button->setVisible(false);
  _card_layout()->insertWidget(_card_layout()->count() - 1, _restart_button, 0, Qt::AlignHCenter);
  connect(_restart_button, &QPushButton::clicked, this,
          &StatusCard::restart_as_administrator_requested);
  _restart_label = _make_notice(QStringLiteral("restartNoticeLabel"));
  _engine_label = _make_notice(QStringLiteral("engineErrorLabel"));
  _game_profile_label = _make_notice(QStringLiteral("gameProfileLabel"));
  _run_limit_label = _make_notice(QStringLiteral("runLimitLabel"));
  when_language_changes(this, [this] { _retranslate(); });
}

void StatusCard::_retranslate() {
  _restart_button->setText(tr("Restart as Administrator"));
  _show_state();
  for (const auto& [label, text] : _notices) {
    static_cast<ElidedLabel*>(label)->set_full_text(text ? text() : QString());
  }
}

void StatusCard::_show_state() {
  if (_recording) {
    _status_label->setText(QStringLiteral("\u25CF ") + tr("RECORDING"));
    _status_label->setStyleSheet(colour_sheet(theme::PAUSED));
  } else {
    _status_label->setText(QStringLiteral("\u25CF ") + (_enabled ? tr("ENABLED") : tr("DISABLED")));
    _status_label->setStyleSheet(colour_sheet(_enabled ? theme::RUNNING : theme::STOPPED));
  }
  if (_pause_reason) {
    _pause_label->setText(_pause_text(*_pause_reason));
  } else {
    _pause_label->clear();
  }
  _speak_status();
}

void StatusCard::_speak_status() {
  QString spoken = _recording ? tr("Recording") : tr("Stopped");
  if (_enabled && !_recording)
    spoken = _pause_reason ? spoken_text(_pause_label->text()) : tr("Running");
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

void StatusCard::_show_notice(QLabel* label, std::function<QString()> text) {
  auto* notice = static_cast<ElidedLabel*>(label);
  const QString shown = text ? text() : QString();
  _notices[label] = shown.isEmpty() ? std::function<QString()>() : std::move(text);
  if (notice->full_text() == shown) return;
  notice->set_full_text(shown);
  notice->setVisible(!shown.isEmpty());
}

void StatusCard::set_recording(bool recording) {
  _recording = recording;
  _show_state();
}

void StatusCard::set_enabled(bool enabled) {
  _enabled = enabled;
  if (!enabled) _pause_reason.reset();
  _show_state();
}

QString StatusCard::pause_words(const std::string& reason, bool in_language) {
  // The core words each cause in English (pause_wording); the same texts,
  // marked here for the catalogues, are shown translated.
  [[maybe_unused]] static constexpr const char* CAUSE_WORDINGS[] = {
      QT_TR_NOOP("Paused (game window not focused)"),
      QT_TR_NOOP("Paused (chat mode active)"),
  };
  if (const auto cause = pause_cause_from_word(reason)) {
    const std::string english(pause_wording(cause));
    return in_language ? tr(english.c_str()) : QString::fromStdString(english);
  }
  const char* source = QT_TR_NOOP("Paused (%1)");
  return (in_language ? tr(source) : QString::fromUtf8(source)).arg(QString::fromStdString(reason));
}

QString StatusCard::_pause_text(const std::string& reason) {
  return QStringLiteral("\u23F8 ") + pause_words(reason, true);
}

void StatusCard::set_paused(bool paused, const std::string& reason) {
  _pause_reason = paused ? std::optional<std::string>(reason) : std::nullopt;
  _show_state();
}

namespace {

// A text in one line: its own line breaks would make the card grow.
QString one_line(const QString& text) { return text.simplified(); }

}  // namespace

void StatusCard::set_hotkeys_unavailable(const std::string& why) {
  const QString reason = one_line(QString::fromStdString(why));
  _show_notice(_hotkey_label, [reason] {
    return reason.isEmpty() ? QString() : tr("Hotkeys unavailable: %1").arg(reason);
  });
}

void StatusCard::set_hotkeys_stopped(const std::string& why) {
  const QString reason = one_line(QString::fromStdString(why));
  _show_notice(_hotkey_label, [reason] {
    return reason.isEmpty() ? QString() : tr("Hotkeys stopped working: %1").arg(reason);
  });
}

void StatusCard::set_input_notice(const std::string& text) {
  _show_notice(_input_label, [text] { return one_line(core_text(text)); });
}

void StatusCard::set_session_notice(const std::string& text) {
  _show_notice(_session_label, [text] { return one_line(core_text(text)); });
}

void StatusCard::set_restart_offered(bool offered) { _restart_button->setVisible(offered); }

void StatusCard::set_restart_notice(const std::string& text) {
  _show_notice(_restart_label, [text] { return one_line(core_text(text)); });
}

void StatusCard::set_engine_error(const std::string& text) {
  _show_notice(_engine_label, [text] { return one_line(core_text(text)); });
}

void StatusCard::set_game_profile(const std::optional<std::string>& profile) {
  _show_notice(_game_profile_label, [profile] {
    return profile ? tr("Profile \"%1\" loaded by its game").arg(QString::fromStdString(*profile))
                   : QString();
  });
}

void StatusCard::set_run_limit_text(const QString& text) {
  _show_notice(_run_limit_label, [text] { return text; });
}

QString StatusCard::status_text() const { return _status_label->text(); }
QString StatusCard::pause_text() const { return _pause_label->text(); }
QString StatusCard::hotkey_notice_text() const {
  return static_cast<ElidedLabel*>(_hotkey_label)->full_text();
}
QString StatusCard::input_notice_text() const {
  return static_cast<ElidedLabel*>(_input_label)->full_text();
}
QString StatusCard::session_notice_text() const {
  return static_cast<ElidedLabel*>(_session_label)->full_text();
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

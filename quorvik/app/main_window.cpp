#include "quorvik/app/main_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "quorvik/app/accessible_texts.h"
#include "quorvik/app/cards/actions_card.h"
#include "quorvik/app/cards/focus_settings_card.h"
#include "quorvik/app/cards/key_binding_card.h"
#include "quorvik/app/cards/profile_card.h"
#include "quorvik/app/cards/stats_card.h"
#include "quorvik/app/cards/status_card.h"
#include "quorvik/app/retranslate.h"
#include "quorvik/app/tab_order.h"
#include "quorvik/app/theme.h"
#include "quorvik/app/tray_image.h"

namespace quorvik::app {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {}

QPoint MainWindow::centred_position(QSize screen) {
  // Floor division, also for a screen smaller than the window.
  auto floor_half = [](int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); };
  return {floor_half(screen.width() - WIDTH), floor_half(screen.height() - HEIGHT)};
}

void MainWindow::set_up(std::optional<QSize> screen_size) {
  setWindowTitle(QString::fromUtf8(TITLE));
  setWindowIcon(app_icon());
  setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
  QSize screen = screen_size.value_or(QSize());
  if (!screen_size) {
    if (const QScreen* primary = QGuiApplication::primaryScreen()) screen = primary->size();
  }
  // The position is computed for the fixed 800 x 700, not the actual size.
  setGeometry(QRect(centred_position(screen), QSize(WIDTH, HEIGHT)));
}

void MainWindow::build(const WindowContent& start) {
  const SpamConfig& config = start.config;

  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("mainScroll");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // Tab stops at the controls inside, and the area scrolls to the one that
  // has the focus; a stop at the area itself would be one without a name.
  scroll->setFocusPolicy(Qt::NoFocus);
  auto* content = new QWidget(scroll);
  content->setObjectName("mainContent");
  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(15, 15, 15, 15);
  grid->setHorizontalSpacing(0);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(0, 1);

  auto* left = new QWidget(content);
  left->setObjectName("leftColumn");
  auto* left_layout = new QVBoxLayout(left);
  left_layout->setContentsMargins(0, 0, 8, 0);
  left_layout->setSpacing(10);
  auto* right = new QWidget(content);
  right->setObjectName("rightColumn");
  auto* right_layout = new QVBoxLayout(right);
  right_layout->setContentsMargins(8, 0, 0, 0);
  right_layout->setSpacing(10);
  grid->addWidget(left, 0, 0);
  grid->addWidget(right, 0, 1);

  // Left column.
  _status_card = new StatusCard(left);
  _status_card->setObjectName("statusCard");
  left_layout->addWidget(_status_card);

  _stats_card = new StatsCard(left);
  _stats_card->setObjectName("statsCard");
  left_layout->addWidget(_stats_card);

  _actions_card = new ActionsCard(config, left);
  _actions_card->setObjectName("actionsCard");
  // The slot list takes the column's free height.
  left_layout->addWidget(_actions_card, 1);

  _toggle_btn = new QPushButton(left);
  _toggle_btn->setObjectName("toggleButton");
  _toggle_btn->setFixedHeight(50);
  _toggle_btn->setFont(theme::font(16, true));
  _toggle_btn->setCursor(Qt::PointingHandCursor);
  connect(_toggle_btn, &QPushButton::clicked, this, &MainWindow::toggle_clicked);
  left_layout->addWidget(_toggle_btn);

  if (start.tray_available) {
    _tray_btn = new QPushButton(left);
    _tray_btn->setObjectName("trayButton");
    _tray_btn->setFixedHeight(36);
    _tray_btn->setCursor(Qt::PointingHandCursor);
    theme::style_button(_tray_btn, QString(), QString(), theme::GRAY30);
    connect(_tray_btn, &QPushButton::clicked, this, &MainWindow::tray_clicked);
    left_layout->addWidget(_tray_btn);
  }

  // Right column.
  _profile_card = new ProfileCard(start.profiles, start.active_profile, right);
  _profile_card->setObjectName("profileCard");
  right_layout->addWidget(_profile_card);

  // One card for each binding of the table that has a card of its own. The
  // toggle card shows the manager's key: a name in the file that does not
  // resolve left the manager's own toggle key in force.
  for (const BindingRow& row : binding_table()) {
    if (*row.card_name == '\0') continue;
    const std::optional<std::string> key = row.binding == Binding::toggle
                                               ? std::optional<std::string>(start.toggle_key_name)
                                               : row.traits->key_name(config);
    const bool enabled = row.traits->enabled != nullptr && config.*(row.traits->enabled);
    auto* card = new KeyBindingCard(row.binding, key, enabled, right);
    _binding_cards.push_back(card);
    right_layout->addWidget(card);
  }

  _focus_card = new FocusSettingsCard(config, right);
  _focus_card->setObjectName("focusSettingsCard");
  right_layout->addWidget(_focus_card);

  _settings_card = new SettingsCard(start.startup, right);
  _settings_card->setObjectName("settingsCard");
  right_layout->addWidget(_settings_card);
  right_layout->addStretch(1);

  scroll->setWidget(content);
  setCentralWidget(scroll);

  when_language_changes(content, [this] {
    _show_button_texts();
    _refresh_keyboard_access();
  });
  connect(_actions_card, &ActionsCard::slot_rows_changed, this,
          &MainWindow::_refresh_keyboard_access);

  // The window opens with the focus on the toggle button, not in the first
  // key entry: a stray key press must not edit a slot, and no text cursor
  // blinks (and repaints) while the window sits idle.
  _toggle_btn->setFocus(Qt::OtherFocusReason);
  show_running(false);
}

void MainWindow::show_running(bool running) {
  _running = running;
  if (running) {
    theme::style_button(_toggle_btn, theme::DANGER, theme::DANGER_HOVER);
  } else {
    theme::style_button(_toggle_btn, theme::ACCENT, theme::ACCENT_HOVER);
  }
  _show_button_texts();
}

void MainWindow::_show_button_texts() {
  if (!_toggle_btn) return;
  _toggle_btn->setText(_running ? QStringLiteral("⏹  ") + tr("Stop Spam")
                                : QStringLiteral("▶  ") + tr("Start Spam"));
  const QString spoken = spoken_text(_toggle_btn->text());
  if (_toggle_btn->accessibleName() != spoken) _toggle_btn->setAccessibleName(spoken);
  if (_tray_btn) _tray_btn->setText(QStringLiteral("📥  ") + tr("Minimize to Tray"));
}

void MainWindow::_refresh_keyboard_access() {
  if (auto* content = centralWidget()) {
    apply_accessible_texts(content);
    order_tabs_as_laid_out(content);
  }
}

void MainWindow::bring_to_front() {
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

void MainWindow::commit_edits() {
  _actions_card->commit();
  _focus_card->commit();
}

KeyBindingCard* MainWindow::binding_card(Binding binding) const {
  for (KeyBindingCard* card : _binding_cards) {
    if (card->binding() == binding) return card;
  }
  return nullptr;
}

KeyCaptureField* MainWindow::capture_field(Binding binding) const {
  switch (binding) {
    case Binding::right_click_hold:
      return _actions_card->right_click_hold_field();
    case Binding::profile:
      return _profile_card->hotkey_field();
    case Binding::slot_key:  // the slot rows capture without a field of their own
      return nullptr;
    default: {
      KeyBindingCard* card = binding_card(binding);
      return card ? card->capture_field() : nullptr;
    }
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The controller runs the whole shutdown (once); then the window goes.
  Q_EMIT close_requested();
  event->accept();
}

}  // namespace quorvik::app

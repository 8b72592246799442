#include "quorvik/app/cards/actions_card.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "quorvik/app/cards/entry_commit.h"
#include "quorvik/app/cards/record_bar.h"
#include "quorvik/app/key_capture_field.h"
#include "quorvik/app/retranslate.h"
#include "quorvik/app/theme.h"

namespace quorvik::app {
namespace {

// Columns of the slot grid and of its head strip. Columns 1, 3, 5 and 7
// only hold the gaps between the widgets.
constexpr int KEY_COLUMN = 0;
constexpr int SET_COLUMN = 2;
constexpr int POINT_COLUMN = 4;
constexpr int DELAY_COLUMN = 6;
constexpr int REMOVE_COLUMN = 8;
constexpr int SET_WIDTH = 40;
constexpr int POINT_MIN_WIDTH = 48;
constexpr int DELAY_WIDTH = 70;
constexpr int REMOVE_WIDTH = 28;

void set_up_columns(QGridLayout* grid) {
  grid->setHorizontalSpacing(0);
  grid->setColumnStretch(KEY_COLUMN, 1);
  grid->setColumnMinimumWidth(1, 4);
  grid->setColumnMinimumWidth(SET_COLUMN, SET_WIDTH);
  grid->setColumnMinimumWidth(3, 4);
  grid->setColumnMinimumWidth(POINT_COLUMN, POINT_MIN_WIDTH);
  grid->setColumnMinimumWidth(5, 10);
  grid->setColumnMinimumWidth(DELAY_COLUMN, DELAY_WIDTH);
  grid->setColumnMinimumWidth(7, 5);
  grid->setColumnMinimumWidth(REMOVE_COLUMN, REMOVE_WIDTH);
}

// A fraction as a percentage with at most one decimal: 0.25 gives "25".
QString percent(double fraction) {
  return QString::number(std::round(fraction * 1000.0) / 10.0, 'f', 1)
      .remove(QRegularExpression(QStringLiteral("\\.0$")));
}

QFrame* transparent_frame(QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setProperty("transparent", true);
  return frame;
}

std::string trimmed(const QString& text) { return text.trimmed().toStdString(); }

}  // namespace

ActionsCard::ActionsCard(QWidget* parent) : ActionsCard(SpamConfig{}, parent) {}

ActionsCard::ActionsCard(const SpamConfig& config, QWidget* parent)
    : Card(QT_TRANSLATE_NOOP("Card", "Keys to Spam"), parent, 5) {
  setObjectName(QStringLiteral("actionsCard"));
  // Unlike the other cards, this one takes the column's free height: its
  // slot list grows into it.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  _build(config);
}

void ActionsCard::_build(const SpamConfig& config) {
  // Column heads.
  auto* heads = transparent_frame(this);
  auto* heads_grid = new QGridLayout(heads);
  heads_grid->setContentsMargins(0, 0, 0, 0);
  set_up_columns(heads_grid);
  auto* key_head = new QLabel(heads);
  key_head->setFont(theme::font(11));
  auto* delay_head = new QLabel(heads);
  delay_head->setFont(theme::font(11));
  when_language_changes(heads, [key_head, delay_head] {
    key_head->setText(tr("Key"));
    delay_head->setText(tr("Delay (ms)"));
  });
  heads_grid->addWidget(key_head, 0, KEY_COLUMN, Qt::AlignLeft);
  // The head may be wider than the entry below it; it starts where the entry does.
  heads_grid->addWidget(delay_head, 0, DELAY_COLUMN, 1, 3, Qt::AlignLeft);
  auto* point_head = new QLabel(heads);
  point_head->setFont(theme::font(11));
  when_language_changes(point_head, [point_head] { point_head->setText(tr("Point")); });
  heads_grid->addWidget(point_head, 0, POINT_COLUMN, Qt::AlignLeft);
  _add_block(heads, 0, 5);

  // The scrolling slot list.
  _slots_scroll = new QScrollArea(this);
  _slots_scroll->setObjectName(QStringLiteral("slotsScroll"));
  _slots_scroll->setProperty("transparent", true);
  _slots_scroll->setFrameShape(QFrame::NoFrame);
  _slots_scroll->setWidgetResizable(true);
  _slots_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // At least three and a half rows; more as the column has room.
  _slots_scroll->setMinimumHeight(120);
  _slots_scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  // Tab goes from slot to slot; the list scrolls to the one with the focus.
  _slots_scroll->setFocusPolicy(Qt::NoFocus);
  _slots_frame = new QWidget;
  _slots_frame->setObjectName(QStringLiteral("slotsFrame"));
  _slots_grid = new QGridLayout(_slots_frame);
  _slots_grid->setContentsMargins(0, 0, 0, 0);
  _slots_grid->setVerticalSpacing(4);  // 2 above and 2 below each row
  _slots_grid->setAlignment(Qt::AlignTop);
  set_up_columns(_slots_grid);
  _slots_scroll->setWidget(_slots_frame);
  _slots_scroll->viewport()->setAutoFillBackground(false);
  _slots_frame->setAutoFillBackground(false);
  _add_block(_slots_scroll, 0, 5);
  _card_layout()->setStretchFactor(_slots_scroll, 1);

  for (const KeySlot& slot : config.key_slots) _add_slot_row(slot);

  _add_btn = new QPushButton(this);
  _add_btn->setObjectName(QStringLiteral("addKeyButton"));
  _add_btn->setFixedHeight(28);
  theme::style_button(_add_btn, QString(), QStringLiteral("#3a3a3a"),
                      QString::fromLatin1(theme::GRAY90));
  connect(_add_btn, &QPushButton::clicked, this, [this] { _add_empty_slot(); });
  _add_block(_add_btn, 5, 5);
  _record_bar = new RecordBar(this);
  _add_block(_record_bar, 0, 10);

  // Check boxes.
  auto* checks = transparent_frame(this);
  auto* checks_layout = new QVBoxLayout(checks);
  checks_layout->setContentsMargins(0, 0, 0, 0);
  checks_layout->setSpacing(4);

  _spacebar_check = new QCheckBox(checks);
  _spacebar_check->setObjectName(QStringLiteral("spacebarCheck"));
  _left_click_check = new QCheckBox(checks);
  _left_click_check->setObjectName(QStringLiteral("leftClickCheck"));
  checks_layout->addWidget(_spacebar_check, 0, Qt::AlignLeft);
  checks_layout->addWidget(_left_click_check, 0, Qt::AlignLeft);

  auto* right_row = transparent_frame(checks);
  _right_click_row = new QBoxLayout(QBoxLayout::LeftToRight, right_row);
  _right_click_row->setContentsMargins(0, 0, 0, 0);
  _right_click_row->setSpacing(0);
  _right_click_check = new QCheckBox(right_row);
  when_language_changes(checks, [this] {
    _add_btn->setText(tr("+ Add Key"));
    _spacebar_check->setText(tr("Spacebar"));
    _left_click_check->setText(tr("Left Mouse Click"));
    _right_click_check->setText(tr("Right Mouse Click"));
  });
  _right_click_check->setObjectName(QStringLiteral("rightClickCheck"));
  _right_click_row->addWidget(_right_click_check, 0, Qt::AlignLeft);

  _right_click_hold_group = transparent_frame(right_row);
  auto* hold_layout = new QHBoxLayout(_right_click_hold_group);
  hold_layout->setContentsMargins(15, 0, 0, 0);
  hold_layout->setSpacing(0);
  auto* bar = new QLabel(QStringLiteral("|"), _right_click_hold_group);
  bar->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(theme::GRAY50)));
  hold_layout->addWidget(bar);
  hold_layout->addSpacing(8);
  _right_click_hold_field =
      new KeyCaptureField(binding_row(Binding::right_click_hold).look, _right_click_hold_group);
  hold_layout->addWidget(_right_click_hold_field);
  // As wide as one line where there is room, narrower (its check box's text
  // wrapping) where there is not.
  _right_click_hold_group->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  _right_click_row->addWidget(_right_click_hold_group, 0, Qt::AlignLeft);
  _right_click_row->addStretch(1);
  // The row may fold onto two lines, so it asks only for its wider part. Its
  // texts change with the language, the hold field's after this card's.
  const auto fit = [this, right_row] {
    right_row->setMinimumWidth(std::max(_right_click_check->sizeHint().width(),
                                        _right_click_hold_group->sizeHint().width()));
    _fit_right_click_row();
  };
  fit();
  when_language_changes(
      right_row, [this, fit] { QMetaObject::invokeMethod(this, fit, Qt::QueuedConnection); });
  right_row->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  checks_layout->addWidget(right_row);
  _add_block(checks, 0, 15);

  _spacebar_check->setChecked(config.spam_spacebar);
  _left_click_check->setChecked(config.spam_left_click);
  _right_click_check->setChecked(config.spam_right_click);
  _right_click_hold_field->set_enabled_tick(config.right_click_hold_enabled);
  _right_click_hold_field->set_key(config.right_click_hold_key_name);

  // clicked() is the user's toggle only; setChecked() from the program is silent.
  for (QCheckBox* box : {_spacebar_check, _left_click_check, _right_click_check}) {
    connect(box, &QCheckBox::clicked, this, [this] { _notify_change(); });
  }
}

void ActionsCard::resizeEvent(QResizeEvent* event) {
  Card::resizeEvent(event);
  _fit_right_click_row();
}

// The hold group sits to the right of "Right Mouse Click" when the card is
// wide enough, and on a line of its own below it when the column is narrow
// (the window's minimum width leaves less than the row needs).
void ActionsCard::_fit_right_click_row() {
  const int available = contentsRect().width() - 30;
  const int needed =
      _right_click_check->sizeHint().width() + _right_click_hold_group->sizeHint().width();
  const bool side_by_side = available <= 0 || available >= needed;
  const auto direction = side_by_side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (_right_click_row->direction() == direction) return;
  _right_click_row->setDirection(direction);
  if (!side_by_side)
    _right_click_row->setSpacing(4);
  else
    _right_click_row->setSpacing(0);
}

void ActionsCard::_add_slot_row(const KeySlot& slot) {
  auto owned = std::make_unique<SlotRow>();
  SlotRow& row = *owned;
  row.slot = slot;
  row.key_entry = new QLineEdit(_slots_frame);
  QLineEdit* key_entry = row.key_entry;
  when_language_changes(key_entry, [key_entry] { key_entry->setPlaceholderText(tr("key")); });
  row.key_entry->setMinimumWidth(80);
  row.key_entry->setFixedHeight(30);
  row.key_entry->setText(QString::fromStdString(slot.key));
  EntryCommitWatcher::watch(row.key_entry, [this] { _notify_change(); });

  row.set_btn = new QPushButton(_slots_frame);
  row.set_btn->setMinimumWidth(SET_WIDTH);
  row.set_btn->setFixedHeight(28);
  row.point_btn = new QPushButton(_slots_frame);
  row.point_btn->setMinimumWidth(POINT_MIN_WIDTH);
  row.point_btn->setFixedHeight(28);
  SlotRow* const row_ptr = &row;
  when_language_changes(row.point_btn, [this, row_ptr] {
    row_ptr->set_btn->setText(tr("Set"));
    row_ptr->set_btn->setToolTip(tr("Press a key or mouse button to put it in this slot"));
    row_ptr->point_btn->setToolTip(
        tr("Where this slot clicks: pick a point in the game window with a left click (Esc "
           "cancels)"));
    // The button's own text and the row's spoken summary, once the row is placed.
    for (std::size_t i = 0; i < _slot_rows.size(); ++i) {
      if (_slot_rows[i].get() == row_ptr) _show_point(*row_ptr, static_cast<int>(i));
    }
  });

  row.delay_entry = new QLineEdit(_slots_frame);
  QLineEdit* delay_entry = row.delay_entry;
  when_language_changes(delay_entry,
                        [delay_entry] { delay_entry->setPlaceholderText(tr("default")); });
  row.delay_entry->setFixedSize(DELAY_WIDTH, 30);
  if (slot.delay_ms) row.delay_entry->setText(QString::number(*slot.delay_ms));
  EntryCommitWatcher::watch(row.delay_entry, [this] { _notify_change(); });

  row.remove_btn = new QPushButton(QStringLiteral("\u2715"), _slots_frame);
  row.remove_btn->setFixedSize(REMOVE_WIDTH, 28);
  theme::style_button(row.remove_btn, QStringLiteral("transparent"), QStringLiteral("#b91c1c"),
                      QString::fromLatin1(theme::GRAY70));
  row.remove_btn->setStyleSheet(row.remove_btn->styleSheet() +
                                QStringLiteral("QPushButton { border: none; padding: 0px; }"));

  // The row's buttons find their row when pressed: positions change as rows go.
  const SlotRow* self = &row;
  connect(row.set_btn, &QPushButton::clicked, this, [this, self] {
    const int position = _position_of(self);
    if (position >= 0) Q_EMIT slot_key_capture_requested(position);
  });
  connect(row.point_btn, &QPushButton::clicked, this, [this, self] {
    const int position = _position_of(self);
    if (position >= 0) _point_clicked(position);
  });
  // Typing a key changes what the row says it presses.
  connect(row.key_entry, &QLineEdit::textChanged, this, [this, self] {
    const int position = _position_of(self);
    if (position >= 0) _show_point(*_row_at(position), position);
  });

  _slot_rows.push_back(std::move(owned));
  _place_row(static_cast<int>(_slot_rows.size()) - 1);
  Q_EMIT slot_rows_changed();
}

std::vector<QWidget*> ActionsCard::_row_widgets(const SlotRow& row) const {
  return {row.key_entry, row.set_btn, row.point_btn, row.delay_entry, row.remove_btn};
}

int ActionsCard::_position_of(const SlotRow* row) const {
  for (std::size_t i = 0; i < _slot_rows.size(); ++i) {
    if (_slot_rows[i].get() == row) return static_cast<int>(i);
  }
  return -1;
}

ActionsCard::SlotRow* ActionsCard::_row_at(int position) {
  if (position < 0 || position >= slot_row_count()) return nullptr;
  return _slot_rows[static_cast<std::size_t>(position)].get();
}

// Puts the row at this position into grid row `position` and gives its remove
// button the action "remove this position", fixed now. Every remove or
// rebuild places all rows again, so a button always removes the row it shows.
void ActionsCard::_place_row(int position) {
  SlotRow& row = *_slot_rows[static_cast<std::size_t>(position)];
  for (QWidget* w : _row_widgets(row)) _slots_grid->removeWidget(w);
  _slots_grid->addWidget(row.key_entry, position, KEY_COLUMN);
  _slots_grid->addWidget(row.set_btn, position, SET_COLUMN);
  _slots_grid->addWidget(row.point_btn, position, POINT_COLUMN);
  _slots_grid->addWidget(row.delay_entry, position, DELAY_COLUMN);
  _slots_grid->addWidget(row.remove_btn, position, REMOVE_COLUMN);
  const QString index = QString::number(position);
  row.key_entry->setObjectName(QStringLiteral("keyEntry_") + index);
  row.set_btn->setObjectName(QStringLiteral("setKeyButton_") + index);
  row.point_btn->setObjectName(QStringLiteral("pointButton_") + index);
  row.delay_entry->setObjectName(QStringLiteral("delayEntry_") + index);
  row.remove_btn->setObjectName(QStringLiteral("removeButton_") + index);
  QObject::disconnect(row.remove_btn, &QPushButton::clicked, nullptr, nullptr);
  connect(row.remove_btn, &QPushButton::clicked, this,
          [this, position] { _remove_slot_row(position); });
  _show_point(row, position);
}

QString ActionsCard::point_text(const SlotPoint& point) {
  return tr("%1 %, %2 %").arg(percent(point.x), percent(point.y));
}

QString ActionsCard::slot_summary(const KeySlot& slot) {
  const QString key = QString::fromStdString(slot.key);
  const auto chord = parse_key_chord(slot.key);
  // A point counts only where the slot clicks.
  if (slot.at && chord && chord->key.is_mouse()) {
    return tr("%1 at %2").arg(key, point_text(*slot.at));
  }
  return key;
}

void ActionsCard::_show_point(SlotRow& row, int position) {
  const bool picking = _picking_row == &row;
  row.point_btn->setText(picking       ? tr("Click\u2026")
                         : row.slot.at ? point_text(*row.slot.at)
                                       : tr("Pick"));
  KeySlot shown = row.slot;
  shown.key = trimmed(_capturing_row == &row ? _text_before_capture : row.key_entry->text());
  const QString number = QString::number(position + 1);
  // What the row presses and where, for a screen reader as for the eye.
  const QString summary = shown.key.empty() ? tr("empty") : slot_summary(shown);
  if (row.key_entry->accessibleDescription() != summary) {
    row.key_entry->setAccessibleDescription(summary);
    row.key_entry->setToolTip(summary);
  }
  const QString spoken = row.slot.at
                             ? tr("Click point of key %1: %2").arg(number, point_text(*row.slot.at))
                             : tr("Pick click point for key %1").arg(number);
  if (row.point_btn->accessibleName() != spoken) row.point_btn->setAccessibleName(spoken);
  const QString set_spoken = tr("Set key %1 by pressing it").arg(number);
  if (row.set_btn->accessibleName() != set_spoken) row.set_btn->setAccessibleName(set_spoken);
}

void ActionsCard::_point_clicked(int position) {
  SlotRow* row = _row_at(position);
  if (!row || _picking_row) return;
  if (!row->slot.at) {
    Q_EMIT slot_point_pick_requested(position);
    return;
  }
  // A row with a point offers to pick it again or to remove it.
  QMenu menu(this);
  QAction* again = menu.addAction(tr("Pick Again"));
  QAction* remove = menu.addAction(tr("Remove Point"));
  QAction* chosen = menu.exec(row->point_btn->mapToGlobal(QPoint(0, row->point_btn->height())));
  if (chosen == again) {
    Q_EMIT slot_point_pick_requested(position);
  } else if (chosen == remove) {
    row->slot.at.reset();
    row->slot.jitter_px.reset();
    _show_point(*row, position);
    _notify_change();
  }
}

void ActionsCard::begin_slot_point_pick(int position) {
  SlotRow* row = _row_at(position);
  if (!row) return;
  _picking_row = row;
  row->point_btn->setEnabled(false);
  _show_point(*row, position);
}

void ActionsCard::finish_slot_point_pick(const std::optional<SlotPoint>& point) {
  SlotRow* row = _picking_row;
  _picking_row = nullptr;
  const int position = _position_of(row);
  if (position < 0) return;  // the row went while picking
  row->point_btn->setEnabled(true);
  const bool changed = point && row->slot.at != point;
  if (point) row->slot.at = point;
  _show_point(*row, position);
  row->point_btn->setFocus(Qt::OtherFocusReason);
  if (changed) _notify_change();
}

void ActionsCard::begin_slot_key_capture(int position) {
  SlotRow* row = _row_at(position);
  if (!row) return;
  if (_capturing_row && _capturing_row != row) end_slot_key_capture();
  if (_capturing_row != row) _text_before_capture = row->key_entry->text();
  _capturing_row = row;
  row->key_entry->setReadOnly(true);
  row->key_entry->clear();
  row->key_entry->setPlaceholderText(tr("Press a key\u2026"));
  row->set_btn->setEnabled(false);
  row->key_entry->setFocus(Qt::OtherFocusReason);
}

QWidget* ActionsCard::slot_key_capture_widget() const {
  return _capturing_row ? _capturing_row->key_entry : nullptr;
}

void ActionsCard::end_slot_key_capture() {
  SlotRow* row = _capturing_row;
  if (!row) return;
  _capturing_row = nullptr;
  row->key_entry->setReadOnly(false);
  row->key_entry->setPlaceholderText(QStringLiteral("key"));
  row->key_entry->setText(_text_before_capture);
  row->set_btn->setEnabled(true);
  row->set_btn->setFocus(Qt::OtherFocusReason);
}

void ActionsCard::finish_slot_key_capture(const std::string& key_text) {
  if (!_capturing_row) return;
  _text_before_capture = QString::fromStdString(key_text);
  end_slot_key_capture();
  _notify_change();
}

void ActionsCard::_add_empty_slot() {
  _add_slot_row(KeySlot{});
  _notify_change();
}

void ActionsCard::_remove_slot_row(int position) {
  if (position < 0 || position >= slot_row_count()) return;
  std::unique_ptr<SlotRow> gone = std::move(_slot_rows[static_cast<std::size_t>(position)]);
  _slot_rows.erase(_slot_rows.begin() + position);
  if (_capturing_row == gone.get()) _capturing_row = nullptr;
  if (_picking_row == gone.get()) _picking_row = nullptr;
  _discard_widgets(*gone);
  for (int i = 0; i < slot_row_count(); ++i) _place_row(i);
  Q_EMIT slot_rows_changed();
  _notify_change();
}

void ActionsCard::_clear_rows() {
  std::vector<std::unique_ptr<SlotRow>> rows;
  rows.swap(_slot_rows);
  _capturing_row = nullptr;
  _picking_row = nullptr;
  for (const auto& row : rows) _discard_widgets(*row);
}

void ActionsCard::_discard_widgets(const SlotRow& row) {
  // Hiding a focused entry moves the focus away, and an entry reports losing
  // the focus as an edit. That report must not reach the controller here: it
  // would read the card half rebuilt (or, in set_config, store the old values
  // over a record just loaded).
  _removing_widgets = true;
  for (QWidget* w : _row_widgets(row)) {
    _slots_grid->removeWidget(w);
    w->hide();
    w->setObjectName(QString());  // no longer one of the rows
    // Deleted later: the remove button may still be delivering its click.
    w->deleteLater();
  }
  _removing_widgets = false;
}

int ActionsCard::slot_grid_row(int position) const {
  if (position < 0 || position >= slot_row_count()) return -1;
  const int index = _slots_grid->indexOf(_slot_rows[static_cast<std::size_t>(position)]->key_entry);
  if (index < 0) return -1;
  int row = -1, column = -1, row_span = 0, column_span = 0;
  _slots_grid->getItemPosition(index, &row, &column, &row_span, &column_span);
  return row;
}

void ActionsCard::_notify_change() {
  if (_removing_widgets) return;
  Q_EMIT changed(ActionsChoice{_key_slots(), _spacebar_check->isChecked(),
                               _left_click_check->isChecked(), _right_click_check->isChecked()});
}

std::optional<std::int64_t> ActionsCard::parse_delay(std::string_view text) {
  const auto is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // A number beyond the delay field's range is no delay, like any other text
  // that does not read as one.
  std::uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (!negative) {
    if (magnitude > max) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > max + 1) return std::nullopt;
  if (magnitude == max + 1) return std::numeric_limits<std::int64_t>::min();
  return -static_cast<std::int64_t>(magnitude);
}

std::vector<KeySlot> ActionsCard::_key_slots() const {
  std::vector<KeySlot> result;
  for (const auto& owned : _slot_rows) {
    const SlotRow& row = *owned;
    // While a capture waits for its key, the slot keeps the one it had.
    std::string key =
        trimmed(_capturing_row == &row ? _text_before_capture : row.key_entry->text());
    if (key.empty()) continue;
    KeySlot slot = row.slot;
    slot.key = std::move(key);
    slot.delay_ms = parse_delay(row.delay_entry->text().toStdString());
    result.push_back(std::move(slot));
  }
  return result;
}

void ActionsCard::set_config(const SpamConfig& config) {
  _clear_rows();
  for (const KeySlot& slot : config.key_slots) _add_slot_row(slot);
  Q_EMIT slot_rows_changed();
  _spacebar_check->setChecked(config.spam_spacebar);
  _left_click_check->setChecked(config.spam_left_click);
  _right_click_check->setChecked(config.spam_right_click);
  _right_click_hold_field->set_enabled_tick(config.right_click_hold_enabled);
  // A capture under way keeps its disabled "Set" until the captured key comes.
  _right_click_hold_field->replace_key(config.right_click_hold_key_name);
}

}  // namespace quorvik::app

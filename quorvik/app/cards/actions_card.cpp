#include "quorvik/app/cards/actions_card.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <limits>

#include "quorvik/app/cards/entry_commit.h"
#include "quorvik/app/key_capture_field.h"
#include "quorvik/app/retranslate.h"
#include "quorvik/app/theme.h"

namespace quorvik::app {
namespace {

// Columns of the slot grid and of its head strip. Columns 1 and 3 only hold
// the gaps before and after the delay entry.
constexpr int KEY_COLUMN = 0;
constexpr int DELAY_COLUMN = 2;
constexpr int REMOVE_COLUMN = 4;
constexpr int DELAY_WIDTH = 70;
constexpr int REMOVE_WIDTH = 28;

void set_up_columns(QGridLayout* grid) {
  grid->setHorizontalSpacing(0);
  grid->setColumnStretch(KEY_COLUMN, 1);
  grid->setColumnMinimumWidth(1, 10);
  grid->setColumnMinimumWidth(DELAY_COLUMN, DELAY_WIDTH);
  grid->setColumnMinimumWidth(3, 5);
  grid->setColumnMinimumWidth(REMOVE_COLUMN, REMOVE_WIDTH);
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
  _add_block(heads, 0, 5);

  // The scrolling slot list.
  _slots_scroll = new QScrollArea(this);
  _slots_scroll->setObjectName(QStringLiteral("slotsScroll"));
  _slots_scroll->setProperty("transparent", true);
  _slots_scroll->setFrameShape(QFrame::NoFrame);
  _slots_scroll->setWidgetResizable(true);
  _slots_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  _slots_scroll->setFixedHeight(120);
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

  for (const KeySlot& slot : config.key_slots) _add_slot_row(slot);

  _add_btn = new QPushButton(this);
  _add_btn->setObjectName(QStringLiteral("addKeyButton"));
  _add_btn->setFixedHeight(28);
  theme::style_button(_add_btn, QString(), QStringLiteral("#3a3a3a"),
                      QString::fromLatin1(theme::GRAY90));
  connect(_add_btn, &QPushButton::clicked, this, [this] { _add_empty_slot(); });
  _add_block(_add_btn, 5, 10);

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
  connect(_right_click_hold_field, &KeyCaptureField::enabled_toggled, this,
          &ActionsCard::right_click_hold_enabled_changed);
  connect(_right_click_hold_field, &KeyCaptureField::capture_requested, this,
          &ActionsCard::right_click_hold_capture_requested);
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
  SlotRow row;
  row.key_entry = new QLineEdit(_slots_frame);
  QLineEdit* key_entry = row.key_entry;
  when_language_changes(key_entry, [key_entry] { key_entry->setPlaceholderText(tr("key")); });
  row.key_entry->setMinimumWidth(80);
  row.key_entry->setFixedHeight(30);
  row.key_entry->setText(QString::fromStdString(slot.key));
  EntryCommitWatcher::watch(row.key_entry, [this] { _notify_change(); });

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

  _slot_rows.push_back(row);
  _place_row(static_cast<int>(_slot_rows.size()) - 1);
  Q_EMIT slot_rows_changed();
}

// Puts the row at this position into grid row `position` and gives its remove
// button the action "remove this position", fixed now. Every remove or
// rebuild places all rows again, so a button always removes the row it shows.
void ActionsCard::_place_row(int position) {
  SlotRow& row = _slot_rows[static_cast<std::size_t>(position)];
  for (QWidget* w : {static_cast<QWidget*>(row.key_entry), static_cast<QWidget*>(row.delay_entry),
                     static_cast<QWidget*>(row.remove_btn)}) {
    _slots_grid->removeWidget(w);
  }
  _slots_grid->addWidget(row.key_entry, position, KEY_COLUMN);
  _slots_grid->addWidget(row.delay_entry, position, DELAY_COLUMN);
  _slots_grid->addWidget(row.remove_btn, position, REMOVE_COLUMN);
  const QString index = QString::number(position);
  row.key_entry->setObjectName(QStringLiteral("keyEntry_") + index);
  row.delay_entry->setObjectName(QStringLiteral("delayEntry_") + index);
  row.remove_btn->setObjectName(QStringLiteral("removeButton_") + index);
  QObject::disconnect(row.remove_btn, &QPushButton::clicked, nullptr, nullptr);
  connect(row.remove_btn, &QPushButton::clicked, this,
          [this, position] { _remove_slot_row(position); });
}

void ActionsCard::_add_empty_slot() {
  _add_slot_row(KeySlot{});
  _notify_change();
}

void ActionsCard::_remove_slot_row(int position) {
  if (position < 0 || position >= slot_row_count()) return;
  SlotRow gone = _slot_rows[static_cast<std::size_t>(position)];
  _slot_rows.erase(_slot_rows.begin() + position);
  _discard_widgets(gone);
  for (int i = 0; i < slot_row_count(); ++i) _place_row(i);
  Q_EMIT slot_rows_changed();
  _notify_change();
}

void ActionsCard::_clear_rows() {
  std::vector<SlotRow> rows;
  rows.swap(_slot_rows);
  for (const SlotRow& row : rows) _discard_widgets(row);
}

void ActionsCard::_discard_widgets(const SlotRow& row) {
  // Hiding a focused entry moves the focus away, and an entry reports losing
  // the focus as an edit. That report must not reach the controller here: it
  // would read the card half rebuilt (or, in set_config, store the old values
  // over a record just loaded).
  _removing_widgets = true;
  for (QWidget* w : {static_cast<QWidget*>(row.key_entry), static_cast<QWidget*>(row.delay_entry),
                     static_cast<QWidget*>(row.remove_btn)}) {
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
  const int index = _slots_grid->indexOf(_slot_rows[static_cast<std::size_t>(position)].key_entry);
  if (index < 0) return -1;
  int row = -1, column = -1, row_span = 0, column_span = 0;
  _slots_grid->getItemPosition(index, &row, &column, &row_span, &column_span);
  return row;
}

void ActionsCard::_notify_change() {
  if (_removing_widgets) return;
  Q_EMIT changed(
      ActionsChoice{get_key_slots(), get_spacebar(), get_left_click(), get_right_click()});
}

std::optional<std::int64_t> ActionsCard::_parse_delay(std::string_view text) {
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

std::vector<KeySlot> ActionsCard::get_key_slots() const {
  std::vector<KeySlot> result;
  for (const SlotRow& row : _slot_rows) {
    std::string key = trimmed(row.key_entry->text());
    if (key.empty()) continue;
    result.push_back(KeySlot{std::move(key), _parse_delay(row.delay_entry->text().toStdString())});
  }
  return result;
}

std::vector<std::string> ActionsCard::get_keys() const {
  std::vector<std::string> keys;
  for (KeySlot& slot : get_key_slots()) keys.push_back(std::move(slot.key));
  return keys;
}

bool ActionsCard::get_spacebar() const { return _spacebar_check->isChecked(); }
bool ActionsCard::get_left_click() const { return _left_click_check->isChecked(); }
bool ActionsCard::get_right_click() const { return _right_click_check->isChecked(); }

bool ActionsCard::get_right_click_hold_enabled() const {
  return _right_click_hold_field->enabled_tick();
}

void ActionsCard::set_right_click_hold_enabled(bool enabled) {
  _right_click_hold_field->set_enabled_tick(enabled);
}

std::optional<std::string> ActionsCard::get_right_click_hold_key_name() const {
  return _right_click_hold_field->key_name();
}

void ActionsCard::set_right_click_hold_key(const std::optional<std::string>& name) {
  _right_click_hold_field->set_key(name);
}

void ActionsCard::cancel_right_click_hold_capture() { _right_click_hold_field->cancel_capture(); }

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

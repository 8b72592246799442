#pragma once
// What one cycle does: the key slots (a key with an optional delay of its
// own), Space, the left and right mouse buttons, and the right-click hold
// binding. The card reads the key and delay of each slot from its entries on
// demand; the rest of a slot (what the entries do not show) comes from the
// slot the row was made from.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quorvik/app/cards/card.h"
#include "quorvik/app/key_bindings.h"
#include "quorvik/config.h"

class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace quorvik::app {

class KeyCaptureField;
class RecordBar;

// What the user chose on the actions card, sent whole at every change.
struct ActionsChoice {
  std::vector<KeySlot> key_slots;
  bool spacebar = false;
  bool left_click = false;
  bool right_click = false;
};

class ActionsCard : public Card {
  Q_OBJECT

 public:
  explicit ActionsCard(QWidget* parent = nullptr);
  explicit ActionsCard(const SpamConfig& config, QWidget* parent = nullptr);

  // The right-click hold binding's capture field ("Hold Key:", its label and
  // "Set"); the window shows and captures that binding through it.
  KeyCaptureField* right_click_hold_field() const { return _right_click_hold_field; }
  // "Record", "Cancel" and "Undo" of a recording into the slots.
  RecordBar* record_bar() const { return _record_bar; }
  // Rebuilds the rows and ticks from a record; calls no callback and leaves
  // the "Set" button as it is.
  void set_config(const SpamConfig& config);

  // A delay entry's text read as a whole decimal number (optional sign and
  // digits, white space around it ignored); anything else, or a number that
  // does not fit a slot's delay, gives no delay.
  static std::optional<std::int64_t> parse_delay(std::string_view text);

  int slot_row_count() const { return static_cast<int>(_slot_rows.size()); }
  // The grid row that shows the slot row at this position (-1 when none).
  int slot_grid_row(int position) const;

  // Sends the entries as they stand now, committed or not (before a start
  // or a save, so that a key typed without Return counts).
  void commit() { _notify_change(); }

  // A slot row's "Set": while it waits for the key, the row's key entry
  // shows the prompt, takes no typing and holds the focus; the slot keeps
  // its key until a new one comes.
  void begin_slot_key_capture(int position);
  // The key captured: the row's key entry shows it, and the change is sent.
  // Nothing happens when no capture runs (its row is gone).
  void finish_slot_key_capture(const std::string& key_text);
  // The capture ended without a key: the row shows its key again.
  void end_slot_key_capture();
  // The widget that holds the focus while a slot capture runs; nullptr when none runs.
  QWidget* slot_key_capture_widget() const;

  // A slot row's point button while the player picks a point.
  void begin_slot_point_pick(int position);
  // The point picked (nullopt: cancelled, the slot keeps what it had); the
  // change is sent when the slot's point changed.
  void finish_slot_point_pick(const std::optional<SlotPoint>& point);
  bool is_picking() const { return _picking_row != nullptr; }

  // "25 %, 75 %": a point as the row shows it.
  static QString point_text(const SlotPoint& point);
  // "MOUSE_LEFT at 25 %, 75 %", "ctrl+F5": what a slot presses, and where.
  static QString slot_summary(const KeySlot& slot);

 Q_SIGNALS:
  // An entry was committed (Return, or leaving it), an action box toggled by
  // the user, a row added or removed: the card's choice as it now stands.
  void changed(const quorvik::app::ActionsChoice& choice);
  // Slot rows came or went (the user's or a record's); the window orders its
  // Tab chain and names the new controls again.
  void slot_rows_changed();
  // A slot row's "Set": capture the next key or button for that slot.
  void slot_key_capture_requested(int position);
  // A slot row's "Pick": take the next left click as that slot's point.
  void slot_point_pick_requested(int position);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct SlotRow {
    QLineEdit* key_entry = nullptr;     // objectName "keyEntry_<i>"
    QLineEdit* delay_entry = nullptr;   // objectName "delayEntry_<i>"
    QPushButton* remove_btn = nullptr;  // objectName "removeButton_<i>"
    QPushButton* set_btn = nullptr;     // "setKeyButton_<i>": capture a key
    QPushButton* point_btn = nullptr;   // "pointButton_<i>": "Pick", or the point
    // The slot the row was made from: what the entries do not show (members
    // a newer version wrote) comes from here when the row is read.
    KeySlot slot;
  };

  void _build(const SpamConfig& config);
  void _add_slot_row(const KeySlot& slot);
  void _add_empty_slot();
  void _remove_slot_row(int position);
  void _place_row(int position);
  void _clear_rows();
  void _discard_widgets(const SlotRow& row);
  void _notify_change();
  // Slots of the rows in order; rows with an empty key are left out. While a
  // slot capture waits, its row gives the key it had.
  std::vector<KeySlot> _key_slots() const;
  void _fit_right_click_row();
  int _position_of(const SlotRow* row) const;
  SlotRow* _row_at(int position);
  void _point_clicked(int position);
  // The point button's text and the row's spoken summary.
  void _show_point(SlotRow& row, int position);
  std::vector<QWidget*> _row_widgets(const SlotRow& row) const;

  // Rows live on the heap so that a capture or pick can keep one across
  // removals of others.
  std::vector<std::unique_ptr<SlotRow>> _slot_rows;
  SlotRow* _capturing_row = nullptr;  // its key entry shows the prompt
  QString _text_before_capture;
  SlotRow* _picking_row = nullptr;
  bool _removing_widgets = false;
  QScrollArea* _slots_scroll = nullptr;  // objectName "slotsScroll"
  QWidget* _slots_frame = nullptr;
  QGridLayout* _slots_grid = nullptr;
  QPushButton* _add_btn = nullptr;          // "addKeyButton"
  RecordBar* _record_bar = nullptr;         // "recordBar"
  QCheckBox* _spacebar_check = nullptr;     // "spacebarCheck"
  QCheckBox* _left_click_check = nullptr;   // "leftClickCheck"
  QCheckBox* _right_click_check = nullptr;  // "rightClickCheck"
  QBoxLayout* _right_click_row = nullptr;
  QFrame* _right_click_hold_group = nullptr;
  // "rightClickHoldCheck", "rightClickHoldKeyLabel", "rightClickHoldSetButton"
  KeyCaptureField* _right_click_hold_field = nullptr;
};

}  // namespace quorvik::app

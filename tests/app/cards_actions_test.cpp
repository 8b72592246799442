// ActionsCard: slot rows and their re-indexing, delay parsing, the change
// notifications, and the right-click hold row.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "actions_sent.h"
#include "quorvik/app/cards/actions_card.h"
#include "quorvik/app/key_capture_field.h"
#include "quorvik/config.h"

using quorvik::KeySlot;
using quorvik::SpamConfig;
using quorvik::app::ActionsCard;
using quorvik::app::ActionsChoice;
using quorvik::app::KeyCaptureField;
using quorvik::testing::keys_of;
using quorvik::testing::sent_actions;
using quorvik::testing::sent_keys;

Q_DECLARE_METATYPE(std::optional<std::int64_t>)

namespace {

QLineEdit* key_entry(ActionsCard& card, int i) {
  return card.findChild<QLineEdit*>(QStringLiteral("keyEntry_%1").arg(i));
}
QLineEdit* delay_entry(ActionsCard& card, int i) {
  return card.findChild<QLineEdit*>(QStringLiteral("delayEntry_%1").arg(i));
}
QPushButton* remove_button(ActionsCard& card, int i) {
  return card.findChild<QPushButton*>(QStringLiteral("removeButton_%1").arg(i));
}
template <typename T>
T* child(ActionsCard& card, const char* name) {
  return card.findChild<T*>(QString::fromLatin1(name));
}
// The choice a signal of the spy carried.
ActionsChoice choice_at(const QSignalSpy& spy, int i) {
  return spy.at(i).at(0).value<ActionsChoice>();
}
ActionsChoice last_choice(const QSignalSpy& spy) { return choice_at(spy, spy.count() - 1); }
bool hold_ticked(ActionsCard& card) {
  return child<QCheckBox>(card, "rightClickHoldCheck")->isChecked();
}
QString hold_key_shown(ActionsCard& card) {
  return child<QLabel>(card, "rightClickHoldKeyLabel")->text();
}

SpamConfig config_with_keys(const std::vector<std::string>& keys) {
  SpamConfig config;
  config.key_slots.clear();
  for (const auto& k : keys) config.key_slots.push_back(KeySlot{k, std::nullopt});
  return config;
}

}  // namespace

class ActionsCardTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void default_record_gives_four_rows_and_the_same_slots_back() {
    ActionsCard card{SpamConfig{}};
    QCOMPARE(card.slot_row_count(), 4);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(key_entry(card, i)->text(), QString::number(i + 1));
      QCOMPARE(delay_entry(card, i)->text(), QString());
      QCOMPARE(delay_entry(card, i)->placeholderText(), QStringLiteral("default"));
      QCOMPARE(key_entry(card, i)->placeholderText(), QStringLiteral("key"));
    }
    const ActionsChoice sent = sent_actions(card);
    QVERIFY(sent.key_slots == SpamConfig{}.key_slots);
    QCOMPARE(keys_of(sent), (std::vector<std::string>{"1", "2", "3", "4"}));
  }

  void a_record_round_trips_through_the_card() {
    SpamConfig config;
    config.key_slots = {{"q", 25}, {"W", 0}, {"ab", -5}, {"e", std::nullopt}};
    config.spam_spacebar = false;
    config.spam_left_click = true;
    config.spam_right_click = false;
    config.right_click_hold_enabled = true;
    config.right_click_hold_key_name = "MOUSE_5";
    ActionsCard card(config);
    const ActionsChoice sent = sent_actions(card);
    QVERIFY(sent.key_slots == config.key_slots);
    QCOMPARE(sent.spacebar, false);
    QCOMPARE(sent.left_click, true);
    QCOMPARE(sent.right_click, false);
    QCOMPARE(hold_ticked(card), true);
    QCOMPARE(hold_key_shown(card), QStringLiteral("MOUSE_5"));
    QCOMPARE(card.right_click_hold_field()->key_name(), std::optional<std::string>("MOUSE_5"));

    ActionsCard empty(config_with_keys({}));
    QCOMPARE(empty.slot_row_count(), 0);
    QVERIFY(sent_actions(empty).key_slots.empty());
  }

  // What a newer version wrote into a slot is not shown, and survives an
  // edit of the row's key and delay.
  void members_a_newer_version_wrote_survive_editing_the_row() {
    SpamConfig config = config_with_keys({"q", "w"});
    config.key_slots[0].unknown = {{"delay_ms", "repeat", 3}};
    ActionsCard card(config);
    QVERIFY(sent_actions(card).key_slots == config.key_slots);
    key_entry(card, 0)->setText(QStringLiteral("e"));
    delay_entry(card, 0)->setText(QStringLiteral("40"));
    const std::vector<KeySlot> slots = sent_actions(card).key_slots;
    QCOMPARE(slots.size(), std::size_t{2});
    QCOMPARE(slots[0].key, std::string("e"));
    QCOMPARE(slots[0].delay_ms, std::optional<std::int64_t>(40));
    QVERIFY(slots[0].unknown == config.key_slots[0].unknown);
    QVERIFY(slots[1].unknown.empty());
  }

  void rows_say_what_they_press_and_where_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("button");
    const double none = -1;
    QTest::newRow("mouse with point") << "MOUSE_LEFT" << 0.25 << 0.75 << "MOUSE_LEFT at 25 %, 75 %"
                                      << "25 %, 75 %";
    QTest::newRow("fractions") << "mouse_4" << 0.3333 << 1.0 << "mouse_4 at 33.3 %, 100 %"
                               << "33.3 %, 100 %";
    QTest::newRow("chord with point")
        << "ctrl+MOUSE_RIGHT" << 0.0 << 0.5 << "ctrl+MOUSE_RIGHT at 0 %, 50 %"
        << "0 %, 50 %";
    QTest::newRow("key with point") << "ctrl+F5" << 0.5 << 0.5 << "ctrl+F5"
                                    << "50 %, 50 %";
    QTest::newRow("mouse without point") << "MOUSE_LEFT" << none << none << "MOUSE_LEFT"
                                         << "Pick";
  }
  void rows_say_what_they_press_and_where() {
    QFETCH(QString, key);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, summary);
    QFETCH(QString, button);
    SpamConfig config = config_with_keys({key.toStdString()});
    if (x >= 0) config.key_slots[0].at = quorvik::SlotPoint{x, y};
    ActionsCard card(config);
    QCOMPARE(key_entry(card, 0)->accessibleDescription(), summary);
    QCOMPARE(card.findChild<QPushButton*>(QStringLiteral("pointButton_0"))->text(), button);
    QVERIFY(sent_actions(card).key_slots == config.key_slots);
  }

  // While "Set" waits for its key, a row removed above it does not lose the
  // capture, and what the card sends meanwhile has the key the slot had.
  void a_slot_capture_survives_other_rows_going() {
    ActionsCard card(config_with_keys({"a", "b", "c"}));
    QSignalSpy requested(&card, &ActionsCard::slot_key_capture_requested);
    QTest::mouseClick(card.findChild<QPushButton*>(QStringLiteral("setKeyButton_2")),
                      Qt::LeftButton);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toInt(), 2);
    card.begin_slot_key_capture(2);
    QCOMPARE(card.slot_key_capture_widget(), key_entry(card, 2));
    QCOMPARE(sent_keys(card), (std::vector<std::string>{"a", "b", "c"}));
    // The removal and the captured key each send the card's choice.
    QSignalSpy changed(&card, &ActionsCard::changed);
    QTest::mouseClick(remove_button(card, 0), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(keys_of(last_choice(changed)), (std::vector<std::string>{"b", "c"}));
    card.finish_slot_key_capture("F5");
    QCOMPARE(changed.count(), 2);
    QCOMPARE(keys_of(last_choice(changed)), (std::vector<std::string>{"b", "F5"}));
    QCOMPARE(key_entry(card, 1)->text(), QString("F5"));
    QCOMPARE(card.slot_key_capture_widget(), nullptr);
    // A capture whose row went ends with nothing.
    card.begin_slot_key_capture(1);
    QTest::mouseClick(remove_button(card, 1), Qt::LeftButton);
    QCOMPARE(changed.count(), 3);
    card.finish_slot_key_capture("F6");
    QCOMPARE(changed.count(), 3);
    QCOMPARE(sent_keys(card), (std::vector<std::string>{"b"}));
  }

  void entries_are_trimmed_and_empty_keys_left_out() {
    ActionsCard card(config_with_keys({"a", "b", "c"}));
    key_entry(card, 0)->setText(QStringLiteral("  q  "));
    delay_entry(card, 0)->setText(QStringLiteral(" 25 "));
    key_entry(card, 1)->setText(QStringLiteral("   "));
    delay_entry(card, 1)->setText(QStringLiteral("10"));
    key_entry(card, 2)->setText(QStringLiteral("Shift A"));  // passed on as typed
    const std::vector<KeySlot> expected{{"q", 25}, {"Shift A", std::nullopt}};
    QVERIFY(sent_actions(card).key_slots == expected);
    QCOMPARE(card.slot_row_count(), 3);  // the blank row stays on the card
  }

  void delay_text_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<std::int64_t>>("expected");
    const std::optional<std::int64_t> none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("spaces") << "   " << none;
    QTest::newRow("0") << "0" << std::optional<std::int64_t>(0);
    QTest::newRow("-5") << "-5" << std::optional<std::int64_t>(-5);
    QTest::newRow("+7") << "+7" << std::optional<std::int64_t>(7);
    QTest::newRow("padded") << " 25 " << std::optional<std::int64_t>(25);
    QTest::newRow("leading zeros") << "007" << std::optional<std::int64_t>(7);
    QTest::newRow("1.5") << "1.5" << none;
    QTest::newRow("1e3") << "1e3" << none;
    QTest::newRow("x") << "x" << none;
    QTest::newRow("20ms") << "20ms" << none;
    QTest::newRow("sign only") << "-" << none;
    QTest::newRow("inner space") << "1 0" << none;
    QTest::newRow("unicode minus") << QStringLiteral("\u22125") << none;
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0661\u0662") << none;
    QTest::newRow("int64 max") << "9223372036854775807"
                               << std::optional<std::int64_t>(
                                      std::numeric_limits<std::int64_t>::max());
    QTest::newRow("int64 min") << "-9223372036854775808"
                               << std::optional<std::int64_t>(
                                      std::numeric_limits<std::int64_t>::min());
    QTest::newRow("beyond int64") << "9223372036854775808" << none;
    QTest::newRow("far beyond") << "99999999999999999999999" << none;
  }
  void delay_text() {
    QFETCH(QString, text);
    QFETCH(std::optional<std::int64_t>, expected);
    QCOMPARE(ActionsCard::parse_delay(text.toStdString()), expected);
    // The same through a row.
    ActionsCard card(config_with_keys({"k"}));
    delay_entry(card, 0)->setText(text);
    const auto slots_read = sent_actions(card).key_slots;
    QCOMPARE(slots_read.size(), std::size_t{1});
    QCOMPARE(slots_read[0].delay_ms, expected);
  }

  void add_key_adds_an_empty_row_and_notifies_once() {
    ActionsCard card(config_with_keys({"1"}));
    const auto before = sent_actions(card).key_slots;
    QSignalSpy changed(&card, &ActionsCard::changed);
    QTest::mouseClick(child<QPushButton>(card, "addKeyButton"), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(card.slot_row_count(), 2);
    QCOMPARE(card.slot_grid_row(1), 1);
    QCOMPARE(key_entry(card, 1)->text(), QString());
    QVERIFY(last_choice(changed).key_slots == before);  // the empty row is left out
    key_entry(card, 1)->setText(QStringLiteral("z"));
    QCOMPARE(sent_keys(card), (std::vector<std::string>{"1", "z"}));
  }

  void every_remove_button_removes_the_row_it_shows() {
    ActionsCard card(config_with_keys({"A", "B", "C", "D"}));
    QSignalSpy changed(&card, &ActionsCard::changed);

    QPushButton* remove_d = remove_button(card, 3);
    QTest::mouseClick(remove_button(card, 1), Qt::LeftButton);  // B
    QCOMPARE(keys_of(last_choice(changed)), (std::vector<std::string>{"A", "C", "D"}));
    QCOMPARE(remove_button(card, 2), remove_d);  // D's button now removes position 2
    QTest::mouseClick(remove_d, Qt::LeftButton);
    QCOMPARE(keys_of(last_choice(changed)), (std::vector<std::string>{"A", "C"}));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(card.slot_grid_row(0), 0);
    QCOMPARE(card.slot_grid_row(1), 1);
    QCOMPARE(key_entry(card, 1)->text(), QStringLiteral("C"));

    QTest::mouseClick(child<QPushButton>(card, "addKeyButton"), Qt::LeftButton);
    QCOMPARE(card.slot_row_count(), 3);
    QCOMPARE(card.slot_grid_row(2), 2);

    // Removing rows in any order keeps every button on its own row.
    QTest::mouseClick(remove_button(card, 0), Qt::LeftButton);  // A
    QCOMPARE(keys_of(last_choice(changed)), (std::vector<std::string>{"C"}));
    QCOMPARE(card.slot_row_count(), 2);
    QCOMPARE(card.slot_grid_row(1), 1);
  }

  void removing_the_only_row_leaves_an_empty_list() {
    ActionsCard card(config_with_keys({"x"}));
    QSignalSpy changed(&card, &ActionsCard::changed);
    QTest::mouseClick(remove_button(card, 0), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(card.slot_row_count(), 0);
    QVERIFY(last_choice(changed).key_slots.empty());
    // The removed widgets go with the next turn of the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(!key_entry(card, 0), 5000);
  }

  void return_and_leaving_an_entry_each_notify() {
    QWidget window;
    auto* card = new ActionsCard(config_with_keys({"a"}), &window);
    auto* other = new QLineEdit(&window);
    other->move(0, 600);
    window.resize(400, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window, 5000));
    QLineEdit* entry = delay_entry(*card, 0);
    entry->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(entry->hasFocus(), 5000);
    // Counted from here: the window gave its first entry the focus when it
    // opened, and that entry reported leaving it.
    int changes = 0;
    QObject::connect(card, &ActionsCard::changed, [&] { ++changes; });
    QTest::keyClicks(entry, QStringLiteral("40"));
    QCOMPARE(changes, 0);  // typing alone does not notify
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(changes, 1);
    other->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(changes, 2, 5000);
  }

  void check_boxes_notify_when_the_user_toggles_them() {
    ActionsCard card{SpamConfig{}};
    QSignalSpy changed(&card, &ActionsCard::changed);
    std::vector<bool> hold_reports;
    QObject::connect(card.right_click_hold_field(), &KeyCaptureField::enabled_toggled,
                     [&](bool on) { hold_reports.push_back(on); });

    child<QCheckBox>(card, "spacebarCheck")->click();
    child<QCheckBox>(card, "leftClickCheck")->click();
    child<QCheckBox>(card, "rightClickCheck")->click();
    QCOMPARE(changed.count(), 3);
    const ActionsChoice last = last_choice(changed);
    QVERIFY(!last.spacebar && !last.left_click && !last.right_click);

    child<QCheckBox>(card, "rightClickHoldCheck")->click();
    QCOMPARE(hold_reports, std::vector<bool>{true});
    QCOMPARE(changed.count(), 3);  // the hold box reports through its field

    card.right_click_hold_field()->set_enabled_tick(false);
    QCOMPARE(hold_reports, std::vector<bool>{true});
    QVERIFY(!hold_ticked(card));
  }

  void set_config_rebuilds_silently() {
    ActionsCard card(config_with_keys({"a", "b", "c"}));
    int changes = 0;
    QObject::connect(&card, &ActionsCard::changed, [&] { ++changes; });
    SpamConfig next = config_with_keys({"x"});
    next.key_slots[0].delay_ms = 99;
    next.spam_spacebar = false;
    next.right_click_hold_enabled = true;
    next.right_click_hold_key_name = "F9";
    card.set_config(next);
    QCOMPARE(changes, 0);
    QCOMPARE(card.slot_row_count(), 1);
    const ActionsChoice sent = sent_actions(card);
    QVERIFY(sent.key_slots == next.key_slots);
    QCOMPARE(sent.spacebar, false);
    QCOMPARE(hold_ticked(card), true);
    QCOMPARE(hold_key_shown(card), QStringLiteral("F9"));
    QCOMPARE(key_entry(card, 0)->text(), QStringLiteral("x"));
    QCOMPARE(card.slot_grid_row(0), 0);
  }

  void set_config_while_an_entry_has_the_focus_does_not_notify() {
    // Rebuilding the rows takes the focus from a row's entry; that must not
    // report an edit, or the controller would store the old rows over the
    // record it has just loaded.
    QWidget window;
    auto* card = new ActionsCard(config_with_keys({"a", "b"}), &window);
    window.resize(400, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window, 5000));
    QLineEdit* entry = key_entry(*card, 1);
    entry->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(entry->hasFocus(), 5000);
    int changes = 0;
    QObject::connect(card, &ActionsCard::changed, [&] { ++changes; });
    card->set_config(config_with_keys({"z"}));
    QCOMPARE(changes, 0);
    QCOMPARE(sent_keys(*card), std::vector<std::string>{"z"});
  }

  void right_click_hold_capture_states() {
    ActionsCard card{SpamConfig{}};
    KeyCaptureField* field = card.right_click_hold_field();
    auto* label = child<QLabel>(card, "rightClickHoldKeyLabel");
    auto* set = child<QPushButton>(card, "rightClickHoldSetButton");
    QCOMPARE(label->text(), QStringLiteral("Not Set"));
    QCOMPARE(field->key_name(), std::nullopt);
    int starts = 0;
    QObject::connect(field, &KeyCaptureField::capture_requested, [&] { ++starts; });

    QTest::mouseClick(set, Qt::LeftButton);
    QCOMPARE(starts, 1);
    QCOMPARE(label->text(), QStringLiteral("Press..."));
    QVERIFY(!set->isEnabled());
    QCOMPARE(field->key_name(), std::nullopt);  // not the prompt

    // A profile chosen during the capture replaces the text, the button stays off.
    SpamConfig config;
    config.right_click_hold_key_name = "MOUSE_4";
    card.set_config(config);
    QCOMPARE(label->text(), QStringLiteral("MOUSE_4"));
    QVERIFY(!set->isEnabled());

    field->set_key(std::string("X"));
    QCOMPARE(label->text(), QStringLiteral("X"));
    QVERIFY(set->isEnabled());
    QCOMPARE(field->key_name(), std::optional<std::string>("X"));

    QTest::mouseClick(set, Qt::LeftButton);
    QCOMPARE(field->key_name(), std::optional<std::string>("X"));
    field->cancel_capture();
    QVERIFY(set->isEnabled());
    QCOMPARE(label->text(), QStringLiteral("Press..."));

    field->set_key(std::string());
    QCOMPARE(label->text(), QStringLiteral("Not Set"));
    field->set_key(std::nullopt);
    QCOMPARE(field->key_name(), std::nullopt);
  }

  void texts_of_the_card() {
    ActionsCard card{SpamConfig{}};
    QCOMPARE(card.header_label()->text(), QStringLiteral("Keys to Spam"));
    QCOMPARE(child<QPushButton>(card, "addKeyButton")->text(), QStringLiteral("+ Add Key"));
    QCOMPARE(remove_button(card, 0)->text(), QStringLiteral("\u2715"));
    QCOMPARE(child<QCheckBox>(card, "spacebarCheck")->text(), QStringLiteral("Spacebar"));
    QCOMPARE(child<QCheckBox>(card, "leftClickCheck")->text(), QStringLiteral("Left Mouse Click"));
    QCOMPARE(child<QCheckBox>(card, "rightClickCheck")->text(),
             QStringLiteral("Right Mouse Click"));
    QCOMPARE(child<QCheckBox>(card, "rightClickHoldCheck")->text(), QStringLiteral("Hold Key:"));
    QCOMPARE(child<QPushButton>(card, "rightClickHoldSetButton")->text(), QStringLiteral("Set"));
  }
};

QTEST_MAIN(ActionsCardTest)
#include "cards_actions_test.moc"

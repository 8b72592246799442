// The key binding cards: each shows its row of the binding table, key names
// and the no-key text, the capture states, and the enable box that only the
// user's toggle reports.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quorvik/app/cards/key_binding_card.h"
#include "quorvik/app/key_bindings.h"
#include "quorvik/app/key_capture_field.h"
#include "quorvik/app/retranslate.h"

using namespace quorvik::app;
using quorvik::Binding;

Q_DECLARE_METATYPE(quorvik::Binding)

namespace {

QLabel* key_label(QWidget* card) { return card->findChild<QLabel*>(QStringLiteral("keyLabel")); }
QPushButton* capture_button(QWidget* card) {
  return card->findChild<QPushButton*>(QStringLiteral("captureButton"));
}
QCheckBox* enable_check(QWidget* card) {
  return card->findChild<QCheckBox*>(QStringLiteral("enableCheck"));
}

// The card the window shows for a binding of the table.
std::unique_ptr<KeyBindingCard> make_card(Binding binding, const std::optional<std::string>& key,
                                          bool enabled) {
  return std::make_unique<KeyBindingCard>(binding, key, enabled);
}

// A text of the binding table as the window shows it.
QString shown(const char* context, const QString& source) { return translated(context, source); }
QString shown(const char* context, const char* source) { return translated(context, source); }

}  // namespace

class KeyBindingCardsTest : public QObject {
  Q_OBJECT

  // Every row of the table that has a card of its own.
  static void card_rows() {
    QTest::addColumn<Binding>("binding");
    for (const BindingRow& row : binding_table()) {
      if (*row.header) QTest::newRow(row.header) << row.binding;
    }
  }
  // The hold cards: the rows whose binding has an enable box.
  static void hold_rows() {
    QTest::addColumn<Binding>("binding");
    for (const Binding binding : {Binding::hold, Binding::focus_hold}) {
      QTest::newRow(binding_row(binding).header) << binding;
    }
  }

 private Q_SLOTS:
  void each_card_shows_its_row_data() { card_rows(); }
  void each_card_shows_its_row() {
    QFETCH(Binding, binding);
    const BindingRow& row = binding_row(binding);
    auto card = make_card(binding, std::string("F2"), false);
    QVERIFY2(card, "a row with a header has a card");
    QCOMPARE(card->header_label()->text(), shown("Card", row.header));
    auto* description = card->findChild<QLabel*>(QStringLiteral("descriptionLabel"));
    QCOMPARE(description != nullptr, *row.description != '\0');
    if (description) QCOMPARE(description->text(), shown("KeyBindings", row.description));
    QCOMPARE(capture_button(card.get())->text(), shown("KeyBindings", row.look.capture_text));
    QCOMPARE(enable_check(card.get()) != nullptr, row.look.has_enable_check);
    // What a screen reader says: the capture button's name with the key, the
    // box's own name.
    const QString spoken = capture_button(card.get())->accessibleName();
    QVERIFY2(spoken.startsWith(shown("KeyBindings", row.look.spoken_capture)), qPrintable(spoken));
    QVERIFY2(spoken.contains(QStringLiteral("F2")), qPrintable(spoken));
    if (QCheckBox* check = enable_check(card.get())) {
      QCOMPARE(check->accessibleName(), shown("KeyBindings", row.look.spoken_enable));
    }
    QCOMPARE(card->capture_field()->key_name(), std::optional<std::string>("F2"));
  }

  void hotkey_card_key_names() {
    KeyBindingCard card(Binding::toggle, std::string("PAGE_UP"), false);
    QCOMPARE(key_label(&card)->text(), QStringLiteral("PAGE_UP"));
    card.capture_field()->set_key(std::string());
    QCOMPARE(key_label(&card)->text(), QString());  // the toggle card has no "Not Set"
  }

  void hold_cards_show_not_set_for_no_key_data() { hold_rows(); }
  void hold_cards_show_not_set_for_no_key() {
    QFETCH(Binding, binding);
    const QString not_set = shown("KeyBindings", binding_row(binding).look.no_key_text);
    for (const std::optional<std::string>& initial :
         {std::optional<std::string>(), std::optional<std::string>(std::string())}) {
      auto card = make_card(binding, initial, false);
      QCOMPARE(key_label(card.get())->text(), not_set);
      QCOMPARE(card->capture_field()->key_name(), std::nullopt);
    }
    auto card = make_card(binding, std::string("X"), true);
    KeyCaptureField* field = card->capture_field();
    QCOMPARE(field->key_name(), std::optional<std::string>("X"));
    QVERIFY(enable_check(card.get())->isChecked());
    field->set_key(std::string());
    QCOMPARE(key_label(card.get())->text(), not_set);
    QCOMPARE(field->key_name(), std::nullopt);
    field->set_key(std::nullopt);
    QCOMPARE(key_label(card.get())->text(), not_set);
  }

  void capture_shows_the_prompt_until_a_key_arrives_data() { hold_rows(); }
  void capture_shows_the_prompt_until_a_key_arrives() {
    QFETCH(Binding, binding);
    const QString prompt = shown("KeyBindings", binding_row(binding).look.prompt);
    auto card = make_card(binding, std::string("Q"), false);
    KeyCaptureField* field = card->capture_field();
    int starts = 0;
    QObject::connect(field, &KeyCaptureField::capture_requested, [&] { ++starts; });

    QTest::mouseClick(capture_button(card.get()), Qt::LeftButton);
    QCOMPARE(starts, 1);
    QCOMPARE(key_label(card.get())->text(), prompt);
    QVERIFY(!capture_button(card.get())->isEnabled());
    // Read while capturing: the binding is still the key shown before, never
    // the prompt text.
    QCOMPARE(field->key_name(), std::optional<std::string>("Q"));

    field->set_key(std::string("MOUSE_4"));
    QCOMPARE(key_label(card.get())->text(), QStringLiteral("MOUSE_4"));
    QCOMPARE(field->key_name(), std::optional<std::string>("MOUSE_4"));
    QVERIFY(capture_button(card.get())->isEnabled());
    QCOMPARE(starts, 1);
  }

  void cancel_capture_enables_the_button_and_keeps_the_prompt() {
    const QString prompt = shown("KeyBindings", binding_row(Binding::toggle).look.prompt);
    KeyBindingCard toggle(Binding::toggle, std::string("F6"), false);
    int starts = 0;
    QObject::connect(toggle.capture_field(), &KeyCaptureField::capture_requested,
                     [&] { ++starts; });
    QTest::mouseClick(capture_button(&toggle), Qt::LeftButton);
    QCOMPARE(starts, 1);
    QCOMPARE(key_label(&toggle)->text(), prompt);
    toggle.capture_field()->cancel_capture();
    QVERIFY(capture_button(&toggle)->isEnabled());
    QCOMPARE(key_label(&toggle)->text(), prompt);

    KeyBindingCard hold(Binding::hold, std::nullopt, false);
    QTest::mouseClick(capture_button(&hold), Qt::LeftButton);
    hold.capture_field()->cancel_capture();
    QCOMPARE(hold.capture_field()->key_name(), std::nullopt);  // "Not Set" before the capture
    // A second capture after a cancel still remembers the key shown before both.
    KeyBindingCard named(Binding::hold, std::string("F2"), false);
    QTest::mouseClick(capture_button(&named), Qt::LeftButton);
    named.capture_field()->cancel_capture();
    QTest::mouseClick(capture_button(&named), Qt::LeftButton);
    QCOMPARE(named.capture_field()->key_name(), std::optional<std::string>("F2"));
  }

  void only_the_users_toggle_reports_the_enable_box_data() { hold_rows(); }
  void only_the_users_toggle_reports_the_enable_box() {
    QFETCH(Binding, binding);
    auto card = make_card(binding, std::nullopt, false);
    QCheckBox* check = enable_check(card.get());
    std::vector<bool> reports;
    QObject::connect(card->capture_field(), &KeyCaptureField::enabled_toggled,
                     [&](bool on) { reports.push_back(on); });

    card->capture_field()->set_enabled_tick(true);
    QVERIFY(check->isChecked());
    QVERIFY(reports.empty());

    check->click();  // the user unticks
    QCOMPARE(reports, std::vector<bool>{false});
    QVERIFY(!check->isChecked());
    check->click();
    QCOMPARE(reports, (std::vector<bool>{false, true}));
  }
};

QTEST_MAIN(KeyBindingCardsTest)
#include "cards_key_binding_test.moc"

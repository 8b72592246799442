// The three key binding cards: key names and "Not Set", the capture states,
// and the enable box that only the user's toggle reports.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quorvik/app/cards/focus_hold_key_card.h"
#include "quorvik/app/cards/hold_key_card.h"
#include "quorvik/app/cards/hotkey_card.h"

using namespace quorvik::app;

namespace {

QLabel* key_label(QWidget* card) { return card->findChild<QLabel*>(QStringLiteral("keyLabel")); }
QPushButton* capture_button(QWidget* card) {
  return card->findChild<QPushButton*>(QStringLiteral("captureButton"));
}
QCheckBox* enable_check(QWidget* card) {
  return card->findChild<QCheckBox*>(QStringLiteral("enableCheck"));
}

// Both hold cards behave alike; each test runs on both.
std::unique_ptr<KeyBindingCard> make_hold_card(int which, const std::optional<std::string>& key,
                                               bool enabled) {
  if (which == 0) return std::make_unique<HoldKeyCard>(key, enabled);
  return std::make_unique<FocusHoldKeyCard>(key, enabled);
}

}  // namespace

class KeyBindingCardsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void texts_of_each_card() {
    HotkeyCard toggle;
    HoldKeyCard hold;
    FocusHoldKeyCard focus;
    QCOMPARE(toggle.header_label()->text(), QStringLiteral("Toggle Hotkey"));
    QCOMPARE(capture_button(&toggle)->text(), QStringLiteral("Change Key"));
    QVERIFY(!enable_check(&toggle));
    QVERIFY(!toggle.findChild<QLabel*>(QStringLiteral("descriptionLabel")));

    QCOMPARE(hold.header_label()->text(), QStringLiteral("Hold-to-Spam Key"));
    QCOMPARE(hold.findChild<QLabel*>(QStringLiteral("descriptionLabel"))->text(),
             QStringLiteral("Hold key to spam, release to stop"));
    QCOMPARE(capture_button(&hold)->text(), QStringLiteral("Set Key"));

    QCOMPARE(focus.header_label()->text(), QStringLiteral("Focus Hold Key"));
    QCOMPARE(focus.findChild<QLabel*>(QStringLiteral("descriptionLabel"))->text(),
             QStringLiteral("Hold to spam ONLY this key/button itself"));
    QCOMPARE(capture_button(&focus)->text(), QStringLiteral("Set Key"));
  }

  void hotkey_card_key_names() {
    HotkeyCard default_card;
    QCOMPARE(key_label(&default_card)->text(), QStringLiteral("F6"));
    HotkeyCard card(std::string("PAGE_UP"));
    QCOMPARE(key_label(&card)->text(), QStringLiteral("PAGE_UP"));
    card.set_key(std::string());
    QCOMPARE(key_label(&card)->text(), QString());  // the toggle card has no "Not Set"
  }

  void hold_cards_show_not_set_for_no_key_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("hold") << 0;
    QTest::newRow("focus hold") << 1;
  }
  void hold_cards_show_not_set_for_no_key() {
    QFETCH(int, which);
    for (const std::optional<std::string>& initial :
         {std::optional<std::string>(), std::optional<std::string>(std::string())}) {
      auto card = make_hold_card(which, initial, false);
      QCOMPARE(key_label(card.get())->text(), QStringLiteral("Not Set"));
      QCOMPARE(card->get_key_name(), std::nullopt);
    }
    auto card = make_hold_card(which, std::string("X"), true);
    QCOMPARE(card->get_key_name(), std::optional<std::string>("X"));
    QVERIFY(card->get_enabled());
    card->set_key(std::string());
    QCOMPARE(key_label(card.get())->text(), QStringLiteral("Not Set"));
    QCOMPARE(card->get_key_name(), std::nullopt);
    card->set_key(std::nullopt);
    QCOMPARE(key_label(card.get())->text(), QStringLiteral("Not Set"));
  }

  void capture_shows_the_prompt_until_a_key_arrives_data() {
    hold_cards_show_not_set_for_no_key_data();
  }
  void capture_shows_the_prompt_until_a_key_arrives() {
    QFETCH(int, which);
    auto card = make_hold_card(which, std::string("Q"), false);
    int starts = 0;
    QObject::connect(card.get(), &KeyBindingCard::capture_requested, [&] { ++starts; });

    QTest::mouseClick(capture_button(card.get()), Qt::LeftButton);
    QCOMPARE(starts, 1);
    QCOMPARE(key_label(card.get())->text(), QStringLiteral("Press key/btn..."));
    QVERIFY(!capture_button(card.get())->isEnabled());
    // Read while capturing: the binding is still the key shown before, never
    // the prompt text.
    QCOMPARE(card->get_key_name(), std::optional<std::string>("Q"));

    card->set_key(std::string("MOUSE_4"));
    QCOMPARE(key_label(card.get())->text(), QStringLiteral("MOUSE_4"));
    QCOMPARE(card->get_key_name(), std::optional<std::string>("MOUSE_4"));
    QVERIFY(capture_button(card.get())->isEnabled());
    QCOMPARE(starts, 1);
  }

  void cancel_capture_enables_the_button_and_keeps_the_prompt() {
    HotkeyCard toggle;
    int starts = 0;
    QObject::connect(&toggle, &KeyBindingCard::capture_requested, [&] { ++starts; });
    QTest::mouseClick(capture_button(&toggle), Qt::LeftButton);
    QCOMPARE(starts, 1);
    QCOMPARE(key_label(&toggle)->text(), QStringLiteral("Press key/btn..."));
    toggle.cancel_capture();
    QVERIFY(capture_button(&toggle)->isEnabled());
    QCOMPARE(key_label(&toggle)->text(), QStringLiteral("Press key/btn..."));

    HoldKeyCard hold(std::nullopt, false);
    QTest::mouseClick(capture_button(&hold), Qt::LeftButton);
    hold.cancel_capture();
    QCOMPARE(hold.get_key_name(), std::nullopt);  // "Not Set" before the capture
    // A second capture after a cancel still remembers the key shown before both.
    HoldKeyCard named(std::string("F2"), false);
    QTest::mouseClick(capture_button(&named), Qt::LeftButton);
    named.cancel_capture();
    QTest::mouseClick(capture_button(&named), Qt::LeftButton);
    QCOMPARE(named.get_key_name(), std::optional<std::string>("F2"));
  }

  void only_the_users_toggle_reports_the_enable_box_data() {
    hold_cards_show_not_set_for_no_key_data();
  }
  void only_the_users_toggle_reports_the_enable_box() {
    QFETCH(int, which);
    auto card = make_hold_card(which, std::nullopt, false);
    std::vector<bool> reports;
    QObject::connect(card.get(), &KeyBindingCard::enabled_changed,
                     [&](bool on) { reports.push_back(on); });

    card->set_enabled(true);
    QVERIFY(card->get_enabled());
    QVERIFY(reports.empty());

    enable_check(card.get())->click();  // the user unticks
    QCOMPARE(reports, std::vector<bool>{false});
    QVERIFY(!card->get_enabled());
    enable_check(card.get())->click();
    QCOMPARE(reports, (std::vector<bool>{false, true}));
  }
};

QTEST_MAIN(KeyBindingCardsTest)
#include "cards_key_binding_test.moc"

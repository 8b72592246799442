// FocusSettingsCard, SettingsCard and ProfileCard.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quorvik/app/cards/focus_settings_card.h"
#include "quorvik/app/cards/profile_card.h"
#include "quorvik/app/cards/settings_card.h"
#include "quorvik/config.h"

using quorvik::SpamConfig;
using namespace quorvik::app;

namespace {

template <typename T>
T* child(QWidget& card, const char* name) {
  return card.findChild<T*>(QString::fromLatin1(name));
}

using Names = std::vector<std::string>;

// What the focus card sends when the window asks for its entries as they
// stand (before a start or a save).
FocusChoice sent_focus(FocusSettingsCard& card) {
  QSignalSpy spy(&card, &FocusSettingsCard::changed);
  card.commit();
  if (spy.count() != 1) {
    QTest::qFail("commit() did not send the card's choice once", __FILE__, __LINE__);
    return {};
  }
  return spy.takeFirst().at(0).value<FocusChoice>();
}

// Opens a combo box's list with the mouse and clicks the item with `text`.
void choose_with_mouse(QComboBox* combo, const QString& text) {
  QTest::mouseClick(combo, Qt::LeftButton);
  QAbstractItemView* view = combo->view();
  QVERIFY(QTest::qWaitFor([&] { return view->isVisible(); }));
  const int row = combo->findText(text);
  QVERIFY2(row >= 0, qPrintable(text));
  const QRect rect = view->visualRect(combo->model()->index(row, 0));
  const QPoint item(view->viewport()->width() / 2, rect.center().y());
  // The list ignores a release that comes within a double-click interval of
  // its opening (the release of the click that opened it); a user's pick
  // comes later, after the pointer moved onto the item.
  QTest::mouseMove(view->viewport(), item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item,
                    QApplication::doubleClickInterval() + 100);
  QVERIFY(QTest::qWaitFor([&] { return !view->isVisible(); }));
}

// Answers the next modal "Save Profile" dialog: types the text and accepts,
// or rejects it when text is nullopt.
void answer_save_dialog(std::optional<QString> text, bool* seen) {
  QTimer::singleShot(0, [text, seen] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      answer_save_dialog(text, seen);  // not up yet: look again on the next turn
      return;
    }
    *seen = dialog->windowTitle() == QLatin1String("Save Profile") &&
            dialog->labelText() == QLatin1String("Enter profile name:");
    if (text) {
      dialog->setTextValue(*text);
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
}

}  // namespace

class SettingsCardsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // ---- FocusSettingsCard ----
  void focus_card_shows_the_record() {
    SpamConfig config;
    config.target_windows = {"Diablo IV", "Path of Exile"};
    config.pause_on_focus_loss = false;
    config.humanize_timing = true;
    FocusSettingsCard card(config);
    auto* entry = child<QLineEdit>(card, "windowsEntry");
    QCOMPARE(entry->text(), QStringLiteral("Diablo IV, Path of Exile"));
    QCOMPARE(entry->placeholderText(), QStringLiteral("Diablo IV, Path of Exile"));
    QCOMPARE(child<QCheckBox>(card, "pauseOnFocusCheck")->isChecked(), false);
    QCOMPARE(child<QCheckBox>(card, "humanizeCheck")->isChecked(), true);
    const FocusChoice sent = sent_focus(card);
    QVERIFY(sent.target_windows == (Names{"Diablo IV", "Path of Exile"}));
    QCOMPARE(sent.pause_on_focus, false);
    QCOMPARE(sent.humanize, true);

    config.target_windows = {};
    card.set_config(config);
    QCOMPARE(entry->text(), QString());
    QVERIFY(sent_focus(card).target_windows.empty());
  }

  void target_windows_are_split_at_commas_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("double and trailing commas")
        << "Diablo IV,, Path of Exile , " << QStringList{"Diablo IV", "Path of Exile"};
    QTest::newRow("only spaces piece") << "a,   ,b" << QStringList{"a", "b"};
    QTest::newRow("repeats kept") << "a, a" << QStringList{"a", "a"};
    QTest::newRow("inner spaces kept") << "  Path  of  Exile  " << QStringList{"Path  of  Exile"};
    QTest::newRow("non-ASCII") << QStringLiteral("\u00c9lite,\u3000\u6226\u56fd ")
                               << QStringList{QStringLiteral("\u00c9lite"),
                                              QStringLiteral("\u6226\u56fd")};
  }
  void target_windows_are_split_at_commas() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    FocusSettingsCard card;
    child<QLineEdit>(card, "windowsEntry")->setText(text);
    QStringList got;
    for (const auto& w : sent_focus(card).target_windows) got << QString::fromStdString(w);
    QCOMPARE(got, expected);
  }

  void focus_card_notifies_for_the_user_only() {
    QWidget window;
    auto* card = new FocusSettingsCard(SpamConfig{}, &window);
    auto* other = new QLineEdit(&window);
    other->move(0, 400);
    window.resize(400, 500);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window, 5000));
    QSignalSpy changed(card, &FocusSettingsCard::changed);

    card->set_config(SpamConfig{.pause_on_focus_loss = false, .humanize_timing = false});
    QCOMPARE(changed.count(), 0);

    child<QCheckBox>(*card, "pauseOnFocusCheck")->click();
    QCOMPARE(changed.count(), 1);
    child<QCheckBox>(*card, "humanizeCheck")->click();
    QCOMPARE(changed.count(), 2);
    const FocusChoice last = changed.at(1).at(0).value<FocusChoice>();
    QVERIFY(last.pause_on_focus && last.humanize);

    auto* entry = child<QLineEdit>(*card, "windowsEntry");
    entry->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(entry->hasFocus(), 5000);
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(changed.count(), 3);
    other->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 4, 5000);
  }

  // ---- SettingsCard ----
  void startup_box_when_installed() {
    bool entry = false;
    bool fail_writes = false;
    std::vector<bool> writes;
    StartupControl control{true, [&] { return entry; },
                           [&](bool on) {
                             writes.push_back(on);
                             if (fail_writes) return false;
                             entry = on;
                             return true;
                           }};
    SettingsCard card(control);
    auto* box = child<QCheckBox>(card, "startupCheck");
    QVERIFY(box->isEnabled());
    QVERIFY(!child<QLabel>(card, "startupNote"));
    QCOMPARE(box->text(), SettingsCard::startup_text());

    box->click();  // write succeeds
    QVERIFY(box->isChecked());
    QVERIFY(entry);

    fail_writes = true;
    box->click();  // unticking fails: the tick goes back
    QVERIFY(box->isChecked());
    QVERIFY(entry);
    QCOMPARE(writes, (std::vector<bool>{true, false}));

    entry = false;  // changed by someone else: not shown
    QVERIFY(box->isChecked());
  }

  void startup_box_failing_to_tick_stays_unticked() {
    StartupControl control{true, [] { return false; }, [](bool) { return false; }};
    SettingsCard card(control);
    auto* box = child<QCheckBox>(card, "startupCheck");
    box->click();
    QVERIFY(!box->isChecked());
  }

  void startup_box_in_a_development_run() {
    int writes = 0;
    StartupControl control{false, [] { return true; },
                           [&](bool) {
                             ++writes;
                             return true;
                           }};
    SettingsCard card(control);
    auto* box = child<QCheckBox>(card, "startupCheck");
    QVERIFY(!box->isEnabled());
    QVERIFY(box->isChecked());  // shows the entry a packaged run left
    auto* note = child<QLabel>(card, "startupNote");
    QVERIFY(note);
    QCOMPARE(note->text(), SettingsCard::unavailable_note_text());
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(writes, 0);
#ifndef _WIN32
    QCOMPARE(SettingsCard::startup_text(), QStringLiteral("Start at login"));
    QCOMPARE(SettingsCard::unavailable_note_text(),
             QStringLiteral("(Only available when installed)"));
#else
    QCOMPARE(SettingsCard::startup_text(), QStringLiteral("Start with Windows"));
    QCOMPARE(SettingsCard::unavailable_note_text(),
             QStringLiteral("(Only available in packaged exe)"));
#endif
  }

  // ---- ProfileCard ----
  void profile_card_initial_name_data() {
    QTest::addColumn<QStringList>("profiles");
    QTest::addColumn<QString>("active");  // "<none>" for absent
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("values");
    const QStringList three{"Default", "Fast Gaming", "Clicks Only"};
    QTest::newRow("active given") << three << "Fast Gaming"
                                  << "Fast Gaming" << three;
    QTest::newRow("no active") << three << "<none>"
                               << "Default" << three;
    QTest::newRow("empty active") << three << ""
                                  << "Default" << three;
    QTest::newRow("no profiles") << QStringList{} << "<none>"
                                 << "" << QStringList{"Default"};
  }
  void profile_card_initial_name() {
    QFETCH(QStringList, profiles);
    QFETCH(QString, active);
    QFETCH(QString, shown);
    QFETCH(QStringList, values);
    Names names;
    for (const auto& p : profiles) names.push_back(p.toStdString());
    std::optional<std::string> active_name;
    if (active != QLatin1String("<none>")) active_name = active.toStdString();
    ProfileCard card(names, active_name);
    QCOMPARE(QString::fromStdString(card.selected()), shown);
    QStringList got;
    for (const auto& v : card.values()) got << QString::fromStdString(v);
    QCOMPARE(got, values);
    QCOMPARE(child<QComboBox>(card, "profileDropdown")->currentText(), shown);
  }

  void picking_a_name_reports_it_even_when_already_shown() {
    ProfileCard card(Names{"Default", "Fast Gaming"}, std::string("Default"));
    Names picked;
    QObject::connect(&card, &ProfileCard::profile_selected,
                     [&](const std::string& n) { picked.push_back(n); });
    auto* dropdown = child<QComboBox>(card, "profileDropdown");
    Q_EMIT dropdown->activated(1);
    Q_EMIT dropdown->activated(1);
    QCOMPARE(picked, (Names{"Fast Gaming", "Fast Gaming"}));
    QCOMPARE(card.selected(), std::string("Fast Gaming"));

    card.set_profiles(Names{"Default", "Fast Gaming"});  // program side: silent
    QCOMPARE(picked.size(), std::size_t{2});
  }

  void set_profiles_keeps_or_replaces_the_shown_name() {
    ProfileCard card(Names{"A", "B"}, std::string("B"));
    card.set_profiles(Names{"A", "B", "C"});
    QCOMPARE(card.selected(), std::string("B"));
    card.set_profiles(Names{"A", "B", "C"}, std::string("C"));
    QCOMPARE(card.selected(), std::string("C"));
    QCOMPARE(child<QComboBox>(card, "profileDropdown")->currentText(), QStringLiteral("C"));
    card.set_profiles(Names{}, std::nullopt);
    QCOMPARE(card.values(), Names{"Default"});
  }

  void deleting_the_shown_profile_leaves_no_vanished_name() {
    ProfileCard card(Names{"Default", "Mine"}, std::string("Mine"));
    Names deleted;
    // What the controller does: delete in the store, then pass the names and
    // no active name.
    QObject::connect(&card, &ProfileCard::delete_requested, [&](const std::string& n) {
      deleted.push_back(n);
      card.set_profiles(Names{"Default"}, std::nullopt);
    });
    auto* del = child<QPushButton>(card, "deleteProfileButton");
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(deleted, Names{"Mine"});
    QCOMPARE(card.selected(), std::string());
    QCOMPARE(child<QComboBox>(card, "profileDropdown")->currentText(), QString());
    // Nothing shown: Delete has no name to pass on.
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(deleted, Names{"Mine"});
  }

  void save_dialog_passes_the_name_as_typed() {
    ProfileCard card(Names{"Default"}, std::string("Default"));
    Names saved;
    QObject::connect(&card, &ProfileCard::save_requested,
                     [&](const std::string& n) { saved.push_back(n); });
    auto* save = child<QPushButton>(card, "saveProfileButton");

    bool seen = false;
    answer_save_dialog(QStringLiteral("  My Profile "), &seen);
    save->click();
    QVERIFY(seen);
    QCOMPARE(saved, Names{"  My Profile "});

    answer_save_dialog(QStringLiteral("   "), &seen);
    save->click();
    QCOMPARE(saved, (Names{"  My Profile ", "   "}));

    answer_save_dialog(QString(), &seen);  // empty name: nothing
    save->click();
    answer_save_dialog(std::nullopt, &seen);  // cancelled: nothing
    save->click();
    QCOMPARE(saved.size(), std::size_t{2});

    answer_save_dialog(QStringLiteral("\u00dcber \u5b9f\u9a13"), &seen);
    save->click();
    QCOMPARE(saved.back(), std::string("\u00dcber \u5b9f\u9a13"));
  }

  void press_length_is_chosen_by_keyboard_and_mouse() {
    SettingsCard card;
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto* combo = child<QComboBox>(card, "pressLengthCombo");
    QVERIFY(combo);
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i);
    QCOMPARE(offered, (QStringList{"0 ms", "16 ms", "33 ms", "50 ms"}));
    QCOMPARE(card.press_length_ms(), std::int64_t{0});
    std::vector<qint64> reports;
    QObject::connect(&card, &SettingsCard::press_length_changed,
                     [&](qint64 ms) { reports.push_back(ms); });

    // Keyboard: the arrows step through the lengths.
    combo->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return combo->hasFocus(); }));
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(card.press_length_ms(), std::int64_t{33});
    QCOMPARE(reports, (std::vector<qint64>{16, 33}));

    choose_with_mouse(combo, "50 ms");
    QCOMPARE(card.press_length_ms(), std::int64_t{50});
    QCOMPARE(reports.back(), qint64{50});

    // Shown by the program: no report.
    reports.clear();
    card.set_press_length_ms(16);
    QCOMPARE(combo->currentText(), QStringLiteral("16 ms"));
    QVERIFY(reports.empty());
  }

  void press_length_not_offered_is_shown_and_kept() {
    SettingsCard card;
    auto* combo = child<QComboBox>(card, "pressLengthCombo");
    std::vector<qint64> reports;
    QObject::connect(&card, &SettingsCard::press_length_changed,
                     [&](qint64 ms) { reports.push_back(ms); });
    // A hand-edited file's 25 ms: shown as it is, in order among the others.
    card.set_press_length_ms(25);
    QCOMPARE(card.press_length_ms(), std::int64_t{25});
    QCOMPARE(combo->currentText(), QStringLiteral("25 ms"));
    QCOMPARE(combo->itemText(2), QStringLiteral("25 ms"));
    QCOMPARE(combo->count(), 5);
    QVERIFY(reports.empty());
    // Shown again (the same record read back): still there, still one.
    card.set_press_length_ms(25);
    QCOMPARE(combo->count(), 5);
    // Another record's length: the odd one leaves the menu.
    card.set_press_length_ms(50);
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->findText("25 ms"), -1);
    card.set_press_length_ms(-5);
    QCOMPARE(combo->itemText(0), QStringLiteral("-5 ms"));
    QCOMPARE(card.press_length_ms(), std::int64_t{-5});
  }

  void press_length_is_disabled_while_humanized_timing_is_on() {
    SettingsCard card;
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto* combo = child<QComboBox>(card, "pressLengthCombo");
    auto* note = child<QLabel>(card, "pressLengthNote");
    QVERIFY(note);
    QVERIFY(combo->isEnabled());
    QVERIFY(!note->isVisible());

    card.set_press_length_in_use(false);
    QVERIFY(!combo->isEnabled());
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("(Not used while humanized timing is on)"));
    std::vector<qint64> reports;
    QObject::connect(&card, &SettingsCard::press_length_changed,
                     [&](qint64 ms) { reports.push_back(ms); });
    QTest::mouseClick(combo, Qt::LeftButton);
    QTest::keyClick(combo, Qt::Key_Down);
    QVERIFY(reports.empty());
    QCOMPARE(card.press_length_ms(), std::int64_t{0});

    card.set_press_length_in_use(true);
    QVERIFY(combo->isEnabled());
    QVERIFY(!note->isVisible());
  }

  void texts_of_the_cards() {
    FocusSettingsCard focus;
    SettingsCard settings;
    ProfileCard profiles;
    QCOMPARE(focus.header_label()->text(), QStringLiteral("Focus & Timing"));
    QCOMPARE(child<QCheckBox>(focus, "pauseOnFocusCheck")->text(),
             QStringLiteral("Pause when game window unfocused"));
    QCOMPARE(child<QCheckBox>(focus, "humanizeCheck")->text(),
             QStringLiteral("Humanize timing (natural key delays)"));
    QCOMPARE(settings.header_label()->text(), QStringLiteral("Application Settings"));
    QCOMPARE(profiles.header_label()->text(), QStringLiteral("Profiles"));
    QCOMPARE(child<QPushButton>(profiles, "saveProfileButton")->text(), QStringLiteral("Save"));
    QCOMPARE(child<QPushButton>(profiles, "deleteProfileButton")->text(), QStringLiteral("Delete"));
  }
};

QTEST_MAIN(SettingsCardsTest)
#include "cards_settings_test.moc"

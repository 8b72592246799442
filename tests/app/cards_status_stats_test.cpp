// StatusCard and StatsCard: status and pause lines, the hotkey notice, and the
// number and uptime formats.

#include <QLabel>
#include <QtTest>
#include <optional>

#include "quorvik/app/cards/stats_card.h"
#include "quorvik/app/cards/status_card.h"

using quorvik::app::StatsCard;
using quorvik::app::StatusCard;

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

QString label_text(QWidget* card, const char* name) {
  auto* label = card->findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

QString label_sheet(QWidget* card, const char* name) {
  auto* label = card->findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->styleSheet() : QString();
}

}  // namespace

class StatusStatsCardsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void new_status_card_shows_disabled_in_red() {
    StatusCard card;
    QCOMPARE(label_text(&card, "statusLabel"), QStringLiteral("\u25CF DISABLED"));
    QVERIFY(label_sheet(&card, "statusLabel").contains(QLatin1String("#ef4444")));
    QCOMPARE(label_text(&card, "pauseLabel"), QString());
  }

  void enabling_turns_green_and_disabling_clears_the_pause_line() {
    StatusCard card;
    card.set_enabled(true);
    QCOMPARE(label_text(&card, "statusLabel"), QStringLiteral("\u25CF ENABLED"));
    QVERIFY(label_sheet(&card, "statusLabel").contains(QLatin1String("#22c55e")));

    card.set_paused(true, "focus");
    card.set_enabled(true);  // enabling again leaves the pause text
    QCOMPARE(label_text(&card, "pauseLabel"),
             QStringLiteral("\u23F8 Paused (game window not focused)"));

    card.set_enabled(false);
    QCOMPARE(label_text(&card, "statusLabel"), QStringLiteral("\u25CF DISABLED"));
    QVERIFY(label_sheet(&card, "statusLabel").contains(QLatin1String("#ef4444")));
    QCOMPARE(label_text(&card, "pauseLabel"), QString());
  }

  void pause_line_by_reason_data() {
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("expected");
    QTest::newRow("focus") << "focus" << QStringLiteral("\u23F8 Paused (game window not focused)");
    QTest::newRow("chat") << "chat" << QStringLiteral("\u23F8 Paused (chat mode active)");
    QTest::newRow("none") << "none" << QStringLiteral("\u23F8 Paused (none)");
    QTest::newRow("empty") << "" << QStringLiteral("\u23F8 Paused ()");
    QTest::newRow("unknown word") << "Focus" << QStringLiteral("\u23F8 Paused (Focus)");
    QTest::newRow("non-ASCII") << QStringLiteral("d\u00e9j\u00e0 vu")
                               << QStringLiteral("\u23F8 Paused (d\u00e9j\u00e0 vu)");
  }
  void pause_line_by_reason() {
    QFETCH(QString, reason);
    QFETCH(QString, expected);
    StatusCard card;  // also while disabled: the pause line does not look at the status
    card.set_paused(true, reason.toStdString());
    QCOMPARE(label_text(&card, "pauseLabel"), expected);
    QCOMPARE(label_text(&card, "statusLabel"), QStringLiteral("\u25CF DISABLED"));
    QVERIFY(label_sheet(&card, "pauseLabel").contains(QLatin1String("#f59e0b")));
  }

  void clearing_a_pause_ignores_the_reason() {
    StatusCard card;
    card.set_enabled(true);
    card.set_paused(true, "focus");
    card.set_paused(false, "chat");
    QCOMPARE(label_text(&card, "pauseLabel"), QString());
    QCOMPARE(label_text(&card, "statusLabel"), QStringLiteral("\u25CF ENABLED"));
  }

  void hotkey_notice_is_one_line_and_hides_when_cleared() {
    StatusCard card;
    card.resize(360, card.sizeHint().height());
    card.show();
    auto* notice = card.findChild<QLabel*>(QStringLiteral("hotkeyNoticeLabel"));
    QVERIFY(notice);
    QVERIFY(!notice->isVisible());

    card.set_hotkeys_unavailable("cannot open display \":0\"\nno XInput2");
    QVERIFY(notice->isVisible());
    QCOMPARE(card.hotkey_notice_text(),
             QStringLiteral("Hotkeys unavailable: cannot open display \":0\" no XInput2"));
    QVERIFY(!notice->text().contains(QLatin1Char('\n')));
    QCOMPARE(notice->toolTip(), card.hotkey_notice_text());

    card.set_hotkeys_unavailable("");
    QVERIFY(!notice->isVisible());
    QCOMPARE(card.hotkey_notice_text(), QString());
  }

  void stats_card_starts_at_zero_and_shows_each_update() {
    StatsCard card;
    QCOMPARE(label_text(&card, "keysValue"), QStringLiteral("0"));
    QCOMPARE(label_text(&card, "clicksValue"), QStringLiteral("0"));
    QCOMPARE(label_text(&card, "uptimeValue"), QStringLiteral("0:00"));

    card.update_stats(1250, 999, 3661.5);
    QCOMPARE(label_text(&card, "keysValue"), QStringLiteral("1.2K"));
    QCOMPARE(label_text(&card, "clicksValue"), QStringLiteral("999"));
    QCOMPARE(label_text(&card, "uptimeValue"), QStringLiteral("1:01:01"));

    card.update_stats(0, 0, std::nullopt);
    QCOMPARE(label_text(&card, "keysValue"), QStringLiteral("0"));
    QCOMPARE(label_text(&card, "clicksValue"), QStringLiteral("0"));
    QCOMPARE(label_text(&card, "uptimeValue"), QStringLiteral("0:00"));
  }
};

QTEST_MAIN(StatusStatsCardsTest)
#include "cards_status_stats_test.moc"

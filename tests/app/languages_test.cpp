// The window in every language it ships: which language the system's locale
// gives, the choice in the settings card (stored, applied at once), and that
// no label or button needs more width than it has in any language, nor in a
// pseudo-language whose texts are a third longer than English.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller_fixture.h"
#include "quorvik/app/accessible_texts.h"
#include "quorvik/app/cards/settings_card.h"
#include "quorvik/app/cards/status_card.h"
#include "quorvik/app/languages.h"

using namespace quorvik;
using namespace quorvik::app;

namespace {

// Every text a third longer, its placeholders (%1, %n) kept: a cheap stand-in
// for the longest real language.
class PseudoTranslator : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char*, int) const override {
    const QString text = QString::fromUtf8(source);
    return QStringLiteral("[") + text + QString(text.size() / 3, QLatin1Char('~')) +
           QStringLiteral("]");
  }
  bool isEmpty() const override { return false; }
};

// The texts of the visible labels and buttons, keyed by their place in the
// window (the same tree in every language).
using Texts = std::map<QString, QString>;

QString path_of(const QWidget* widget, const QWidget* root) {
  QString path;
  for (const QWidget* w = widget; w && w != root; w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    const int index =
        parent ? static_cast<int>(parent->children().indexOf(const_cast<QWidget*>(w))) : 0;
    path.prepend(QStringLiteral("/%1#%2").arg(w->objectName()).arg(index));
  }
  return path;
}

bool shows_text(const QWidget* widget) {
  if (!widget->isVisible()) return false;
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    return !label->text().isEmpty() && label->textFormat() != Qt::RichText;
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    return !button->text().isEmpty();
  }
  return false;
}

// Why the widget's text does not fit, or an empty string.
QString clipping(QWidget* widget) {
  const QFontMetrics metrics = widget->fontMetrics();
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    const QRect room = label->contentsRect();
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const int width = room.width() - 2 * label->margin() - indent;
    if (label->wordWrap()) {
      // Wrapped: every word fits on a line, and the lines fit in the height.
      for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > width) {
          return QStringLiteral("word \"%1\" needs %2 px, has %3")
              .arg(word)
              .arg(metrics.horizontalAdvance(word))
              .arg(width);
        }
      }
      const int needed = label->heightForWidth(label->width());
      if (needed > label->height()) {
        return QStringLiteral("wrapped needs %1 px high, has %2").arg(needed).arg(label->height());
      }
      return {};
    }
    const int needed = metrics.horizontalAdvance(label->text());
    if (needed > width) return QStringLiteral("needs %1 px, has %2").arg(needed).arg(width);
    return {};
  }
  auto* button = qobject_cast<QAbstractButton*>(widget);
  if (button->hasHeightForWidth()) {
    // A check box that wraps: its longest word fits, and its lines.
    if (button->minimumSizeHint().width() > button->width()) {
      return QStringLiteral("a word needs %1 px, has %2")
          .arg(button->minimumSizeHint().width())
          .arg(button->width());
    }
    const int needed = button->heightForWidth(button->width());
    if (needed > button->height()) {
      return QStringLiteral("wrapped needs %1 px high, has %2").arg(needed).arg(button->height());
    }
    return {};
  }
  // The text's advance against the room the style leaves for it inside the
  // button's frame and padding (or beside a check box's indicator).
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
  const QRect room = button->style()->subElementRect(
      check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
  int needed = metrics.horizontalAdvance(button->text());
  if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
  if (needed > room.width()) {
    return QStringLiteral("needs %1 px, has %2").arg(needed).arg(room.width());
  }
  return {};
}

void settle() {
  // The language change reaches the widgets as posted events; the layouts
  // then settle in a few turns of the event loop.
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

}  // namespace

class LanguagesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void system_locale_picks_language_data();
  void system_locale_picks_language();
  void every_language_has_its_catalogue();
  void layout_holds_in_every_language_data();
  void layout_holds_in_every_language();
  void choice_applies_at_once_and_is_stored();
  void stored_choice_wins_over_system();
};

void LanguagesTest::system_locale_picks_language_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("expected");
  QTest::newRow("German") << "de_DE"
                          << "de";
  QTest::newRow("Austrian German") << "de_AT"
                                   << "de";
  QTest::newRow("Spanish of Mexico") << "es_MX"
                                     << "es";
  QTest::newRow("Canadian French") << "fr_CA"
                                   << "fr";
  QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                        << "pt_BR";
  QTest::newRow("Portuguese of Portugal") << "pt_PT"
                                          << "pt_BR";
  QTest::newRow("Russian") << "ru_RU"
                           << "ru";
  QTest::newRow("Simplified Chinese") << "zh_CN"
                                      << "zh_CN";
  QTest::newRow("Traditional Chinese: none") << "zh_TW"
                                             << "en";
  QTest::newRow("Japanese") << "ja_JP"
                            << "ja";
  QTest::newRow("Polish") << "pl_PL"
                          << "pl";
  QTest::newRow("English") << "en_GB"
                           << "en";
  QTest::newRow("Korean: none") << "ko_KR"
                                << "en";
  QTest::newRow("C") << "C"
                     << "en";
}

void LanguagesTest::system_locale_picks_language() {
  QFETCH(QString, locale);
  QFETCH(QString, expected);
  QCOMPARE(QString::fromStdString(language_for_locale(QLocale(locale))), expected);
}

void LanguagesTest::every_language_has_its_catalogue() {
  LanguageSwitcher switcher;
  for (const Language& language : languages()) {
    const std::string code = language.code;
    if (code == "en") continue;
    QTranslator program;
    QVERIFY2(program.load(QStringLiteral(":/i18n/quorvik_%1.qm").arg(language.code)),
             language.code);
    QVERIFY2(!program.isEmpty(), language.code);
    QCOMPARE(switcher.apply(code), code);
    // Qt's own buttons follow, and so do the texts the core words in English
    // (each pause cause).
    QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"),
             language.code);
    for (const char* cause : {"focus", "chat"}) {
      QVERIFY2(StatusCard::pause_words(cause, true) != StatusCard::pause_words(cause, false),
               cause);
    }
  }
  switcher.apply("en");
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
  // A code the program does not ship follows the system.
  QVERIFY(find_language("ko") == nullptr);
}

void LanguagesTest::layout_holds_in_every_language_data() {
  QTest::addColumn<QString>("code");
  for (const Language& language : languages()) {
    if (std::string(language.code) == "en") continue;
    QTest::newRow(language.code) << QString::fromLatin1(language.code);
  }
  QTest::newRow("pseudo") << QStringLiteral("pseudo");
}

void LanguagesTest::layout_holds_in_every_language() {
  QFETCH(QString, code);
  testing::ControllerHarness h;
  // With the tray button and the startup note (a run that is not installed):
  // every text the window can open with.
  h.env->packaged = false;
  MainWindow& window = h.start(true).window();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  settle();
  QCOMPARE(window.size(), QSize(MainWindow::WIDTH, MainWindow::HEIGHT));

  Texts english;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (shows_text(w))
      english[path_of(w, &window)] = qobject_cast<QLabel*>(w)
                                         ? qobject_cast<QLabel*>(w)->text()
                                         : qobject_cast<QAbstractButton*>(w)->text();
  }

  LanguageSwitcher switcher;
  PseudoTranslator pseudo;
  if (code == QLatin1String("pseudo")) {
    QCoreApplication::installTranslator(&pseudo);
  } else {
    QCOMPARE(QString::fromStdString(switcher.apply(code.toStdString())), code);
  }
  settle();

  int same = 0;
  int compared = 0;
  QStringList clipped;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!shows_text(w)) continue;
    const QString path = path_of(w, &window);
    const QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                  : qobject_cast<QAbstractButton*>(w)->text();
    if (const QString why = clipping(w); !why.isEmpty()) {
      clipped << QStringLiteral("%1 \"%2\": %3").arg(path, text, why);
    }
    // Key names and figures are the same in every language.
    const auto it = english.find(path);
    if (it == english.end() || it->second.size() < 4 ||
        !it->second.contains(QRegularExpression("[a-z]{3}")))
      continue;
    ++compared;
    if (text == it->second) ++same;
  }
  QCoreApplication::removeTranslator(&pseudo);
  QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
  // Words such as "Hotkey" may stay as the game world says them; the window
  // as a whole speaks the language.
  QVERIFY2(compared > 20, qPrintable(QString::number(compared)));
  QVERIFY2(same * 10 <= compared,
           qPrintable(QStringLiteral("%1 of %2 texts are English").arg(same).arg(compared)));
}

void LanguagesTest::choice_applies_at_once_and_is_stored() {
  testing::ControllerHarness h;
  LanguageSwitcher switcher;
  std::vector<std::optional<std::string>> applied;
  h.apply_language = [&](const std::optional<std::string>& chosen) {
    applied.push_back(chosen);
    switcher.apply(chosen);
  };
  h.write_settings_with(SpamConfig{});
  MainWindow& window = h.start().window();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto* combo = h.find<QComboBox>("languageCombo");
  QVERIFY(combo);
  QCOMPARE(combo->currentIndex(), 0);  // System
  auto* toggle = h.find<QPushButton>("toggleButton");
  const QString english = toggle->text();

  // The user picks "Deutsch" with the keyboard.
  combo->setFocus();
  const int german = combo->findData(QStringLiteral("de"));
  QVERIFY(german > 0);
  while (combo->currentIndex() < german) QTest::keyClick(combo, Qt::Key_Down);
  QCOMPARE(combo->currentText(), QStringLiteral("Deutsch"));
  QVERIFY(QTest::qWaitFor([&] { return toggle->text() != english; }));
  QCOMPARE(applied.back(), std::optional<std::string>("de"));
  QCOMPARE(toggle->accessibleName(), app::spoken_text(toggle->text()));
  auto* language_label = h.find<QLabel>("languageLabel");
  QCOMPARE(language_label->text(),
           QCoreApplication::translate("quorvik::app::SettingsCard", "Language:"));
  QVERIFY(language_label->text() != QStringLiteral("Language:"));

  // Back to the system's language (English here): null in the file.
  QTest::keyClick(combo, Qt::Key_Home);
  QVERIFY(QTest::qWaitFor([&] { return toggle->text() == english; }));
  h.app->quit();
  const Json saved = h.read_settings();
  QVERIFY(saved.contains("language"));
  QVERIFY(saved["language"].is_null());
}

void LanguagesTest::stored_choice_wins_over_system() {
  // A file that never chose writes no "language"; one that chose French shows
  // French, whatever the system says.
  {
    testing::ControllerHarness h;
    h.write_settings_with(SpamConfig{});
    h.start();
    h.app->quit();
    QVERIFY(!h.read_settings().contains("language"));
  }
  testing::ControllerHarness h;
  Json document = Json::object();
  document["language"] = "fr";
  h.write_settings(document);
  LanguageSwitcher switcher;
  h.apply_language = [&](const std::optional<std::string>& chosen) { switcher.apply(chosen); };
  h.start();
  QCOMPARE(QString::fromStdString(switcher.current()), QStringLiteral("fr"));
  QCOMPARE(h.find<QComboBox>("languageCombo")->currentText(), QStringLiteral("Français"));
  QCOMPARE(h.find<QPushButton>("toggleButton")->text(),
           QStringLiteral("▶  ") +
               QCoreApplication::translate("quorvik::app::MainWindow", "Start Spam"));
  h.app->quit();
  QCOMPARE(h.read_settings()["language"], Json("fr"));
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"

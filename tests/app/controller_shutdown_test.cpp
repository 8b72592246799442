// The orderly shutdown and the failures of writing the settings file that
// the user must see.

#include <QCloseEvent>
#include <QInputDialog>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <iterator>
#include <system_error>

#include "controller_fixture.h"
#include "quorvik/hotkey_manager.h"

using namespace quorvik;
using namespace quorvik::testing;

namespace {

// Makes the settings folder unusable: a plain file takes the folder's place,
// so creating it (and every write below it) fails, also for root.
struct BlockedFolder {
  explicit BlockedFolder(const std::filesystem::path& folder) : folder(folder) {
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder";
  }
  void unblock() const {
    std::filesystem::remove(folder);
    std::filesystem::create_directories(folder);
  }
  std::filesystem::path folder;
};

}  // namespace

class ControllerShutdownTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void close_request_stops_everything_and_writes_the_cards() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    w.window().show();
    QSignalSpy finished(&w, &app::QuorvikApp::shut_down);
    w.toggle_spam();
    QVERIFY(h.synth->wait_for_count(1));
    h.in_card<QLineEdit>("actionsCard", "keyEntry_0")->setText("k");

    QVERIFY(w.window().close());  // the window's close button
    QVERIFY(w.is_shut_down());
    QCOMPARE(finished.count(), 1);
    QVERIFY(!w.window().isVisible());
    QVERIFY(!w.spam_engine().is_running());
    QVERIFY(h.synth->keys_down().empty());
    QVERIFY(!h.hook->running());
    QCOMPARE(h.read_settings()["current_config"]["key_slots"][0]["key"].get<std::string>(),
             std::string("k"));
    // Events after the shutdown reach nothing.
    const auto calls = h.synth->count();
    w.toggle_spam();
    QVERIFY(!w.spam_engine().is_running());
    QCOMPARE(h.synth->count(), calls);
    // A second request does not run the shutdown again.
    w.quit();
    QCOMPARE(finished.count(), 1);
  }

  void a_settings_file_that_cannot_be_read_is_reported_and_never_replaced() {
    ControllerHarness h;
    const std::string users = R"({"profiles": [{"name": "Mine", "config": {}}]})";
    std::ofstream(h.settings_path) << users;
    h.settings_access.read = [](const std::filesystem::path&) -> std::string {
      throw std::system_error(EIO, std::generic_category(), "Input/output error");
    };
    h.settings_access.move = [](const std::filesystem::path&, const std::filesystem::path&) {
      throw std::system_error(EBUSY, std::generic_category(), "Device or resource busy");
    };
    app::QuorvikApp& w = h.start();
    QTRY_COMPARE_WITH_TIMEOUT(h.errors.size(), std::size_t{1}, 10000);
    QCOMPARE(h.errors[0].title, QString("Settings Not Loaded"));
    QVERIFY(h.errors[0].message.contains("Input/output error"));
    QCOMPARE(h.find<QComboBox>("profileDropdown")->currentText(), QString("Default"));
    h.in_card<QLineEdit>("actionsCard", "keyEntry_0")->setText("k");
    w.quit();  // the exit save leaves the user's file alone
    QCOMPARE(h.errors.size(), std::size_t{1});
    std::ifstream in(h.settings_path);
    const std::string on_disk{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    QCOMPARE(QString::fromStdString(on_disk), QString::fromStdString(users));
  }

  void failed_final_write_offers_retry_until_it_works() {
    ControllerHarness h;
    h.settings_path = h.settings_path.parent_path() / "sub" / "config.json";
    app::QuorvikApp& w = h.start();
    BlockedFolder blocked(h.settings_path.parent_path());
    h.in_card<QLineEdit>("actionsCard", "keyEntry_0")->setText("r");
    h.on_error = [&](const ShownError& e) {
      if (!e.offer_retry) return false;
      if (h.errors.size() == 2) blocked.unblock();  // the user frees the folder
      return true;                                  // and presses "Retry"
    };
    w.quit();
    QCOMPARE(h.errors.size(), std::size_t{2});
    QVERIFY(h.errors[0].offer_retry);
    QVERIFY(h.errors[0].message.contains("could not write its settings file"));
    QCOMPARE(h.read_settings()["current_config"]["key_slots"][0]["key"].get<std::string>(),
             std::string("r"));
    QVERIFY(w.is_shut_down());
  }

  void failed_final_write_can_be_given_up() {
    ControllerHarness h;
    h.settings_path = h.settings_path.parent_path() / "sub" / "config.json";
    app::QuorvikApp& w = h.start();
    BlockedFolder blocked(h.settings_path.parent_path());
    QSignalSpy finished(&w, &app::QuorvikApp::shut_down);
    w.quit();  // the presenter answers "close without saving"
    QCOMPARE(h.errors.size(), std::size_t{1});
    QCOMPARE(finished.count(), 1);
    QVERIFY(!std::filesystem::is_directory(blocked.folder));
  }

  void failed_profile_writes_are_shown_and_kept_in_memory() {
    ControllerHarness h;
    h.settings_path = h.settings_path.parent_path() / "sub" / "config.json";
    app::QuorvikApp& w = h.start();
    BlockedFolder blocked(h.settings_path.parent_path());
    auto* dropdown = h.find<QComboBox>("profileDropdown");

    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      dialog->setTextValue("Mine");
      dialog->accept();
    });
    QTest::mouseClick(h.find<QPushButton>("saveProfileButton"), Qt::LeftButton);
    QCOMPARE(h.errors.size(), std::size_t{1});
    QVERIFY(!h.errors[0].offer_retry);
    QVERIFY(h.errors[0].message.contains("Mine"));
    QVERIFY(dropdown->findText("Mine") >= 0);  // kept, and written at the next write

    QTest::mouseClick(h.find<QPushButton>("deleteProfileButton"), Qt::LeftButton);
    QCOMPARE(h.errors.size(), std::size_t{2});
    QVERIFY(h.errors[1].message.contains("Mine"));
    QCOMPARE(dropdown->findText("Mine"), -1);
    QCOMPARE(w.config_manager().profiles(),
             (std::vector<std::string>{"Default", "Fast Gaming", "Clicks Only"}));

    blocked.unblock();
    w.quit();
    QCOMPARE(h.errors.size(), std::size_t{2});
    QCOMPARE(h.read_settings()["profiles"].size(), std::size_t{3});
  }

  void settings_that_cannot_be_created_at_start_are_reported() {
    ControllerHarness h;
    const std::filesystem::path folder = h.settings_path.parent_path() / "sub";
    std::ofstream(folder) << "not a folder";
    h.settings_path = folder / "config.json";
    app::QuorvikApp& w = h.start();
    QTRY_COMPARE_WITH_TIMEOUT(h.errors.size(), std::size_t{1}, 10000);
    QVERIFY(h.errors[0].message.contains("could not create its settings file"));
    // The store works from memory: the window is fully usable.
    QCOMPARE(w.config_manager().profiles().size(), std::size_t{3});
  }
};

QTEST_MAIN(ControllerShutdownTest)
#include "controller_shutdown_test.moc"

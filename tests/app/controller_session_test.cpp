// The end of the desktop session: the settings are written as on a close;
// when that fails the user is asked only if the session manager allows it,
// and choosing to keep running cancels the end of the session and keeps
// everything going.

#include <QSignalSpy>
#include <QtTest>

#include "controller_fixture.h"

using namespace quorvik;
using namespace quorvik::testing;

namespace {

// A session manager that records what the controller asked of it.
class FakeSessionEnd : public app::SessionEnd {
 public:
  explicit FakeSessionEnd(bool interaction) : interaction(interaction) {}
  bool allows_interaction() override {
    ++interaction_requests;
    return interaction;
  }
  void release() override { ++releases; }
  void cancel() override { ++cancels; }

  bool interaction;
  int interaction_requests = 0;
  int releases = 0;
  int cancels = 0;
};

// A plain file in the settings folder's place: every write fails, also for root.
void block_folder(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "not a folder";
}

}  // namespace

class ControllerSessionTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void a_working_write_saves_and_shuts_down_without_asking() {
    ControllerHarness h;
    app::QuorvikApp& w = h.start();
    QSignalSpy finished(&w, &app::QuorvikApp::shut_down);
    h.in_card<QLineEdit>("actionsCard", "keyEntry_0")->setText("k");
    FakeSessionEnd session(true);
    w.end_session(session);
    QCOMPARE(session.interaction_requests, 0);
    QCOMPARE(session.cancels, 0);
    QVERIFY(w.is_shut_down());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(h.read_settings()["current_config"]["key_slots"][0]["key"].get<std::string>(),
             std::string("k"));
  }

  void without_interaction_no_dialog_is_shown() {
    ControllerHarness h;
    h.settings_path = h.settings_path.parent_path() / "sub" / "config.json";
    app::QuorvikApp& w = h.start();
    block_folder(h.settings_path.parent_path());
    FakeSessionEnd session(false);
    w.end_session(session);
    QCOMPARE(session.interaction_requests, 1);
    QVERIFY(h.save_questions.empty());
    QVERIFY(h.errors.empty());
    QCOMPARE(session.cancels, 0);
    QVERIFY(w.is_shut_down());
  }

  void keep_running_cancels_the_session_end_and_changes_nothing() {
    ControllerHarness h;
    h.settings_path = h.settings_path.parent_path() / "sub" / "config.json";
    app::QuorvikApp& w = h.start();
    w.toggle_spam();
    QVERIFY(w.spam_engine().is_running());
    block_folder(h.settings_path.parent_path());
    h.on_save_failure = [](const ShownError&) { return app::SaveChoice::keep_running; };
    FakeSessionEnd session(true);
    w.end_session(session);
    QCOMPARE(h.save_questions.size(), std::size_t{1});
    QVERIFY(h.save_questions[0].offer_retry);  // "keep running" was offered
    QVERIFY(h.errors.empty());                 // no other dialog
    QCOMPARE(session.cancels, 1);
    QCOMPARE(session.releases, 1);
    QVERIFY(!w.is_shut_down());
    QVERIFY(w.spam_engine().is_running());
    QVERIFY(h.hook->running());
    w.toggle_spam();
  }

  void close_without_saving_ends_and_retry_tries_again() {
    ControllerHarness h;
    h.settings_path = h.settings_path.parent_path() / "sub" / "config.json";
    app::QuorvikApp& w = h.start();
    block_folder(h.settings_path.parent_path());
    h.on_save_failure = [&](const ShownError&) {
      return h.save_questions.size() == 1 ? app::SaveChoice::retry
                                          : app::SaveChoice::close_without_saving;
    };
    FakeSessionEnd session(true);
    w.end_session(session);
    QCOMPARE(h.save_questions.size(), std::size_t{2});
    QCOMPARE(session.interaction_requests, 1);
    QCOMPARE(session.releases, 1);
    QCOMPARE(session.cancels, 0);
    QVERIFY(w.is_shut_down());
  }
};

QTEST_MAIN(ControllerSessionTest)
#include "controller_session_test.moc"

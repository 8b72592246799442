// One instance per user: the first start owns the lock and listens, a later
// start asks it for its window and ends, and a command-line run sends it one
// request and reads one reply. Clients that block (claim, send) run on a
// thread of their own while this thread's event loop serves them.

#include <QCoreApplication>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <future>
#include <string>
#include <vector>

#include "core/log_capture.h"
#include "quorvik/app/single_instance.h"

using quorvik::app::SingleInstance;
namespace control = quorvik::app::control;

namespace {

QString unique_key() {
  static int counter = 0;
  return QStringLiteral("quorvik-test-%1-%2")
      .arg(QCoreApplication::applicationPid())
      .arg(++counter);
}

QString runtime_dir() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir;
}

QString lock_path_for(const QString& key) { return runtime_dir() + '/' + key + ".lock"; }
QString server_name_for(const QString& key) { return runtime_dir() + '/' + key + ".sock"; }

// Runs `work` on another thread and serves this thread's events until it is done.
template <typename F>
auto off_thread(F work) {
  auto future = std::async(std::launch::async, std::move(work));
  const QDeadlineTimer deadline(30000);
  while (future.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
    if (deadline.hasExpired()) qFatal("a blocking client did not finish");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return future.get();
}

// A raw client: sends bytes and collects what comes back until the
// instance closes the connection.
class RawClient {
 public:
  explicit RawClient(const QString& key) {
    _socket.connectToServer(server_name_for(key));
    QObject::connect(&_socket, &QLocalSocket::readyRead,
                     [this] { _received.append(_socket.readAll()); });
  }
  bool connected() { return _socket.waitForConnected(5000); }
  void send(const QByteArray& bytes) {
    _socket.write(bytes);
    _socket.flush();
  }
  bool closed() const { return _socket.state() == QLocalSocket::UnconnectedState; }
  QByteArray received() const { return _received; }

 private:
  QLocalSocket _socket;
  QByteArray _received;
};

bool logged(const quorvik::testing::LogCapture& log, const std::string& part) {
  const std::vector<std::string> lines = log.lines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void later_start_activates_the_first_one() {
    const QString key = unique_key();
    SingleInstance first(key);
    QCOMPARE(first.claim(), SingleInstance::Outcome::primary);
    QSignalSpy activated(&first, &SingleInstance::activation_requested);

    SingleInstance second(key);
    QCOMPARE(off_thread([&] { return second.claim(); }), SingleInstance::Outcome::activated_other);
    QCOMPARE(activated.count(), 1);

    SingleInstance third(key);
    QCOMPARE(off_thread([&] { return third.claim(); }), SingleInstance::Outcome::activated_other);
    QCOMPARE(activated.count(), 2);
  }

  void the_lock_is_free_again_once_the_first_instance_ends() {
    const QString key = unique_key();
    {
      SingleInstance first(key);
      QCOMPARE(first.claim(), SingleInstance::Outcome::primary);
    }
    SingleInstance next(key);
    QCOMPARE(next.claim(), SingleInstance::Outcome::primary);
    // Its socket works although the first one's was left behind in between.
    SingleInstance later(key);
    QCOMPARE(off_thread([&] { return later.claim(); }), SingleInstance::Outcome::activated_other);
  }

  void a_lock_holder_that_does_not_answer_is_reported() {
    const QString key = unique_key();
    QLockFile held(lock_path_for(key));
    QVERIFY(held.tryLock(0));
    SingleInstance start(key);
    QCOMPARE(start.claim(), SingleInstance::Outcome::other_unreachable);
    QCOMPARE(start.send({control::Command::status, {}}).status,
             SingleInstance::Sent::Status::unreachable);
  }

  void a_command_without_an_instance_finds_none_at_once() {
    SingleInstance client(unique_key());
    QElapsedTimer timer;
    timer.start();
    const SingleInstance::Sent sent = client.send({control::Command::status, {}});
    QCOMPARE(sent.status, SingleInstance::Sent::Status::not_running);
    QVERIFY(!sent.reply);
    QVERIFY2(timer.elapsed() < 2000, "a missing instance is found without waiting");
  }

  void a_command_reaches_the_handler_and_its_reply_comes_back() {
    const QString key = unique_key();
    SingleInstance server(key);
    QCOMPARE(server.claim(), SingleInstance::Outcome::primary);
    std::vector<control::Request> seen;
    bool after_reply_ran = false;
    server.set_request_handler([&](const control::Request& request) {
      seen.push_back(request);
      control::Handled handled;
      if (request.command == control::Command::profile) {
        handled.reply.ok = false;
        handled.reply.error = control::ErrorCode::unknown_profile;
        handled.reply.message = "no such profile";
        return handled;
      }
      handled.reply.status = control::StatusSnapshot{"running", std::nullopt, "Default",   7, 3, 2,
                                                     false,     "user",       std::nullopt};
      if (request.command == control::Command::quit) {
        handled.after_reply = [&after_reply_ran] { after_reply_ran = true; };
      }
      return handled;
    });

    SingleInstance client(key);
    const auto status = off_thread([&] { return client.send({control::Command::status, {}}); });
    QCOMPARE(status.status, SingleInstance::Sent::Status::answered);
    QVERIFY(status.reply->ok);
    QCOMPARE(status.reply->status->keys, 7);
    QCOMPARE(status.reply->status->profile, std::optional<std::string>("Default"));

    const std::string name = "Jeu \xc3\xa9t\xc3\xa9 \xe2\x98\x85";
    const auto profile = off_thread([&] { return client.send({control::Command::profile, name}); });
    QCOMPARE(profile.status, SingleInstance::Sent::Status::answered);
    QVERIFY(!profile.reply->ok);
    QCOMPARE(profile.reply->error, control::ErrorCode::unknown_profile);
    QCOMPARE(profile.reply->message, std::string("no such profile"));

    // The work after "quit" waits for its reply to have left.
    const auto quit = off_thread([&] { return client.send({control::Command::quit, {}}); });
    QCOMPARE(quit.status, SingleInstance::Sent::Status::answered);
    QTRY_VERIFY_WITH_TIMEOUT(after_reply_ran, 10000);

    QCOMPARE(seen.size(), std::size_t{3});
    QCOMPARE(seen[1].profile, name);
  }

  void malformed_requests_are_logged_answered_with_an_error_and_ignored() {
    const QString key = unique_key();
    SingleInstance server(key);
    QCOMPARE(server.claim(), SingleInstance::Outcome::primary);
    int handled = 0;
    server.set_request_handler([&](const control::Request&) {
      ++handled;
      control::Handled reply;
      reply.reply.status = control::StatusSnapshot{};
      return reply;
    });
    const quorvik::testing::LogCapture log("quorvik.single_instance");

    const QByteArray too_long(int(control::MAX_MESSAGE_BYTES) + 100, '{');
    const QList<QByteArray> bad = {
        "garbage\n",
        QByteArray("\x00\xff\xfe\n", 4),
        "{\"v\":1,\"cmd\":\"explode\"}\n",
        "{\"v\":99,\"cmd\":\"status\"}\n",
        "{\"v\":1,\"cmd\":\"profile\"}\n",
        "[\"status\"]\n",
        too_long,
    };
    for (const QByteArray& bytes : bad) {
      RawClient client(key);
      QVERIFY(client.connected());
      client.send(bytes);
      QTRY_VERIFY_WITH_TIMEOUT(client.closed(), 10000);
      const QByteArray answer = client.received();
      QVERIFY2(answer.endsWith('\n'), answer.constData());
      const auto reply = control::decode_reply(answer.chopped(1).toStdString());
      QVERIFY(reply);
      QVERIFY(!reply->ok);
      QCOMPARE(reply->error, control::ErrorCode::bad_request);
    }
    QCOMPARE(handled, 0);
    QVERIFY(logged(log, "warning Ignored a malformed control request"));
    QVERIFY(logged(log, "warning Ignored a control request longer than"));

    // The instance goes on answering.
    SingleInstance client(key);
    const auto sent = off_thread([&] { return client.send({control::Command::status, {}}); });
    QCOMPARE(sent.status, SingleInstance::Sent::Status::answered);
    QVERIFY(sent.reply->ok);
    QCOMPARE(handled, 1);
  }

  void a_stuck_client_is_dropped_and_blocks_nobody() {
    const QString key = unique_key();
    SingleInstance server(key);
    QCOMPARE(server.claim(), SingleInstance::Outcome::primary);
    server.set_request_handler([](const control::Request&) { return control::Handled{}; });
    const quorvik::testing::LogCapture log("quorvik.single_instance");

    RawClient stuck(key);
    QVERIFY(stuck.connected());
    stuck.send("{\"v\":1,\"cmd\":");  // and nothing more

    // Others are served meanwhile.
    QElapsedTimer timer;
    timer.start();
    SingleInstance client(key);
    const auto sent = off_thread([&] { return client.send({control::Command::show, {}}); });
    QCOMPARE(sent.status, SingleInstance::Sent::Status::answered);
    QVERIFY(timer.elapsed() < SingleInstance::REQUEST_TIMEOUT_MS);

    QTRY_VERIFY_WITH_TIMEOUT(stuck.closed(), SingleInstance::REQUEST_TIMEOUT_MS + 10000);
    QVERIFY(stuck.received().isEmpty());
    QVERIFY(logged(log, "warning Dropped a control client"));
  }

  void default_key_is_per_user_and_safe_as_a_file_name() {
    const QString key = SingleInstance::default_key();
    QVERIFY(key.startsWith("quorvik-"));
    QVERIFY(!key.contains('/'));
    QVERIFY(!key.contains(' '));
  }
};

QTEST_MAIN(SingleInstanceTest)
#include "app_single_instance_test.moc"

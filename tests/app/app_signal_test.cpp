// SIGINT, SIGTERM and SIGHUP arrive on the UI thread as one request each, and
// the previous handlers come back when the watcher goes.

#include <signal.h>

#include <QSignalSpy>
#include <QtTest>

#include "quorvik/app/signal_watcher.h"
#include "quorvik/seams.h"

using quorvik::app::SignalWatcher;

class SignalWatcherTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void termination_signal_becomes_one_request_data() {
    QTest::addColumn<int>("signo");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
  }
  void termination_signal_becomes_one_request() {
    QFETCH(int, signo);
    SignalWatcher watcher;
    QSignalSpy requested(&watcher, &SignalWatcher::termination_requested);
    QCOMPARE(::raise(signo), 0);  // the process lives on: the handler only writes a byte
    QTRY_COMPARE_WITH_TIMEOUT(requested.count(), 1, 10000);
    QCOMPARE(requested.at(0).at(0).toInt(), signo);
  }

  void two_signals_in_a_row_give_two_requests() {
    SignalWatcher watcher;
    QSignalSpy requested(&watcher, &SignalWatcher::termination_requested);
    ::raise(SIGTERM);
    ::raise(SIGINT);
    QTRY_COMPARE_WITH_TIMEOUT(requested.count(), 2, 10000);
  }

  void previous_handlers_return_and_only_one_watcher_exists() {
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    {
      SignalWatcher watcher;
      QVERIFY_THROWS_EXCEPTION(quorvik::PlatformError, SignalWatcher second);
    }
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    QCOMPARE(reinterpret_cast<void*>(after.sa_handler), reinterpret_cast<void*>(before.sa_handler));
    SignalWatcher again;  // installable once more
  }
};

QTEST_MAIN(SignalWatcherTest)
#include "app_signal_test.moc"

// One instance per user: the first start owns the lock and listens, a later
// start asks it for its window and ends.

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include "quorvik/app/single_instance.h"

using quorvik::app::SingleInstance;

namespace {

QString unique_key() {
  static int counter = 0;
  return QStringLiteral("quorvik-test-%1-%2")
      .arg(QCoreApplication::applicationPid())
      .arg(++counter);
}

QString lock_path_for(const QString& key) {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir + '/' + key + ".lock";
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
    QCOMPARE(second.claim(), SingleInstance::Outcome::activated_other);
    QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 1, 10000);

    SingleInstance third(key);
    QCOMPARE(third.claim(), SingleInstance::Outcome::activated_other);
    QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 2, 10000);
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
    QCOMPARE(later.claim(), SingleInstance::Outcome::activated_other);
  }

  void a_lock_holder_that_does_not_answer_is_reported() {
    const QString key = unique_key();
    QLockFile held(lock_path_for(key));
    QVERIFY(held.tryLock(0));
    SingleInstance start(key);
    QCOMPARE(start.claim(), SingleInstance::Outcome::other_unreachable);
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

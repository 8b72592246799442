#include "quorvik/app/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include "quorvik/logging.h"
#ifdef _WIN32
#include "quorvik/platform/win32/win32_foreground.h"
#endif

namespace quorvik::app {
namespace {

constexpr QByteArrayView kShowRequest = "show\n";
constexpr int kConnectTimeoutMs = 500;
// A second start right after the first may find the lock taken before the
// first one listens; it keeps trying this long.
constexpr int kReachDeadlineMs = 3000;

auto logger() { return quorvik::logging::get("quorvik.single_instance"); }

QString runtime_dir() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir;
}

}  // namespace

SingleInstance::SingleInstance(QString key, QObject* parent)
    : QObject(parent), key_(std::move(key)) {}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
  if (lock_) lock_->unlock();
}

QString SingleInstance::default_key() {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
  if (user.isEmpty()) user = QStringLiteral("user");
  user.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
  return QStringLiteral("quorvik-") + user;
}

QString SingleInstance::lock_path() const {
  return runtime_dir() + QLatin1Char('/') + key_ + ".lock";
}

QString SingleInstance::server_name() const {
#ifdef _WIN32
  return key_;  // a named pipe, per session
#else
  return runtime_dir() + QLatin1Char('/') + key_ + ".sock";
#endif
}

SingleInstance::Outcome SingleInstance::claim() {
  lock_ = std::make_unique<QLockFile>(lock_path());
  lock_->setStaleLockTime(0);  // a lock whose process is gone is stale at once
  if (lock_->tryLock(0)) {
    if (!listen()) {
      // Still the one instance; a later start just cannot reach this one.
      logger()->warn("Cannot listen for later starts: {}",
                     server_ ? server_->errorString().toStdString() : std::string());
    }
    return Outcome::primary;
  }
  lock_.reset();
  return ask_running_instance() ? Outcome::activated_other : Outcome::other_unreachable;
}

bool SingleInstance::listen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a crashed instance would block listen(); the lock says
  // nobody else owns it.
  QLocalServer::removeServer(server_name());
  if (!server_->listen(server_name())) return false;
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        const QByteArray data = socket->readAll();
        if (data.contains("show")) Q_EMIT activation_requested();
        socket->disconnectFromServer();
      });
    }
  });
  return true;
}

bool SingleInstance::ask_running_instance() {
#ifdef _WIN32
  platform::allow_any_process_to_take_the_foreground();
#endif
  const QDeadlineTimer deadline(kReachDeadlineMs);
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(server_name());
    if (socket.waitForConnected(kConnectTimeoutMs)) {
      socket.write(kShowRequest.data(), kShowRequest.size());
      const bool sent = socket.waitForBytesWritten(kConnectTimeoutMs);
      socket.disconnectFromServer();
      if (sent) return true;
    }
    QThread::msleep(50);
  }
  return false;
}

}  // namespace quorvik::app

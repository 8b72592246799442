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

constexpr QByteArrayView SHOW_REQUEST = "show\n";
constexpr int CONNECT_TIMEOUT_MS = 500;
// A second start right after the first may find the lock taken before the
// first one listens; it keeps trying this long.
constexpr int REACH_DEADLINE_MS = 3000;

auto logger() { return quorvik::logging::get("quorvik.single_instance"); }

QString runtime_dir() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir;
}

}  // namespace

SingleInstance::SingleInstance(QString key, QObject* parent)
    : QObject(parent), _key(std::move(key)) {}

SingleInstance::~SingleInstance() {
  if (_server) _server->close();
  if (_lock) _lock->unlock();
}

QString SingleInstance::default_key() {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
  if (user.isEmpty()) user = QStringLiteral("user");
  user.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
  return QStringLiteral("quorvik-") + user;
}

QString SingleInstance::_lock_path() const {
  return runtime_dir() + QLatin1Char('/') + _key + ".lock";
}

QString SingleInstance::_server_name() const {
#ifdef _WIN32
  return _key;  // a named pipe, per session
#else
  return runtime_dir() + QLatin1Char('/') + _key + ".sock";
#endif
}

SingleInstance::Outcome SingleInstance::claim() {
  _lock = std::make_unique<QLockFile>(_lock_path());
  _lock->setStaleLockTime(0);  // a lock whose process is gone is stale at once
  if (_lock->tryLock(0)) {
    if (!_listen()) {
      // Still the one instance; a later start just cannot reach this one.
      logger()->warn("Cannot listen for later starts: {}",
                     _server ? _server->errorString().toStdString() : std::string());
    }
    return Outcome::primary;
  }
  _lock.reset();
  return _ask_running_instance() ? Outcome::activated_other : Outcome::other_unreachable;
}

bool SingleInstance::_listen() {
  _server = new QLocalServer(this);
  _server->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a crashed instance would block listen(); the lock says
  // nobody else owns it.
  QLocalServer::removeServer(_server_name());
  if (!_server->listen(_server_name())) return false;
  connect(_server, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = _server->nextPendingConnection()) {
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

bool SingleInstance::_ask_running_instance() {
#ifdef _WIN32
  platform::allow_any_process_to_take_the_foreground();
#endif
  const QDeadlineTimer deadline(REACH_DEADLINE_MS);
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(_server_name());
    if (socket.waitForConnected(CONNECT_TIMEOUT_MS)) {
      socket.write(SHOW_REQUEST.data(), SHOW_REQUEST.size());
      const bool sent = socket.waitForBytesWritten(CONNECT_TIMEOUT_MS);
      socket.disconnectFromServer();
      if (sent) return true;
    }
    QThread::msleep(50);
  }
  return false;
}

}  // namespace quorvik::app

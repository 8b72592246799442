#include "quorvik/app/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <exception>

#include "quorvik/logging.h"
#include "quorvik/platform/platform_seams.h"

namespace quorvik::app {
namespace {

using control::Command;
using control::ErrorCode;

constexpr int CONNECT_TIMEOUT_MS = 500;
// A second start right after the first may find the lock taken before the
// first one listens; it keeps trying this long.
constexpr int REACH_DEADLINE_MS = 3000;
// The work that follows a reply ("quit") waits for the reply to leave, at
// most this long.
constexpr int AFTER_REPLY_DELAY_MS = 1000;
constexpr int MAX_BYTES = static_cast<int>(control::MAX_MESSAGE_BYTES);

auto logger() { return quorvik::logging::get("quorvik.single_instance"); }

QString runtime_dir() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir;
}

control::Reply error_reply(ErrorCode code, std::string message) {
  control::Reply reply;
  reply.ok = false;
  reply.error = code;
  reply.message = std::move(message);
  return reply;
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
  // A command-line run may hold the lock for a moment to see whether anyone
  // runs: a start that meets it tries again.
  for (int attempt = 0; attempt < 3; ++attempt) {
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
    switch (send(control::Request{Command::show, {}}).status) {
      case Sent::Status::answered:
      // An earlier release reads the request and closes without a reply.
      case Sent::Status::no_answer:
        return Outcome::activated_other;
      case Sent::Status::unreachable:
        return Outcome::other_unreachable;
      case Sent::Status::not_running:
        break;
    }
  }
  return Outcome::other_unreachable;
}

bool SingleInstance::_listen() {
  _server = new QLocalServer(this);
  // Only this user may connect (a private socket folder on Unix, the pipe's
  // access list on Windows): the socket takes commands.
  _server->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a crashed instance would block listen(); the lock says
  // nobody else owns it.
  QLocalServer::removeServer(_server_name());
  if (!_server->listen(_server_name())) return false;
  connect(_server, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = _server->nextPendingConnection()) _accept(socket);
  });
  return true;
}

void SingleInstance::_accept(QLocalSocket* socket) {
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  // Qt stops reading from the system once this much waits unread.
  socket->setReadBufferSize(MAX_BYTES + 1);
  auto line = std::make_shared<QByteArray>();
  auto answered = std::make_shared<bool>(false);

  // The reading never blocks the UI thread: bytes are taken as they come,
  // and a client that has not sent its line by the deadline is dropped.
  QTimer::singleShot(REQUEST_TIMEOUT_MS, socket, [socket, answered] {
    if (*answered) return;
    *answered = true;
    logger()->warn("Dropped a control client that sent no complete request within {} ms",
                   REQUEST_TIMEOUT_MS);
    socket->abort();
    socket->deleteLater();
  });
  connect(socket, &QLocalSocket::readyRead, this, [this, socket, line, answered] {
    if (*answered) {
      socket->readAll();  // one request per connection; the rest is ignored
      return;
    }
    line->append(socket->read(MAX_BYTES + 1 - line->size()));
    const qsizetype end = line->indexOf('\n');
    if (end >= 0) {
      *answered = true;
      _answer(socket, line->left(end).toStdString());
    } else if (line->size() > MAX_BYTES) {
      *answered = true;
      logger()->warn("Ignored a control request longer than {} bytes", MAX_BYTES);
      _answer(socket, std::string());
    }
  });
  connect(socket, &QLocalSocket::disconnected, this, [line, answered] {
    if (!*answered && !line->isEmpty()) {
      logger()->warn("Ignored an incomplete control request ({} bytes)", line->size());
    }
  });
}

void SingleInstance::_answer(QLocalSocket* socket, const std::string& line) {
  control::Handled handled;
  const control::DecodedRequest decoded =
      line.empty() ? control::DecodedRequest{std::nullopt, "too long or empty"}
                   : control::decode_request(line);
  if (!decoded.request) {
    logger()->warn("Ignored a malformed control request ({} bytes): {}", line.size(),
                   decoded.error);
    handled.reply = error_reply(ErrorCode::bad_request,
                                "Quorvik did not understand the request: " + decoded.error + ".");
  } else {
    try {
      handled = _handle(*decoded.request);
    } catch (const std::exception& e) {
      logger()->error("The control request \"{}\" failed: {}",
                      control::command_word(decoded.request->command), e.what());
      handled = control::Handled{error_reply(ErrorCode::failed, e.what()), {}};
    }
  }
  const std::string text = control::encode_reply(handled.reply);
  socket->write(text.data(), static_cast<qint64>(text.size()));
  socket->flush();
  // Waits for the reply to be written before it closes.
  socket->disconnectFromServer();
  if (!handled.after_reply) return;
  auto work = std::make_shared<std::function<void()>>(std::move(handled.after_reply));
  const auto run_once = [work] {
    if (!*work) return;
    const std::function<void()> f = std::move(*work);
    *work = nullptr;
    f();
  };
  if (socket->state() == QLocalSocket::UnconnectedState) {
    QTimer::singleShot(0, this, run_once);
  } else {
    connect(socket, &QLocalSocket::disconnected, this, run_once);
    QTimer::singleShot(AFTER_REPLY_DELAY_MS, this, run_once);
  }
}

control::Handled SingleInstance::_handle(const control::Request& request) {
  if (_handler) return _handler(request);
  if (request.command == Command::show) {
    Q_EMIT activation_requested();
    return {};
  }
  return {error_reply(ErrorCode::failed, "This instance takes no commands."), {}};
}

bool SingleInstance::_lock_is_held() const {
  QLockFile probe(_lock_path());
  probe.setStaleLockTime(0);
  if (!probe.tryLock(0)) return true;
  probe.unlock();
  return false;
}

bool SingleInstance::wait_until_gone(int timeout_ms) const {
  const QDeadlineTimer deadline(timeout_ms);
  while (_lock_is_held()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);
  }
  return true;
}

SingleInstance::Sent SingleInstance::send(const control::Request& request) {
  // The running instance may then raise its window over ours.
  if (request.command == Command::show) platform::let_running_instance_take_foreground();
  const std::string message = control::encode_request(request);
  const QDeadlineTimer deadline(REACH_DEADLINE_MS);
  for (;;) {
    QLocalSocket socket;
    socket.connectToServer(_server_name());
    if (socket.waitForConnected(CONNECT_TIMEOUT_MS)) {
      socket.write(message.data(), static_cast<qint64>(message.size()));
      socket.waitForBytesWritten(CONNECT_TIMEOUT_MS);
      QByteArray reply;
      const QDeadlineTimer reply_deadline(REPLY_TIMEOUT_MS);
      for (;;) {
        reply.append(socket.readAll());
        if (reply.contains('\n') || reply.size() > MAX_BYTES || reply_deadline.hasExpired()) break;
        if (!socket.waitForReadyRead(static_cast<int>(reply_deadline.remainingTime()))) {
          reply.append(socket.readAll());
          break;
        }
      }
      Sent sent;
      sent.status = Sent::Status::no_answer;
      const qsizetype end = reply.indexOf('\n');
      if (end >= 0) {
        sent.reply = control::decode_reply(reply.left(end).toStdString());
        if (sent.reply) sent.status = Sent::Status::answered;
      }
      return sent;
    }
    if (!_lock_is_held()) return Sent{Sent::Status::not_running, std::nullopt};
    if (deadline.hasExpired()) return Sent{Sent::Status::unreachable, std::nullopt};
    QThread::msleep(50);
  }
}

}  // namespace quorvik::app

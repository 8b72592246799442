#pragma once
// One Quorvik per user: the first instance holds a lock file and listens on a
// local socket that only its own user can reach; a later start finds the lock
// taken, asks the running instance to show its window, and ends. Two
// instances would fight over the global hotkeys and overwrite each other's
// settings file. The same socket carries the commands of the command line
// (control_protocol.h): one request line in, one reply line out.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "quorvik/app/control_protocol.h"

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace quorvik::app {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // `key` names the lock and the socket; default_key() is per user.
  explicit SingleInstance(QString key = default_key(), QObject* parent = nullptr);
  ~SingleInstance() override;

  enum class Outcome {
    primary,            // this process is the one instance; it listens for later starts
    activated_other,    // another instance runs and was asked to show its window
    other_unreachable,  // another instance holds the lock but did not answer
  };
  // Takes the lock or reaches the running instance. Call once.
  Outcome claim();

  // Primary only: answers the requests of later starts and command-line runs
  // (on the UI thread). Without a handler "show" emits activation_requested
  // and every other command is refused.
  using RequestHandler = std::function<control::Handled(const control::Request&)>;
  void set_request_handler(RequestHandler handler) { _handler = std::move(handler); }

  // A command-line run: sends one request to the running instance and waits
  // for its reply (blocking; no event loop needed).
  struct Sent {
    enum class Status {
      answered,     // `reply` holds the answer
      not_running,  // nobody holds the lock
      unreachable,  // the lock is held but nobody answers
      no_answer,    // the request went out, no valid reply came back
    };
    Status status = Status::not_running;
    std::optional<control::Reply> reply;
  };
  Sent send(const control::Request& request);
  // A command-line run after "quit": true once the instance has ended (it
  // holds the lock no more) within `timeout_ms`.
  bool wait_until_gone(int timeout_ms) const;

  // Per-user name: "quorvik-" and the user's login name (only [A-Za-z0-9_-]).
  static QString default_key();

  // How long a client may take to send its request line before the
  // instance drops it, so that a stuck client costs nothing.
  static constexpr int REQUEST_TIMEOUT_MS = 2000;
  // How long a command-line run waits for the reply (a starting instance
  // answers once its window is up).
  static constexpr int REPLY_TIMEOUT_MS = 10000;
  // How long a start made by a restart waits for the instance it replaces
  // (which saves its settings on the way out) to end.
  static constexpr int RESTART_TIMEOUT_MS = 30000;

 Q_SIGNALS:
  // Primary only: a later start asked for the window (no handler set).
  void activation_requested();

 private:
  bool _listen();
  void _accept(QLocalSocket* socket);
  void _answer(QLocalSocket* socket, const std::string& line);
  control::Handled _handle(const control::Request& request);
  bool _lock_is_held() const;
  QString _lock_path() const;
  QString _server_name() const;

  QString _key;
  std::unique_ptr<QLockFile> _lock;
  QLocalServer* _server = nullptr;
  RequestHandler _handler;
};

}  // namespace quorvik::app

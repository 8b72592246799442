#pragma once
// One Quorvik per user: the first instance holds a lock file and listens on a
// local socket; a later start finds the lock taken, asks the running instance
// to show its window, and ends. Two instances would fight over the global
// hotkeys and overwrite each other's settings file.

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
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

  // Per-user name: "quorvik-" and the user's login name (only [A-Za-z0-9_-]).
  static QString default_key();

 Q_SIGNALS:
  // Primary only: a later start asked for the window.
  void activation_requested();

 private:
  bool _listen();
  bool _ask_running_instance();
  QString _lock_path() const;
  QString _server_name() const;

  QString _key;
  std::unique_ptr<QLockFile> _lock;
  QLocalServer* _server = nullptr;
};

}  // namespace quorvik::app

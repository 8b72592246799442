#include "quorvik/app/control_client.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <string>

#include "quorvik/app/single_instance.h"

namespace quorvik::app {
namespace {

using control::Command;
using Status = SingleInstance::Sent::Status;

// How long "quit" waits for the instance to end, and --launch for a new
// instance to answer.
constexpr int QUIT_WAIT_MS = 15000;
constexpr int LAUNCH_WAIT_MS = 20000;

void print_error(const std::string& text) {
  std::fprintf(stderr, "quorvik: %s\n", text.c_str());
  std::fflush(stderr);
}

// Starts a new instance apart from this process and waits until it answers.
SingleInstance::Sent launch_and_send(SingleInstance& instance, const control::Request& request) {
  QProcess process;
  process.setProgram(QCoreApplication::applicationFilePath());
  // The new instance outlives this run: it must not hold on to this run's
  // output, or `status=$(quorvik --toggle --launch)` would wait for its end.
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  if (!process.startDetached()) {
    print_error("Quorvik could not be started (" + process.program().toStdString() + ").");
    return SingleInstance::Sent{Status::not_running, std::nullopt};
  }
  const QDeadlineTimer deadline(LAUNCH_WAIT_MS);
  for (;;) {
    SingleInstance::Sent sent = instance.send(request);
    if (sent.status != Status::not_running || deadline.hasExpired()) return sent;
    QThread::msleep(100);
  }
}

}  // namespace

int run_control_command(const CommandLine& line) {
  const control::Request& request = *line.request;
  SingleInstance instance;
  SingleInstance::Sent sent = instance.send(request);
  if (sent.status == Status::not_running && line.launch) sent = launch_and_send(instance, request);

  switch (sent.status) {
    case Status::not_running:
      print_error(request.command == Command::start || request.command == Command::toggle
                      ? "Quorvik is not running (add --launch to start it first)."
                      : "Quorvik is not running.");
      return EXIT_NOT_DONE;
    case Status::unreachable:
      print_error("Quorvik is running but does not answer.");
      return EXIT_NOT_DONE;
    case Status::no_answer:
      print_error("Quorvik did not answer the command.");
      return EXIT_NOT_DONE;
    case Status::answered:
      break;
  }
  const control::Reply& reply = *sent.reply;
  if (!reply.ok) {
    print_error(reply.message.empty() ? std::string("The command failed.") : reply.message);
    return reply.error == control::ErrorCode::unknown_profile ? EXIT_USAGE : EXIT_NOT_DONE;
  }
  if (request.command == Command::status) {
    const control::StatusSnapshot status = reply.status.value_or(control::StatusSnapshot{});
    const std::string text =
        line.json ? control::status_json(status).dump(-1, ' ', true) : control::status_line(status);
    std::fprintf(stdout, "%s\n", text.c_str());
    std::fflush(stdout);
  }
  if (request.command == Command::quit && !instance.wait_until_gone(QUIT_WAIT_MS)) {
    print_error("Quorvik has not ended yet (it may be asking about its settings in its window).");
    return EXIT_NOT_DONE;
  }
  return EXIT_OK;
}

}  // namespace quorvik::app

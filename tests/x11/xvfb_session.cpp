#include "tests/x11/xvfb_session.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace quorvik::testing {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto READY_DEADLINE = std::chrono::seconds(20);

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env,
            posix_spawn_file_actions_t* actions) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> env_strings;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const auto& x : extra_env) {
      if (entry.substr(0, entry.find('=') + 1) == x.substr(0, x.find('=') + 1)) replaced = true;
    }
    if (!replaced) env_strings.push_back(entry);
  }
  for (const auto& x : extra_env) env_strings.push_back(x);
  std::vector<char*> env;
  for (auto& e : env_strings) env.push_back(e.data());
  env.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0].c_str(), actions, nullptr, args.data(), env.data()) != 0) {
    throw std::runtime_error("cannot start " + argv[0]);
  }
  return pid;
}

void end_process(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  pid = -1;
}

}  // namespace

XvfbSession::XvfbSession(bool with_window_manager)
    : XvfbSession(with_window_manager ? WindowManager::matchbox : WindowManager::none) {}

XvfbSession::XvfbSession(WindowManager window_manager) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The server writes its display number to fd 3; its chatter goes nowhere.
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  try {
    _server = spawn(
        {"Xvfb", "-displayfd", "3", "-noreset", "-nolisten", "tcp", "-screen", "0", "1024x768x24"},
        {}, &actions);
  } catch (...) {
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    close(fds[1]);
    throw;
  }
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);

  std::string number;
  const auto deadline = Clock::now() + READY_DEADLINE;
  while (number.empty() || number.back() != '\n') {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd p{fds[0], POLLIN, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buffer[16];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (number.empty() || number.back() != '\n') {
    _stop();
    throw std::runtime_error("Xvfb did not start");
  }
  number.pop_back();
  _display = ":" + number;
  if (window_manager != WindowManager::none) _start_window_manager(window_manager);
}

XvfbSession::~XvfbSession() { _stop(); }

void XvfbSession::_start_window_manager(WindowManager window_manager) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const bool openbox = window_manager == WindowManager::openbox;
  _window_manager =
      openbox ? spawn({"openbox", "--sm-disable"}, {"DISPLAY=" + _display, "HOME=/tmp"}, &actions)
              : spawn({"matchbox-window-manager", "-use_titlebar", "no"}, {"DISPLAY=" + _display},
                      &actions);
  posix_spawn_file_actions_destroy(&actions);

  // Ready once it announces itself on the root window.
  Display* display = XOpenDisplay(_display.c_str());
  if (display == nullptr) {
    _stop();
    throw std::runtime_error("cannot connect to " + _display);
  }
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const auto deadline = Clock::now() + READY_DEADLINE;
  bool ready = false;
  while (!ready && Clock::now() < deadline) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                           &type, &format, &items, &after, &data) == Success &&
        type != None) {
      ready = true;
    }
    if (data != nullptr) XFree(data);
    if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  XCloseDisplay(display);
  if (!ready) {
    _stop();
    throw std::runtime_error(openbox ? "openbox did not start"
                                     : "matchbox-window-manager did not start");
  }
}

void XvfbSession::_stop() {
  end_process(_window_manager);
  end_process(_server);
}

}  // namespace quorvik::testing

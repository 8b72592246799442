#include "quorvik/platform/linux/thread_tuning.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "quorvik/logging.h"

namespace quorvik::platform {

std::string linux_thread_name(std::string_view name) {
  return std::string(name.substr(0, MAX_THREAD_NAME));
}

bool set_current_thread_name(std::string_view name) {
  return pthread_setname_np(pthread_self(), linux_thread_name(name).c_str()) == 0;
}

bool set_current_timer_slack(unsigned long nanoseconds) {
  return prctl(PR_SET_TIMERSLACK, nanoseconds, 0, 0, 0) == 0;
}

void tune_precise_thread(std::string_view name) {
  set_current_thread_name(name);
  set_current_timer_slack(1);
}

void tune_background_thread(std::string_view name) {
  set_current_thread_name(name);
  // On Linux a nice value belongs to the thread whose id is given.
  const auto tid = static_cast<id_t>(syscall(SYS_gettid));
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, tid);
  if (errno != 0 || setpriority(PRIO_PROCESS, tid, nice + BACKGROUND_NICE) != 0) {
    logging::get("quorvik.platform")
        ->debug("The {} thread keeps its priority: errno {}", linux_thread_name(name), errno);
  }
}

std::function<void(std::string_view)> engine_worker_hook() {
  return [](std::string_view name) { tune_precise_thread(name); };
}

}  // namespace quorvik::platform

#include "quorvik/platform/linux/thread_tuning.h"

#include <pthread.h>
#include <sys/prctl.h>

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

std::function<void(std::string_view)> engine_worker_hook() {
  return [](std::string_view name) { tune_precise_thread(name); };
}

}  // namespace quorvik::platform

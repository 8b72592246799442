#pragma once
// Picks a point on X11 as window pickers do: the pointer (and, for Escape,
// the keyboard) is grabbed on the root window, so the picking click reaches
// no window; the click's place is taken in the client window under it.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "quorvik/seams.h"

namespace quorvik::platform {

class X11PointPicker final : public PointPicker {
 public:
  explicit X11PointPicker(std::string display_name = {});
  ~X11PointPicker() override;

  void start(Done done) override;
  void cancel() override;

 private:
  void _join();

  std::string _display_name;
  std::mutex _mutex;
  std::thread _thread;
  int _wake_fd = -1;  // written to end the pick under way
};

}  // namespace quorvik::platform

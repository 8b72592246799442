#pragma once
// Carries out the commands of the command line in the running instance, on
// the UI thread, through the same controller entry points as the window's
// own controls: the toggle button and hotkey, the profile menu, the tray
// menu's "Quit" and a second start's "show the window".

#include "quorvik/app/control_protocol.h"

namespace quorvik::app {

class QuorvikApp;

class ControlHandler {
 public:
  explicit ControlHandler(QuorvikApp& app) : _app(app) {}

  control::Handled handle(const control::Request& request);

 private:
  QuorvikApp& _app;
};

}  // namespace quorvik::app

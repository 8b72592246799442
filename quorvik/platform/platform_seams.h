#pragma once
// The seams of the platform the program runs on, made by that platform's own
// factory (one definition per platform library: x11 + linux, or win32). The
// app takes what it needs from here and names no backend itself.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quorvik/seams.h"
#include "quorvik/session_report.h"

namespace quorvik::platform {

struct PlatformSeams {
  std::shared_ptr<InputSynthesizer> synthesizer;
  std::shared_ptr<InputHook> hook;
  std::shared_ptr<WindowProbe> window_probe;
  std::shared_ptr<AutostartStore> autostart_store;
  std::shared_ptr<RunEnvironment> run_environment;
  // The engine's stop signal (empty: the portable one) and what each engine
  // worker thread runs first with its name (its name and timer precision).
  StopSignalFactory stop_signal_factory;
  std::function<void(std::string_view thread_name)> on_worker_start;
  // True while the focused window ignores our synthetic input (Windows: a game
  // running elevated while we are not). Empty: never.
  std::function<bool()> input_blocked;
  // Starts this program again with administrator rights and these
  // arguments. Empty: the restart is never offered.
  std::function<ElevatedStart(const std::vector<std::string>& arguments)> start_elevated;
  // Plays the sound cues. Empty: silence.
  std::shared_ptr<SoundPlayer> sound_player;
  // The routes the backends above take in this session, as the doctor
  // reports them. Empty: not known (nothing is reported).
  std::optional<SessionFacts> session;
  // The pointer, for click points and the mouse-move stop. Empty: slots with
  // a point do not click, and the mouse-move stop never fires.
  std::shared_ptr<PointerControl> pointer;
  // Takes a click point from the player. Empty: "Pick" says it cannot.
  std::shared_ptr<PointPicker> picker;
};

// Never fails: connections open lazily (the hook's in its start).
PlatformSeams make_platform_seams();

// The session this process runs in and the routes the factory takes in it.
// make_platform_seams() makes its backends from this same answer.
SessionFacts probe_session();

// The listener for the system's requests to end the program.
std::unique_ptr<TerminationRequests> make_termination_requests();

// Before a second start asks the running instance to show its window: lets
// that instance bring its window to the front (Windows gives the foreground
// only to the process the user just started). Nothing elsewhere.
void let_running_instance_take_foreground();

// Before a run without a window prints its answer: Windows attaches the
// console the program was started from; elsewhere stdout is already there.
void attach_output_console();

}  // namespace quorvik::platform

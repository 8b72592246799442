#pragma once
// The messages between a command-line run of the program and the running
// instance, over the single-instance socket: one JSON object per line, one
// request and one reply per connection.
//
//   request  {"v":1,"cmd":"status"}            {"v":1,"cmd":"profile","name":"Fast Gaming"}
//   reply    {"v":1,"ok":true,"status":{...}}  {"v":1,"ok":false,"error":"unknown_profile",
//                                                "message":"..."}
//
// "v" is the version of the request's form; an instance answers a newer
// version it does not know with an error. Members it does not know are
// ignored, so later versions may add some. The bare line "show" is what
// earlier releases sent on a second start and is still understood.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace quorvik::app::control {

constexpr int PROTOCOL_VERSION = 1;
// No request or reply is longer: the instance drops a client that sends more
// before the end of its line.
constexpr std::size_t MAX_MESSAGE_BYTES = 4096;

enum class Command {
  show,
  toggle,
  start,
  stop,
  profile,
  status,
  quit,
  hold_start,
  hold_stop,
  record
};

// The word of a command in a request ("show", "toggle", ...).
const char* command_word(Command command);
std::optional<Command> command_from_word(std::string_view word);

struct Request {
  Request() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): requests are written {command, profile}
  Request(Command c, std::string profile_name = {})
      : command(c), profile(std::move(profile_name)) {}

  Command command = Command::show;
  std::string profile;  // Command::profile only: the profile's name
  // hold_start and hold_stop only: which hold, one of HOLD_WORDS.
  std::string hold;
};

// The holds that a press and a release binding of the desktop can start and
// end from the command line: "hold" (the cycle while held) and
// "right_click_hold". The focus hold is left out: it repeats the key held.
inline constexpr std::array<const char*, 2> HOLD_WORDS{{"hold", "right_click_hold"}};

// What the window shows on its status and statistics cards.
// What is left of a run that ends by itself; a member without a limit is
// nullopt.
struct RunRemaining {
  std::optional<std::int64_t> rounds;
  std::optional<std::int64_t> seconds;

  bool operator==(const RunRemaining&) const = default;
};

struct StatusSnapshot {
  std::string state = "stopped";            // "running", "paused", "recording" or "stopped"
  std::optional<std::string> pause_reason;  // while paused: "focus" or "chat"
  std::optional<std::string> profile;       // the active profile, if any
  std::int64_t keys = 0;
  std::int64_t clicks = 0;
  std::int64_t uptime_s = 0;   // whole seconds of the current run; 0 while stopped
  bool input_blocked = false;  // the window in front ignores our input (an elevated game)
  // "game" while the active profile is one its game loaded, else "user".
  std::string profile_source = "user";
  // While a run with a limit runs; nullopt otherwise.
  std::optional<RunRemaining> remaining;

  bool operator==(const StatusSnapshot&) const = default;
};

// The word of a failed request's error.
enum class ErrorCode { bad_request, unknown_profile, failed };
const char* error_word(ErrorCode code);

struct Reply {
  bool ok = true;
  std::optional<StatusSnapshot> status;  // with every answered request
  std::optional<ErrorCode> error;        // when !ok; nullopt for a word this build does not know
  std::string message;                   // when !ok: for the user, one line
};

// What the instance does with a request: the reply, and work to run once the
// reply has left (the shutdown of "quit", which must not cut the reply off).
struct Handled {
  Reply reply;
  std::function<void()> after_reply;
};

// One line, ending in '\n'.
std::string encode_request(const Request& request);
std::string encode_reply(const Reply& reply);

// A line without its '\n'. A request that is not valid JSON, names no known
// command or a newer version yields the reason in `error`.
struct DecodedRequest {
  std::optional<Request> request;
  std::string error;
};
DecodedRequest decode_request(std::string_view line);
// nullopt for a line that is no reply.
std::optional<Reply> decode_reply(std::string_view line);

// The status as printed by --status --json: one object.
nlohmann::ordered_json status_json(const StatusSnapshot& status);
// The status as printed by --status: one line of text, e.g.
// "paused (game window not focused), profile Default, keys 120, clicks 30, uptime 0:42".
std::string status_line(const StatusSnapshot& status);

}  // namespace quorvik::app::control

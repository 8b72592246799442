#include "quorvik/app/control_protocol.h"

#include <algorithm>

#include <array>
#include <utility>

#include "quorvik/pause_reason.h"
#include "quorvik/status_text.h"

namespace quorvik::app::control {
namespace {

using Json = nlohmann::json;

constexpr std::array<std::pair<Command, const char*>, 10> COMMAND_WORDS{{
    {Command::show, "show"},
    {Command::toggle, "toggle"},
    {Command::start, "start"},
    {Command::stop, "stop"},
    {Command::profile, "profile"},
    {Command::status, "status"},
    {Command::quit, "quit"},
    {Command::hold_start, "hold_start"},
    {Command::hold_stop, "hold_stop"},
    {Command::record, "record"},
}};

bool is_hold_command(Command command) {
  return command == Command::hold_start || command == Command::hold_stop;
}

constexpr std::array<std::pair<ErrorCode, const char*>, 3> ERROR_WORDS{{
    {ErrorCode::bad_request, "bad_request"},
    {ErrorCode::unknown_profile, "unknown_profile"},
    {ErrorCode::failed, "failed"},
}};

// The form an earlier release sent on a second start.
constexpr std::string_view LEGACY_SHOW = "show";

std::optional<std::string> optional_string(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::int64_t whole_number(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return 0;
  return it->is_number_float() ? static_cast<std::int64_t>(it->get<double>())
                               : it->get<std::int64_t>();
}

std::optional<StatusSnapshot> status_from_json(const Json& object) {
  if (!object.is_object()) return std::nullopt;
  StatusSnapshot status;
  status.state = optional_string(object, "state").value_or("stopped");
  status.pause_reason = optional_string(object, "pause_reason");
  status.profile = optional_string(object, "profile");
  status.keys = whole_number(object, "keys");
  status.clicks = whole_number(object, "clicks");
  status.uptime_s = whole_number(object, "uptime_s");
  const auto blocked = object.find("input_blocked");
  status.input_blocked = blocked != object.end() && blocked->is_boolean() && blocked->get<bool>();
  status.profile_source = optional_string(object, "profile_source").value_or("user");
  if (const auto it = object.find("remaining"); it != object.end() && it->is_object()) {
    RunRemaining remaining;
    if (it->contains("rounds") && (*it)["rounds"].is_number()) {
      remaining.rounds = whole_number(*it, "rounds");
    }
    if (it->contains("seconds") && (*it)["seconds"].is_number()) {
      remaining.seconds = whole_number(*it, "seconds");
    }
    status.remaining = remaining;
  }
  return status;
}

nlohmann::ordered_json optional_json(const std::optional<std::string>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json optional_json(const std::optional<std::int64_t>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

}  // namespace

const char* command_word(Command command) {
  for (const auto& [c, word] : COMMAND_WORDS) {
    if (c == command) return word;
  }
  return "show";
}

std::optional<Command> command_from_word(std::string_view word) {
  for (const auto& [c, w] : COMMAND_WORDS) {
    if (word == w) return c;
  }
  return std::nullopt;
}

const char* error_word(ErrorCode code) {
  for (const auto& [c, word] : ERROR_WORDS) {
    if (c == code) return word;
  }
  return "failed";
}

std::string encode_request(const Request& request) {
  nlohmann::ordered_json object = {{"v", PROTOCOL_VERSION}, {"cmd", command_word(request.command)}};
  if (request.command == Command::profile) object["name"] = request.profile;
  if (is_hold_command(request.command)) object["name"] = request.hold;
  return object.dump(-1, ' ', true) + '\n';
}

std::string encode_reply(const Reply& reply) {
  nlohmann::ordered_json object = {{"v", PROTOCOL_VERSION}, {"ok", reply.ok}};
  if (reply.status) object["status"] = status_json(*reply.status);
  if (!reply.ok) {
    object["error"] = error_word(reply.error.value_or(ErrorCode::failed));
    object["message"] = reply.message;
  }
  return object.dump(-1, ' ', true) + '\n';
}

DecodedRequest decode_request(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line == LEGACY_SHOW) return {Request{Command::show, {}}, {}};
  const Json object = Json::parse(line.begin(), line.end(), nullptr, false);
  if (object.is_discarded()) return {std::nullopt, "not JSON"};
  if (!object.is_object()) return {std::nullopt, "not a JSON object"};
  const auto version = object.find("v");
  if (version == object.end() || !version->is_number_integer()) {
    return {std::nullopt, "no version number"};
  }
  if (version->get<std::int64_t>() > PROTOCOL_VERSION || version->get<std::int64_t>() < 1) {
    return {std::nullopt, "unsupported version " + version->dump()};
  }
  const std::optional<std::string> word = optional_string(object, "cmd");
  if (!word) return {std::nullopt, "no command"};
  const std::optional<Command> command = command_from_word(*word);
  if (!command) return {std::nullopt, "unknown command"};
  Request request{*command, {}};
  if (*command == Command::profile) {
    const std::optional<std::string> name = optional_string(object, "name");
    if (!name || name->empty()) return {std::nullopt, "no profile name"};
    request.profile = *name;
  }
  if (is_hold_command(*command)) {
    const std::optional<std::string> name = optional_string(object, "name");
    if (!name || std::find(HOLD_WORDS.begin(), HOLD_WORDS.end(), *name) == HOLD_WORDS.end()) {
      return {std::nullopt, "no known hold"};
    }
    request.hold = *name;
  }
  return {request, {}};
}

std::optional<Reply> decode_reply(std::string_view line) {
  const Json object = Json::parse(line.begin(), line.end(), nullptr, false);
  if (!object.is_object()) return std::nullopt;
  const auto ok = object.find("ok");
  if (ok == object.end() || !ok->is_boolean()) return std::nullopt;
  Reply reply;
  reply.ok = ok->get<bool>();
  if (const auto status = object.find("status"); status != object.end()) {
    reply.status = status_from_json(*status);
  }
  if (!reply.ok) {
    const std::string word = optional_string(object, "error").value_or("");
    for (const auto& [code, w] : ERROR_WORDS) {
      if (word == w) reply.error = code;
    }
    reply.message = optional_string(object, "message").value_or("");
  }
  return reply;
}

nlohmann::ordered_json status_json(const StatusSnapshot& status) {
  nlohmann::ordered_json remaining(nullptr);
  if (status.remaining) {
    remaining = nlohmann::ordered_json{{"rounds", optional_json(status.remaining->rounds)},
                                       {"seconds", optional_json(status.remaining->seconds)}};
  }
  return nlohmann::ordered_json{{"state", status.state},
                                {"pause_reason", optional_json(status.pause_reason)},
                                {"profile", optional_json(status.profile)},
                                {"profile_source", status.profile_source},
                                {"keys", status.keys},
                                {"clicks", status.clicks},
                                {"uptime_s", status.uptime_s},
                                {"input_blocked", status.input_blocked},
                                {"remaining", std::move(remaining)}};
}

std::string status_line(const StatusSnapshot& status) {
  std::string line = status.state;
  if (status.pause_reason) {
    // The reason as the window's pause line says it, "(game window not focused)".
    line += " (" + std::string(pause_detail(pause_cause_from_word(*status.pause_reason))) + ")";
  }
  line += ", profile ";
  line += status.profile ? *status.profile : std::string("(none)");
  if (status.profile_source == "game") line += " (loaded by its game)";
  line += ", keys " + std::to_string(status.keys);
  line += ", clicks " + std::to_string(status.clicks);
  line += ", uptime " + format_duration(static_cast<double>(status.uptime_s));
  if (status.remaining) {
    line += ", remaining";
    if (status.remaining->rounds)
      line += ' ' + std::to_string(*status.remaining->rounds) + " rounds";
    if (status.remaining->rounds && status.remaining->seconds) line += " or";
    if (status.remaining->seconds) {
      line += ' ' + format_duration(static_cast<double>(*status.remaining->seconds));
    }
  }
  return line;
}

}  // namespace quorvik::app::control

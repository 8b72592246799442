#include "quorvik/platform/linux/xdg_autostart_store.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "quorvik/util/atomic_file.h"

namespace quorvik::platform {
namespace fs = std::filesystem;

namespace {

std::string unquote_command(const std::string& command) {
  if (command.size() >= 2 && command.front() == '"' && command.back() == '"') {
    return command.substr(1, command.size() - 2);
  }
  return command;
}

// The string-value escapes of a desktop entry: \s \n \t \r \\.
std::string unescape_string_value(std::string_view v) {
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '\\' && i + 1 < v.size()) {
      switch (v[++i]) {
        case 's':
          out += ' ';
          break;
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case '\\':
          out += '\\';
          break;
        default:
          out += '\\';
          out += v[i];
          break;
      }
    } else {
      out += v[i];
    }
  }
  return out;
}

std::string trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return std::string(s.substr(first, last - first + 1));
}

}  // namespace

XdgAutostartStore::XdgAutostartStore(fs::path autostart_dir)
    : _entry(std::move(autostart_dir) / "Quorvik.desktop") {}

fs::path XdgAutostartStore::default_dir(const RunEnvironment& env) {
  return util::xdg_config_home(env.env("XDG_CONFIG_HOME"), env.home_dir()) / "autostart";
}

std::string XdgAutostartStore::exec_value_for(std::string_view path) {
  // Quoting rules of Exec: inside double quotes, " ` $ and \ take a backslash;
  // % starts a field code and is written %%.
  std::string quoted = "\"";
  for (const char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '%') {
      quoted += "%%";
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  // Then the escapes every string value has (applied first when read).
  std::string value;
  for (const char c : quoted) {
    switch (c) {
      case '\\':
        value += "\\\\";
        break;
      case '\n':
        value += "\\n";
        break;
      case '\t':
        value += "\\t";
        break;
      case '\r':
        value += "\\r";
        break;
      default:
        value += c;
        break;
    }
  }
  return value;
}

std::optional<std::string> XdgAutostartStore::path_from_exec_value(std::string_view exec) {
  const std::string v = unescape_string_value(exec);
  if (v.size() < 2 || v.front() != '"') return std::nullopt;
  std::string path;
  std::size_t i = 1;
  for (; i < v.size(); ++i) {
    const char c = v[i];
    if (c == '"') break;
    if (c == '\\' && i + 1 < v.size()) {
      path += v[++i];
    } else if (c == '%' && i + 1 < v.size() && v[i + 1] == '%') {
      path += '%';
      ++i;
    } else {
      path += c;
    }
  }
  if (i != v.size() - 1) return std::nullopt;  // unterminated, or more after the quote
  return path;
}

std::optional<std::string> XdgAutostartStore::read() {
  std::error_code ec;
  if (!fs::exists(_entry, ec)) {
    if (ec) throw PlatformError("Cannot read " + _entry.string() + ": " + ec.message());
    return std::nullopt;
  }
  std::ifstream in(_entry, std::ios::binary);
  if (!in) throw PlatformError("Cannot read " + _entry.string());

  bool in_main_group = false;
  bool hidden = false;
  std::optional<std::string> exec;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      in_main_group = line == "[Desktop Entry]";
      continue;
    }
    if (!in_main_group) continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = trim(std::string_view(line).substr(0, eq));
    const std::string value = trim(std::string_view(line).substr(eq + 1));
    if (key == "Exec") exec = value;
    if (key == "Hidden") hidden = value == "true";
  }
  if (in.bad()) throw PlatformError("Cannot read " + _entry.string());
  if (hidden || !exec) return std::nullopt;
  if (const auto path = path_from_exec_value(*exec)) return "\"" + *path + "\"";
  return unescape_string_value(*exec);  // an entry someone else wrote: its command as is
}

void XdgAutostartStore::write(const std::string& command) {
  std::ostringstream entry;
  entry << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=Quorvik\n"
        << "Comment=Repeats keys and clicks while a game has the focus\n"
        << "Exec=" << exec_value_for(unquote_command(command)) << "\n"
        << "Terminal=false\n"
        << "X-GNOME-Autostart-enabled=true\n";
  try {
    util::write_file_atomically(_entry, entry.str());
  } catch (const util::FileWriteError& e) {
    throw PlatformError(e.what());
  }
}

bool XdgAutostartStore::remove() {
  std::error_code ec;
  const bool removed = fs::remove(_entry, ec);
  if (ec) throw PlatformError("Cannot remove " + _entry.string() + ": " + ec.message());
  return removed;
}

}  // namespace quorvik::platform

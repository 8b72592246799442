#include "quorvik/config_manager.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <system_error>

#include <spdlog/fmt/chrono.h>
#include <spdlog/fmt/ranges.h>

#include "quorvik/logging.h"

namespace quorvik {
namespace fs = std::filesystem;

namespace {

using util::path_from_utf8;
using util::path_to_utf8;

auto logger() { return logging::get("quorvik.config_manager"); }

SpamConfig record_of(const Json& value) { return SpamConfig::from_dict(value); }

// A profile's optional "hotkey" member: a key name, or null. Files written
// before profiles had hotkeys lack it (no hotkey). A member of another type
// is a hand edit gone wrong; it costs that profile its hotkey, not the whole
// file its profiles.
std::optional<std::string> hotkey_of(const Json& name, const Json& entry) {
  const auto hotkey = entry.find("hotkey");
  if (hotkey == entry.end() || hotkey->is_null()) return std::nullopt;
  if (!hotkey->is_string()) {
    logger()->warn(
        "Profile {}: \"hotkey\" is neither a key name nor null; the profile has no "
        "hotkey",
        name.dump());
    return std::nullopt;
  }
  std::string key = hotkey->get<std::string>();
  if (key.empty()) return std::nullopt;
  return key;
}

// A profile's optional "load_with_game" member. Files written before it
// existed lack it (false); a member that is no boolean is a hand edit gone
// wrong and costs only that switch.
bool load_with_game_of(const Json& name, const Json& entry) {
  const auto flag = entry.find("load_with_game");
  if (flag == entry.end() || flag->is_null()) return false;
  if (!flag->is_boolean()) {
    logger()->warn(
        "Profile {}: \"load_with_game\" is not true or false; the profile does not load "
        "with its game",
        name.dump());
    return false;
  }
  return flag->get<bool>();
}

// The optional top-level "sound_cues" and "sound_volume". A member of the
// wrong type or out of range is a hand edit gone wrong: it costs that
// setting its value (the default, or the nearest volume), not the file its
// profiles.
SoundSettings sound_settings_of(const Json& root) {
  SoundSettings sound;
  if (const auto cues = root.find("sound_cues"); cues != root.end()) {
    if (cues->is_boolean()) {
      sound.cues = cues->get<bool>();
    } else {
      logger()->warn("\"sound_cues\" is not true or false; sound cues stay on");
    }
  }
  if (const auto volume = root.find("sound_volume"); volume != root.end()) {
    if (volume->is_number() && !std::isnan(volume->get<double>())) {
      const double value = volume->get<double>();
      sound.volume = static_cast<int>(std::lround(std::clamp(value, 0.0, 100.0)));
      if (value < 0 || value > 100) {
        logger()->warn("\"sound_volume\" {} is outside 0-100; using {}", volume->dump(),
                       sound.volume);
      }
    } else {
      logger()->warn("\"sound_volume\" is not a number; using {}", sound.volume);
    }
  }
  return sound;
}

const std::vector<std::string>& top_level_members() {
  static const std::vector<std::string> NAMES = {"current_config", "active_profile", "profiles",
                                                 "sound_cues",     "sound_volume",   "language"};
  return NAMES;
}

const std::vector<std::string>& profile_members() {
  static const std::vector<std::string> NAMES = {"name", "config", "is_default", "hotkey",
                                                 "load_with_game"};
  return NAMES;
}

std::function<bool(std::string_view)> one_of(const std::vector<std::string>& names) {
  return [&names](std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
}

// Where each kept member of a record and of its slots is, below `path`.
void name_record_unknowns(const SpamConfig& config, const std::string& path,
                          std::vector<std::string>& out) {
  name_unknown_members(config.unknown, path, out);
  for (std::size_t i = 0; i < config.key_slots.size(); ++i) {
    name_unknown_members(config.key_slots[i].unknown,
                         path + ".key_slots[" + std::to_string(i) + "]", out);
  }
}

std::string utc_stamp() { return fmt::format("{:%Y%m%d-%H%M%S}", fmt::gmtime(std::time(nullptr))); }

std::string read_whole_file(const fs::path& p) {
#ifdef _WIN32
  std::FILE* f = _wfopen(p.c_str(), L"rb");
#else
  std::FILE* f = std::fopen(p.c_str(), "rb");
#endif
  if (!f) throw std::system_error(errno, std::generic_category(), "cannot open");
  std::string bytes;
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  const bool failed = std::ferror(f) != 0;
  const int err = errno;
  std::fclose(f);
  if (failed) throw std::system_error(err, std::generic_category(), "cannot read");
  return bytes;
}

void move_file(const fs::path& from, const fs::path& to) { fs::rename(from, to); }

#ifndef _WIN32
fs::path xdg_config_home(const RunEnvironment& env) {
  return util::xdg_config_home(env.env("XDG_CONFIG_HOME"), env.home_dir());
}
#endif

}  // namespace

// ---- settings path ----

fs::path get_config_path(const RunEnvironment& env) {
  if (!env.is_packaged()) return env.executable_path().parent_path() / "config.json";

  std::error_code ec;
  fs::path folder;
  if (const auto appdata = env.env("APPDATA"); appdata && !appdata->empty()) {
    folder = path_from_utf8(*appdata) / "Quorvik";
    fs::create_directory(folder, ec);  // only this last level
  } else {
#ifdef _WIN32
    folder = env.home_dir() / "Quorvik";
    fs::create_directory(folder, ec);
#else
    // A fresh account may not have ~/.config yet.
    folder = xdg_config_home(env) / "Quorvik";
    fs::create_directories(folder, ec);
#endif
  }
  return folder / "config.json";
}

const fs::path& DEFAULT_CONFIG_PATH(const RunEnvironment& env) {
  static const fs::path PATH = get_config_path(env);
  return PATH;
}

// ---- the document ----

std::vector<Profile> builtin_profiles() {
  const SpamConfig defaults;
  return {
      Profile{DEFAULT_PROFILE_NAME, defaults, true, std::nullopt},
      Profile{"Fast Gaming",
              defaults.with_updates({{"key_slots", std::vector<KeySlot>{{"1", std::nullopt},
                                                                        {"2", std::nullopt},
                                                                        {"3", std::nullopt},
                                                                        {"4", std::nullopt},
                                                                        {"5", std::nullopt}}},
                                     {"delay_ms", 20},
                                     {"spam_spacebar", true},
                                     {"spam_left_click", true},
                                     {"spam_right_click", false}}),
              true, std::nullopt},
      Profile{"Clicks Only",
              defaults.with_updates({{"key_slots", Json::array()},
                                     {"delay_ms", 50},
                                     {"spam_spacebar", false},
                                     {"spam_left_click", true},
                                     {"spam_right_click", true}}),
              true, std::nullopt},
  };
}

SettingsDocument parse_settings(std::string_view bytes, std::vector<std::string>* unknown_names) {
  Json root;
  try {
    // Refuse deep nesting while parsing, before it costs memory or stack.
    const auto depth_guard = [](int depth, Json::parse_event_t, Json&) {
      if (depth > MAX_SETTINGS_DEPTH) throw ConfigError("the settings file is nested too deeply");
      return true;
    };
    root = Json::parse(bytes.begin(), bytes.end(), depth_guard);
  } catch (const Json::exception& e) {
    throw ConfigError(std::string("the settings file is not valid JSON: ") + e.what());
  }
  if (!root.is_object()) throw ConfigError("the settings file must hold a JSON object");

  SettingsDocument doc;
  std::vector<std::string> names;  // where the kept unknown members are
  doc.unknown = collect_unknown_members(root, one_of(top_level_members()));
  name_unknown_members(doc.unknown, "", names);
  if (const auto profiles = root.find("profiles"); profiles != root.end()) {
    if (!profiles->is_array()) throw ConfigError("\"profiles\" must be an array");
    std::size_t index = 0;
    for (const Json& entry : *profiles) {
      const std::string path = "profiles[" + std::to_string(index++) + "]";
      if (!entry.is_object()) throw ConfigError("a profile must be an object");
      const auto name = entry.find("name");
      const auto config = entry.find("config");
      if (name == entry.end() || !name->is_string()) {
        throw ConfigError("a profile needs a \"name\" string");
      }
      if (config == entry.end()) throw ConfigError("a profile needs a \"config\"");
      bool is_default = false;
      if (const auto mark = entry.find("is_default"); mark != entry.end()) {
        if (!mark->is_boolean()) throw ConfigError("\"is_default\" must be true or false");
        is_default = mark->get<bool>();
      }
      Profile profile{name->get<std::string>(),
                      record_of(*config),
                      is_default,
                      hotkey_of(*name, entry),
                      load_with_game_of(*name, entry),
                      collect_unknown_members(entry, one_of(profile_members()))};
      name_unknown_members(profile.unknown, path, names);
      name_record_unknowns(profile.config, path + ".config", names);
      // A later profile of the same name wins, at the earlier one's place.
      const auto same = std::find_if(doc.profiles.begin(), doc.profiles.end(),
                                     [&](const Profile& p) { return p.name == profile.name; });
      if (same != doc.profiles.end()) {
        *same = std::move(profile);
      } else {
        doc.profiles.push_back(std::move(profile));
      }
    }
  }

  if (const auto active = root.find("active_profile"); active != root.end()) {
    if (active->is_string()) {
      doc.active_profile = active->get<std::string>();
    } else if (!active->is_null()) {
      throw ConfigError("\"active_profile\" must be a string or null");
    }
  }

  doc.sound = sound_settings_of(root);
  if (const auto language = root.find("language"); language != root.end()) {
    if (language->is_string()) {
      doc.language = {true, language->get<std::string>()};
    } else if (language->is_null()) {
      doc.language = {true, std::nullopt};
    } else {
      logger()->warn("\"language\" is not a language code or null; the system's language is used");
    }
  }

  const Profile* active = nullptr;
  if (doc.active_profile && !doc.active_profile->empty()) {
    for (const Profile& p : doc.profiles) {
      if (p.name == *doc.active_profile) active = &p;
    }
  }
  if (active) {
    doc.current_config = active->config;  // "current_config" is not read at all
  } else if (const auto current = root.find("current_config");
             current != root.end() && !current->is_null() &&
             !(current->is_object() && current->empty())) {
    doc.current_config = record_of(*current);
    name_record_unknowns(doc.current_config, "current_config", names);
  }
  if (unknown_names) *unknown_names = std::move(names);
  return doc;
}

std::string serialize_settings(const SettingsDocument& doc) {
  Json root = Json::object();
  root["current_config"] = doc.current_config.to_dict();
  root["active_profile"] = doc.active_profile ? Json(*doc.active_profile) : Json(nullptr);
  Json profiles = Json::array();
  for (const Profile& p : doc.profiles) {
    Json entry = Json::object();
    entry["name"] = p.name;
    entry["config"] = p.config.to_dict();
    entry["is_default"] = p.is_default;
    // Only when set, so that a file without profile hotkeys keeps its old form.
    if (p.hotkey) entry["hotkey"] = *p.hotkey;
    if (p.load_with_game) entry["load_with_game"] = true;
    profiles.push_back(with_unknown_members(entry, p.unknown, profile_members()));
  }
  root["profiles"] = std::move(profiles);
  root["sound_cues"] = doc.sound.cues;
  root["sound_volume"] = doc.sound.volume;
  if (doc.language.chosen) {
    root["language"] = doc.language.code ? Json(*doc.language.code) : Json(nullptr);
  }
  root = with_unknown_members(root, doc.unknown, top_level_members());
  // Texts come from the user through the window and are UTF-8; should one not
  // be, its bad bytes become U+FFFD instead of making the file unwritable.
  return root.dump(2, ' ', true, Json::error_handler_t::replace);
}

// ---- ConfigManager ----

ConfigManager::ConfigManager(fs::path config_path, SettingsFileAccess access)
    : _config_path(std::move(config_path)), _access(std::move(access)) {
  if (!_access.read) _access.read = read_whole_file;
  if (!_access.move) _access.move = move_file;
  _load();
}

std::vector<std::string> ConfigManager::profiles() const {
  std::vector<std::string> names;
  names.reserve(_profiles.size());
  for (const Profile& p : _profiles) names.push_back(p.name);
  return names;
}

std::optional<Profile> ConfigManager::profile(const std::string& name) const {
  for (const Profile& p : _profiles) {
    if (p.name == name) return p;
  }
  return std::nullopt;
}

Subscription ConfigManager::add_observer(Observer callback) {
  return _observers.add(std::move(callback));
}

void ConfigManager::replace_config(SpamConfig config) {
  _current_config = std::move(config);
  _notify_observers();
}

void ConfigManager::save_profile(const std::string& name, bool set_active) {
  Profile profile{name, _current_config, false, std::nullopt};
  if (const auto it = _find(name); it != _profiles.end()) {
    // Saving over a profile keeps its hotkey, whether it follows its game and
    // what a newer version wrote into its entry.
    profile.hotkey = it->hotkey;
    profile.load_with_game = it->load_with_game;
    profile.unknown = it->unknown;
    *it = std::move(profile);
  } else {
    _profiles.push_back(std::move(profile));
  }
  if (set_active) _active_profile = name;
  _save_deliberately();
}

bool ConfigManager::load_profile(const std::string& name) {
  const auto it = _find(name);
  if (it == _profiles.end()) return false;
  _current_config = it->config;
  _active_profile = name;
  _notify_observers();
  return true;
}

bool ConfigManager::set_profile_hotkey(const std::string& name,
                                       const std::optional<std::string>& hotkey) {
  const auto it = _find(name);
  if (it == _profiles.end()) return false;
  it->hotkey = hotkey && !hotkey->empty() ? hotkey : std::nullopt;
  _save_deliberately();
  return true;
}

bool ConfigManager::set_profile_load_with_game(const std::string& name, bool enabled) {
  const auto it = _find(name);
  if (it == _profiles.end()) return false;
  it->load_with_game = enabled;
  _save_deliberately();
  return true;
}

bool ConfigManager::delete_profile(const std::string& name) {
  const auto it = _find(name);
  if (it == _profiles.end()) return false;
  _profiles.erase(it);
  if (_active_profile == name) _active_profile.reset();
  _save_deliberately();
  return true;
}

void ConfigManager::set_sound_cues(bool enabled) { _sound.cues = enabled; }

void ConfigManager::set_sound_volume(int volume) { _sound.volume = std::clamp(volume, 0, 100); }

void ConfigManager::set_language(const std::optional<std::string>& code) {
  _language = {true, code};
}

bool ConfigManager::save() {
  if (_unreadable_file_error) {
    logger()->warn("Settings not written: {} is kept as it is, since it could not be read",
                   path_to_utf8(_config_path));
    return false;
  }
  _write();
  return true;
}

void ConfigManager::_write() {
  util::write_file_atomically(_config_path, serialize_settings(_document()));
}

void ConfigManager::_save_deliberately() {
  if (_unreadable_file_error) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(_config_path, ec))) {
      std::string why;
      if (!_keep_unreadable_file(nullptr, why)) {
        throw ConfigWriteError("The settings file " + path_to_utf8(_config_path) +
                               " could not be read at start and cannot be moved aside now (" + why +
                               "), so it was not replaced.");
      }
    }
    _unreadable_file_error.reset();
  }
  _write();
}

SettingsDocument ConfigManager::_document() const {
  return SettingsDocument{_current_config, _active_profile, _profiles, _sound, _language, _unknown};
}

std::vector<Profile>::iterator ConfigManager::_find(const std::string& name) {
  return std::find_if(_profiles.begin(), _profiles.end(),
                      [&](const Profile& p) { return p.name == name; });
}

void ConfigManager::_notify_observers() {
  // A copy: an observer may change the record again.
  const SpamConfig config = _current_config;
  _observers.notify(config);
}

void ConfigManager::_load() {
  std::error_code ec;
  const fs::file_status st = fs::status(_config_path, ec);
  if (st.type() == fs::file_type::not_found) {
    _create_default_profiles(true);
    return;
  }

  std::optional<std::string> bytes;
  std::string read_error;
  try {
    if (fs::is_directory(st)) throw std::system_error(EISDIR, std::generic_category());
    bytes = _access.read(_config_path);
  } catch (const std::exception& e) {
    read_error = e.what();
  }

  if (bytes) {
    try {
      std::vector<std::string> unknown_names;
      SettingsDocument doc = parse_settings(*bytes, &unknown_names);
      _profiles = std::move(doc.profiles);
      _active_profile = std::move(doc.active_profile);
      _current_config = std::move(doc.current_config);
      _sound = doc.sound;
      _language = std::move(doc.language);
      _unknown = std::move(doc.unknown);
      if (!unknown_names.empty()) {
        logger()->info(
            "Settings file {} has members this version does not know (a newer version wrote "
            "them); they are kept as written and otherwise ignored: {}",
            path_to_utf8(_config_path), fmt::join(unknown_names, ", "));
      }
      return;
    } catch (const ConfigError& e) {
      read_error = e.what();  // unusable as a whole
    }
  }
  std::string keep_error;
  if (_keep_unreadable_file(bytes ? &*bytes : nullptr, keep_error)) {
    _create_default_profiles(true);
    return;
  }
  // Neither read nor kept: the file may hold the user's profiles (a sharing
  // violation, an I/O error of the moment). It must not be replaced.
  logger()->error(
      "Settings file {} could not be read ({}) nor kept aside ({}); running on the built-in "
      "profiles without writing over it",
      path_to_utf8(_config_path), read_error, keep_error);
  _unreadable_file_error = read_error;
  _create_default_profiles(false);
}

bool ConfigManager::_keep_unreadable_file(const std::string* bytes, std::string& why) {
  fs::path kept = _config_path;
  kept += ".bad-" + utc_stamp();
  std::error_code ec;
  for (int n = 2; fs::exists(kept, ec); ++n) {
    kept = _config_path;
    kept += ".bad-" + utc_stamp() + "-" + std::to_string(n);
  }
  try {
    if (bytes) {
      util::write_file_atomically(kept, *bytes);
    } else {
      // Could not read it: move the file itself aside, which needs no reading.
      _access.move(_config_path, kept);
    }
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
  logger()->warn("Settings file {} could not be read; kept it as {}", path_to_utf8(_config_path),
                 path_to_utf8(kept));
  return true;
}

void ConfigManager::_create_default_profiles(bool write) {
  _profiles = builtin_profiles();
  _active_profile = DEFAULT_PROFILE_NAME;
  _current_config = _profiles.front().config;
  if (!write) return;
  try {
    _write();
  } catch (const ConfigWriteError& e) {
    _initial_write_error = e.what();
  }
}

}  // namespace quorvik

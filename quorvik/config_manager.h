#pragma once
// The settings store: the current record, the named profiles in the user's
// order, and the one JSON settings file that holds them.
//
// The file is written whole into a temporary file beside it, flushed to disk,
// then renamed over the old one, so a crash or a full disk never leaves half a
// file behind. A file that cannot be read is kept beside it as
// "config.json.bad-<UTC time stamp>" before the built-in profiles replace it.
// A file that can neither be read nor kept aside is never replaced: the store
// runs on the built-in profiles and leaves the file alone until the user saves
// a profile deliberately, which first moves the old file aside.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quorvik/config.h"
#include "quorvik/seams.h"
#include "quorvik/subscription.h"
#include "quorvik/util/atomic_file.h"

namespace quorvik {

// The settings file could not be written. The message names the file and the
// reason, for the user.
using ConfigWriteError = util::FileWriteError;

// How the store reads and moves the settings file. Empty members use the real
// file system; tests put failures in.
struct SettingsFileAccess {
  // The file's whole content; throws std::system_error when it cannot be read.
  std::function<std::string(const std::filesystem::path&)> read;
  // Renames `from` to `to`; throws std::system_error when it cannot.
  std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)> move;
};

// Where the settings file lives.
// Packaged run: APPDATA/Quorvik/config.json when APPDATA is set (and not empty);
// otherwise on Windows <home>/Quorvik/config.json and elsewhere
// <XDG config home>/Quorvik/config.json. The "Quorvik" folder is created when
// missing; a failure to create it is not raised here, since the first write
// creates it again and reports why it cannot.
// Development run: config.json beside the executable; nothing is created.
std::filesystem::path get_config_path(const RunEnvironment& env);

// The settings path of this process: get_config_path on the first call, the
// same value on every later call (whatever environment is passed then).
const std::filesystem::path& DEFAULT_CONFIG_PATH(const RunEnvironment& env);

// Name of the built-in profiles, in the order they are created.
inline constexpr const char* DEFAULT_PROFILE_NAME = "Default";

// The three built-in profiles: "Default", "Fast Gaming", "Clicks Only".
std::vector<Profile> builtin_profiles();

// The sound cues' switch and volume (0-100, linear in amplitude), stored as
// the file's top-level "sound_cues" and "sound_volume"; a file without them
// reads as the defaults.
struct SoundSettings {
  static constexpr int DEFAULT_VOLUME = 60;
  bool cues = true;
  int volume = DEFAULT_VOLUME;

  bool operator==(const SoundSettings&) const = default;
};

// The window's language, the file's top-level "language": a language code
// ("de", "pt_BR") or null for the system's language. A file without the
// member has chosen nothing (the system's language); the member is written
// only once a language was chosen, "System" included. A code this version
// does not know is kept as it is (the window then follows the system).
struct LanguageSetting {
  bool chosen = false;
  std::optional<std::string> code;  // nullopt: the system's

  bool operator==(const LanguageSetting&) const = default;
};

// What a settings file holds once read.
struct SettingsDocument {
  SpamConfig current_config;
  std::optional<std::string> active_profile;
  std::vector<Profile> profiles;  // store order; one entry per name
  SoundSettings sound;
  LanguageSetting language;
  // Top-level members a newer version wrote, kept as written.
  UnknownMembers unknown;

  bool operator==(const SettingsDocument&) const = default;
};

// Reads a settings file's bytes. Throws ConfigError when the file is unusable
// as a whole: not UTF-8 JSON, nested deeper than MAX_SETTINGS_DEPTH, wrong
// top-level shape, or any record the loading reads is malformed. Members of
// names this version does not know (at the top level, in profiles, records
// and slots) are kept in the document; when `unknown_names` is given, it
// receives where each one is ("profiles[1].config.turbo").
SettingsDocument parse_settings(std::string_view bytes,
                                std::vector<std::string>* unknown_names = nullptr);

// Nesting deeper than this is refused before any value is built.
inline constexpr int MAX_SETTINGS_DEPTH = 64;

// The file's exact bytes: two-space indent, members in order, non-ASCII as
// lower-case \uXXXX escapes (surrogate pairs beyond the basic plane), no
// newline at the end.
std::string serialize_settings(const SettingsDocument& doc);

class ConfigManager {
 public:
  using Observer = std::function<void(const SpamConfig&)>;

  // Loads the file at config_path (the program passes DEFAULT_CONFIG_PATH).
  // Never throws: a missing or unreadable file yields the built-in profiles,
  // which are then written. When that write fails the store still works from
  // memory, and initial_write_error() tells why, so the window can report it.
  // A file that exists but can neither be read nor moved aside is not
  // written over: unreadable_file_error() tells why (see save()).
  explicit ConfigManager(std::filesystem::path config_path, SettingsFileAccess access = {});

  const std::filesystem::path& config_path() const { return _config_path; }
  const SpamConfig& config() const { return _current_config; }
  // A new list of the profile names in the store's order.
  std::vector<std::string> profiles() const;
  const std::optional<std::string>& active_profile() const { return _active_profile; }
  // The profiles themselves, in the store's order.
  const std::vector<Profile>& all_profiles() const { return _profiles; }
  // The profile of that name, or nullopt.
  std::optional<Profile> profile(const std::string& name) const;
  // The reason the constructor could not write the built-in profiles, if it could not.
  const std::optional<std::string>& initial_write_error() const { return _initial_write_error; }
  // Set while the store runs on the built-in profiles because the file could
  // neither be read nor kept aside: why, for the user. Cleared by the first
  // deliberate write (save_profile, delete_profile) that could keep it aside.
  const std::optional<std::string>& unreadable_file_error() const { return _unreadable_file_error; }

  // Observers run in registration order, on the thread that changed the
  // record, for as long as their Subscription lives (see CallbackList); an
  // exception from one is swallowed and the next still runs.
  Subscription add_observer(Observer callback);

  // Replaces the current record by `config` and notifies the observers. Does
  // not write the file.
  void replace_config(SpamConfig config);

  // Stores the current record under `name` (in place when the name exists,
  // keeping that profile's hotkey, else at the end without a hotkey) with
  // is_default false, makes it active if set_active,
  // then writes the file. Throws ConfigWriteError; the in-memory change stays.
  void save_profile(const std::string& name, bool set_active = true);
  // False when no profile has this name. Otherwise the profile's record
  // becomes current, the name active, observers are told. Does not write.
  bool load_profile(const std::string& name);
  // False (nothing written) when no profile has this name. Otherwise sets or
  // (nullopt or an empty name) clears the profile's hotkey and writes the
  // file. The store does not judge the key: which binding owns a key is the
  // window's decision. Throws ConfigWriteError; the change stays.
  bool set_profile_hotkey(const std::string& name, const std::optional<std::string>& hotkey);
  // Marks the profile to load by itself when its game comes to the front (or
  // not) and writes the file as set_profile_hotkey does; false when no profile
  // has this name.
  bool set_profile_load_with_game(const std::string& name, bool enabled);
  // False (nothing written) when no profile has this name. Otherwise removes
  // it, clears the active name if it was this one, writes the file. The
  // current record stays. Throws ConfigWriteError; the removal stays.
  bool delete_profile(const std::string& name);
  // The sound cues' settings. Changing them notifies no record observer and
  // does not write the file; a volume outside 0-100 is clamped.
  const SoundSettings& sound_settings() const { return _sound; }
  void set_sound_cues(bool enabled);
  void set_sound_volume(int volume);
  // The window's language. Choosing one (nullopt: the system's) notifies no
  // record observer and does not write the file.
  const LanguageSetting& language() const { return _language; }
  void set_language(const std::optional<std::string>& code);

  // Writes the file with the store's present content. Throws ConfigWriteError.
  // While unreadable_file_error() is set it writes nothing (the user's file
  // stays as it is) and returns false; otherwise true.
  bool save();

 private:
  void _load();
  void _create_default_profiles(bool write);
  // Moves (or, with its bytes, copies) the unreadable file aside; false when
  // that failed, with the reason in `why`.
  bool _keep_unreadable_file(const std::string* bytes, std::string& why);
  // A write the user asked for: while the file is protected, it moves the
  // old file aside first, and refuses when it cannot.
  void _save_deliberately();
  void _write();
  void _notify_observers();
  SettingsDocument _document() const;
  std::vector<Profile>::iterator _find(const std::string& name);

  std::filesystem::path _config_path;
  SpamConfig _current_config;
  std::vector<Profile> _profiles;  // insertion order, names unique
  std::optional<std::string> _active_profile;
  SoundSettings _sound;
  LanguageSetting _language;
  UnknownMembers _unknown;  // the file's top-level members this version does not know
  CallbackList<SpamConfig> _observers;
  std::optional<std::string> _initial_write_error;
  std::optional<std::string> _unreadable_file_error;
  SettingsFileAccess _access;
};

}  // namespace quorvik

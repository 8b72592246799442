#pragma once
// Whole-file writes that never leave half a file behind, and the few path
// helpers the settings store and the platform backends share. Standard
// library only (plus one OS call to make a write durable): everything else in
// the program may build on it.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvik::util {

// A file could not be written (or moved). The message names the file and the
// reason, for the user.
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes `bytes` to `target` so that `target` holds either its old content or
// the whole new content, never a mix: a temporary file in the same folder,
// flushed and synced to disk, then renamed over `target`. Creates missing
// folders and keeps the old file's permissions. Throws FileWriteError.
void write_file_atomically(const std::filesystem::path& target, std::string_view bytes);

// A UTF-8 text as a path (on Windows a narrow path would use the ANSI code page).
std::filesystem::path path_from_utf8(std::string_view utf8);

// A path as UTF-8 text, for messages.
std::string path_to_utf8(const std::filesystem::path& path);

// The per-user configuration base folder on Linux: the value of
// XDG_CONFIG_HOME when it is an absolute path, else <home>/.config.
std::filesystem::path xdg_config_home(const std::optional<std::string>& xdg_config_home_value,
                                      const std::filesystem::path& home);

}  // namespace quorvik::util

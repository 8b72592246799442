#include "quorvik/util/atomic_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <random>
#include <system_error>

// Making a write durable needs one call of the OS (the C and C++ libraries can
// only hand the bytes to the OS, not make it put them on the disk).
#ifdef _WIN32
#include <io.h>  // _commit, _fileno
#else
#include <fcntl.h>   // open
#include <unistd.h>  // fsync, close
#endif

namespace quorvik::util {
namespace fs = std::filesystem;

namespace {

std::string errno_text(int err) { return std::generic_category().message(err); }

std::FILE* open_for_writing(const fs::path& p) {
#ifdef _WIN32
  return _wfopen(p.c_str(), L"wb");
#else
  return std::fopen(p.c_str(), "wb");
#endif
}

// Pushes the file's bytes from the OS's cache to the disk.
bool sync_file(std::FILE* f) {
#ifdef _WIN32
  return _commit(_fileno(f)) == 0;
#else
  return ::fsync(fileno(f)) == 0;
#endif
}

// Makes a rename inside `dir` survive a power cut (POSIX only; NTFS journals it).
void sync_folder([[maybe_unused]] const fs::path& dir) {
#ifndef _WIN32
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#endif
}

// 16 hex digits, unique enough for a temporary file's name.
std::string unique_suffix() {
  static std::mutex mutex;
  static std::mt19937_64 rng{std::random_device{}()};
  const std::lock_guard lock(mutex);
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::uint64_t value = rng();
  std::string text(16, '0');
  for (char& c : text) {
    c = DIGITS[value & 0xf];
    value >>= 4;
  }
  return text;
}

}  // namespace

fs::path path_from_utf8(std::string_view utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string path_to_utf8(const fs::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

fs::path xdg_config_home(const std::optional<std::string>& xdg_config_home_value,
                         const fs::path& home) {
  if (xdg_config_home_value && !xdg_config_home_value->empty()) {
    fs::path p = path_from_utf8(*xdg_config_home_value);
    if (p.is_absolute()) return p;  // a relative value is invalid and ignored
  }
  return home / ".config";
}

void write_file_atomically(const fs::path& target, std::string_view bytes) {
  const fs::path dir = target.parent_path();
  std::error_code ec;
  if (!dir.empty()) {
    fs::create_directories(dir, ec);
    if (ec) {
      throw FileWriteError("Could not create the folder " + path_to_utf8(dir) + ": " +
                           ec.message());
    }
  }
  fs::path tmp = target;
  tmp += ".tmp-" + unique_suffix();

  std::FILE* f = open_for_writing(tmp);
  if (!f) {
    throw FileWriteError("Could not write " + path_to_utf8(target) + ": " + errno_text(errno));
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  int err = errno;
  const bool flushed = written && std::fflush(f) == 0;
  if (written && !flushed) err = errno;
  const bool synced = flushed && sync_file(f);
  if (flushed && !synced) err = errno;
  const bool closed = std::fclose(f) == 0;
  if (synced && !closed) err = errno;
  if (!(written && flushed && synced && closed)) {
    fs::remove(tmp, ec);
    throw FileWriteError("Could not write " + path_to_utf8(target) + ": " + errno_text(err));
  }

  // Keep the permissions the user gave the old file.
  if (const auto st = fs::status(target, ec); !ec && fs::is_regular_file(st)) {
    fs::permissions(tmp, st.permissions(), ec);
  }
  fs::rename(tmp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
    throw FileWriteError("Could not replace " + path_to_utf8(target) + ": " + ec.message());
  }
  sync_folder(dir);
}

}  // namespace quorvik::util

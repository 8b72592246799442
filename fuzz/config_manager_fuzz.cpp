// Starts a settings store on a file holding arbitrary bytes. The store must
// never crash or throw; afterwards the settings file must read again, and an
// unreadable file must have been kept beside it byte for byte.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "quorvik/config_manager.h"
#include "quorvik/logging.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path& work_dir() {
  static const fs::path dir = [] {
    // tmpfs when there is one: every write is synced to disk, which a real disk makes slow.
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("quorvik-store-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The store warns once per unreadable file; that is most inputs here.
  quorvik::logging::get("quorvik.config_manager")->set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const fs::path dir = work_dir();
  const fs::path file = dir / "config.json";
  for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
  {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }

  bool readable = true;
  try {
    quorvik::parse_settings(bytes);
  } catch (const quorvik::ConfigError&) {
    readable = false;
  }

  quorvik::ConfigManager store(file);
  if (store.initial_write_error()) __builtin_trap();
  const std::string after = slurp(file);
  quorvik::parse_settings(after);  // throws (and so aborts) if the store left a bad file

  if (readable) {
    if (after != bytes) __builtin_trap();  // loading alone never writes
  } else {
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename().string().rfind("config.json.bad-", 0) == 0) {
        kept = slurp(entry.path()) == bytes;
      }
    }
    if (!kept) __builtin_trap();
    if (store.profiles().size() != 3 || store.active_profile() != "Default") __builtin_trap();
  }
  return 0;
}

#pragma once
// An in-memory AutostartStore: holds at most one entry, counts the calls, and
// can be told to be unavailable or to fail each operation with PlatformError.

#include <optional>
#include <string>

#include "quorvik/seams.h"

namespace quorvik::fakes {

class FakeAutostartStore : public AutostartStore {
 public:
  bool available() const override { return is_available; }

  std::optional<std::string> read() override {
    ++reads;
    if (fail_read) throw PlatformError("access denied (read)");
    return entry;
  }

  void write(const std::string& command) override {
    ++writes;
    if (fail_write) throw PlatformError("access denied (write)");
    entry = command;
  }

  bool remove() override {
    ++removes;
    if (fail_remove) throw PlatformError("access denied (remove)");
    const bool had = entry.has_value();
    entry.reset();
    return had;
  }

  std::optional<std::string> entry;
  bool is_available = true;
  bool fail_read = false;
  bool fail_write = false;
  bool fail_remove = false;
  int reads = 0;
  int writes = 0;
  int removes = 0;
};

}  // namespace quorvik::fakes

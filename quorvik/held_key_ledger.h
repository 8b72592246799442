#pragma once
// Which keys the engine holds down: every press is entered here until its
// release succeeds, so that a stop, and at the latest the engine's end,
// releases whatever a cut hold or a failed release left down.
//
// Thread-safe, under a lock of its own: taken around every press, it stays
// out of the way of the engine's control operations.

#include <cstdint>
#include <mutex>
#include <vector>

#include "quorvik/key_identity.h"

namespace quorvik {

class HeldKeyLedger {
 public:
  using Entry = std::uint64_t;

  struct Held {
    Entry id = 0;
    KeyIdentity key;
    bool release_failed = false;
  };

  // The key went down.
  Entry pressed(const KeyIdentity& key);
  // Its release was tried: gone when it succeeded, otherwise kept for a retry.
  void released(Entry id, bool ok);
  // A tap whose release half failed: kept for a retry, once per key.
  void tap_release_failed(const KeyIdentity& key);
  // The keys whose release failed, for a retry; `forget` the ones it released.
  std::vector<Held> failed() const;
  void forget(Entry id);
  // Everything still down, and the ledger empty.
  std::vector<Held> take_all();

 private:
  mutable std::mutex _lock;
  std::vector<Held> _held;
  Entry _next_id = 1;
};

}  // namespace quorvik

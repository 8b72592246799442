#include "quorvik/held_key_ledger.h"

#include <algorithm>

namespace quorvik {

HeldKeyLedger::Entry HeldKeyLedger::pressed(const KeyIdentity& key) {
  const std::lock_guard lock(_lock);
  const Entry id = _next_id++;
  _held.push_back(Held{id, key, false});
  return id;
}

void HeldKeyLedger::released(Entry id, bool ok) {
  const std::lock_guard lock(_lock);
  auto it = std::find_if(_held.begin(), _held.end(), [id](const Held& h) { return h.id == id; });
  if (it == _held.end()) return;
  if (ok) {
    _held.erase(it);
  } else {
    it->release_failed = true;
  }
}

void HeldKeyLedger::tap_release_failed(const KeyIdentity& key) {
  const std::lock_guard lock(_lock);
  if (std::none_of(_held.begin(), _held.end(),
                   [&](const Held& h) { return h.release_failed && h.key == key; })) {
    _held.push_back(Held{_next_id++, key, true});
  }
}

std::vector<HeldKeyLedger::Held> HeldKeyLedger::failed() const {
  const std::lock_guard lock(_lock);
  std::vector<Held> out;
  std::copy_if(_held.begin(), _held.end(), std::back_inserter(out),
               [](const Held& h) { return h.release_failed; });
  return out;
}

void HeldKeyLedger::forget(Entry id) {
  const std::lock_guard lock(_lock);
  std::erase_if(_held, [id](const Held& h) { return h.id == id; });
}

std::vector<HeldKeyLedger::Held> HeldKeyLedger::take_all() {
  const std::lock_guard lock(_lock);
  std::vector<Held> out;
  out.swap(_held);
  return out;
}

}  // namespace quorvik

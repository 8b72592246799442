#include "quorvik/unknown_members.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace quorvik {

UnknownMembers collect_unknown_members(const Json& object,
                                       const std::function<bool(std::string_view)>& is_known) {
  UnknownMembers out;
  if (!object.is_object()) return out;
  std::string after;
  for (const auto& [name, value] : object.items()) {
    if (is_known(name)) {
      after = name;
    } else {
      out.push_back(UnknownMember{after, name, value});
    }
  }
  return out;
}

namespace {

// The written member that a kept member goes after: its own anchor when that
// is written, else the nearest written one before the anchor in `order`.
// "" for the front.
std::string anchor_in(const Json& written, const std::string& after,
                      const std::vector<std::string>& order) {
  if (after.empty() || written.contains(after)) return after;
  const auto at = std::find(order.begin(), order.end(), after);
  if (at == order.end()) {
    // Not a member this version writes at all (an older form's): keep the
    // kept member near the end rather than lose its neighbours' order.
    return written.empty() ? std::string() : std::prev(written.end()).key();
  }
  for (auto it = std::make_reverse_iterator(at); it != order.rend(); ++it) {
    if (written.contains(*it)) return *it;
  }
  return {};
}

}  // namespace

Json with_unknown_members(const Json& written, const UnknownMembers& unknown,
                          const std::vector<std::string>& order) {
  if (unknown.empty()) return written;
  std::vector<std::pair<std::string, const UnknownMember*>> placed;
  placed.reserve(unknown.size());
  for (const UnknownMember& member : unknown) {
    if (written.contains(member.name)) continue;
    placed.emplace_back(anchor_in(written, member.after, order), &member);
  }
  Json out = Json::object();
  const auto put_after = [&](const std::string& anchor) {
    for (const auto& [where, member] : placed) {
      if (where == anchor && !out.contains(member->name)) out[member->name] = member->value;
    }
  };
  put_after({});
  for (const auto& [name, value] : written.items()) {
    out[name] = value;
    put_after(name);
  }
  return out;
}

void name_unknown_members(const UnknownMembers& unknown, const std::string& path,
                          std::vector<std::string>& out) {
  for (const UnknownMember& member : unknown) {
    out.push_back(path.empty() ? member.name : path + "." + member.name);
  }
}

}  // namespace quorvik

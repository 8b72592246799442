#pragma once
// Members of a settings object that this version does not know: a newer
// version wrote them. They are kept as written and put back in their places
// when the object is written again, so that going back to an older version
// loses nothing of the newer one's settings.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorvik {

using Json = nlohmann::ordered_json;

// One member kept as written. `after` is the known member it followed in the
// file ("" when none did: it came first).
struct UnknownMember {
  std::string after;
  std::string name;
  Json value;

  bool operator==(const UnknownMember&) const = default;
};

using UnknownMembers = std::vector<UnknownMember>;

// The members of `object` (a JSON object) for which is_known is false, in
// file order, each with the known member before it.
UnknownMembers collect_unknown_members(const Json& object,
                                       const std::function<bool(std::string_view)>& is_known);

// Puts the kept members back into `written` (the known members, in the order
// this version writes them): each right after the member it followed, or,
// where that member is not written now, after the nearest written member
// before it in `order` (all known names, in writing order); at the front when
// none is. A kept member whose name is written as a known member now is
// dropped: the known value wins.
Json with_unknown_members(const Json& written, const UnknownMembers& unknown,
                          const std::vector<std::string>& order);

// "name" for each kept member, with `path` before it ("profiles[0].config.turbo").
void name_unknown_members(const UnknownMembers& unknown, const std::string& path,
                          std::vector<std::string>& out);

}  // namespace quorvik

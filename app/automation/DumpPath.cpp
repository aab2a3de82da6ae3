#include "app/automation/DumpPath.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/automation/ScriptTokenizer.h"

namespace automation {

namespace {

using Json = nlohmann::ordered_json;

// The member named by the longest run of whole segments at the start of `rest` ("Door.001" before
// ".active"), with the length of that name; null when no member's name is such a run. One pass
// over the members, each compared only as far as it agrees with `rest`.
const Json* LongestMember(const Json& object, std::string_view rest, std::size_t& used) {
  const Json* best = nullptr;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    if (key.size() > rest.size() || (best && key.size() <= used)) continue;
    if (key.size() < rest.size() && rest[key.size()] != '.') continue;
    if (rest.compare(0, key.size(), key) != 0) continue;
    best = &it.value();
    used = key.size();
  }
  return best;
}

}  // namespace

const Json* ResolveDumpPath(const Json& dump, std::string_view path) {
  if (path.empty()) return &dump;
  const Json* node = &dump;
  // `rest` always starts a segment (possibly an empty one: "settings." ends in one).
  std::string_view rest = path;
  while (true) {
    std::size_t used = 0;
    if (node->is_object()) {
      node = LongestMember(*node, rest, used);
      if (!node) return nullptr;
    } else if (node->is_array()) {
      used = std::min(rest.find('.'), rest.size());
      const auto index = ParseScriptInteger(rest.substr(0, used));
      if (!index || *index < 0 || static_cast<std::size_t>(*index) >= node->size()) return nullptr;
      node = &(*node)[static_cast<std::size_t>(*index)];
    } else {
      return nullptr;
    }
    if (used == rest.size()) return node;
    rest.remove_prefix(used + 1);  // the name and its dot
  }
}

}  // namespace automation

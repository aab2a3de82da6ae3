#pragma once
// Dotted paths into the state dump, as `expect` names values: "settings.ChapterOne",
// "objects.BronzeKey.active", "player.position.1" (arrays by index from 0).
// An object name that itself holds dots ("Door.001") still resolves: at each step the longest run
// of the remaining segments that names a member is taken.
#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace automation {

// The value at the path, or null when the path leads nowhere. An empty path is the whole dump.
const nlohmann::ordered_json* ResolveDumpPath(const nlohmann::ordered_json& dump, std::string_view path);

}  // namespace automation

#include "app/automation/DumpPath.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/automation/ScriptTokenizer.h"

namespace automation {

namespace {

std::vector<std::string_view> SplitDots(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = path.find('.', start);
    parts.push_back(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

}  // namespace

const nlohmann::ordered_json* ResolveDumpPath(const nlohmann::ordered_json& dump, std::string_view path) {
  if (path.empty()) return &dump;
  const auto parts = SplitDots(path);
  const nlohmann::ordered_json* node = &dump;
  std::size_t next = 0;
  while (next < parts.size()) {
    if (node->is_object()) {
      const nlohmann::ordered_json* child = nullptr;
      std::size_t taken = 0;
      for (std::size_t count = parts.size() - next; count >= 1 && !child; --count) {
        std::string key(parts[next]);
        for (std::size_t i = 1; i < count; ++i) (key += '.') += parts[next + i];
        const auto it = node->find(key);
        if (it != node->end()) {
          child = &*it;
          taken = count;
        }
      }
      if (!child) return nullptr;
      node = child;
      next += taken;
    } else if (node->is_array()) {
      const auto index = ParseScriptInteger(parts[next]);
      if (!index || *index < 0 || static_cast<std::size_t>(*index) >= node->size()) return nullptr;
      node = &(*node)[static_cast<std::size_t>(*index)];
      ++next;
    } else {
      return nullptr;
    }
  }
  return node;
}

}  // namespace automation

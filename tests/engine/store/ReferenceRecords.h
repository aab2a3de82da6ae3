#pragma once
// The records that tools/nrbf/Program.cs writes into the fixtures, as our side describes them.
#include <string>
#include <vector>

#include "engine/store/AtomicFile.h"
#include "engine/store/NrbfRecord.h"

namespace store_tests {

inline engine::nrbf::ClassRecord Achievement(std::string id, double progress, double complete, bool completed) {
  return {"Achievements.AchievementData",
          {{"_id", std::move(id)}, {"_progress", progress}, {"_completeProgress", complete}, {"_completed", completed}}};
}

inline engine::nrbf::ClassRecord Item(std::int32_t id, bool isUse) {
  return {"ItemInfo", {{"_id", engine::nrbf::EnumValue{"ItemId", id}}, {"_isUse", isUse}}};
}

struct Reference {
  std::string file;
  engine::nrbf::ClassRecord record;
};

inline std::vector<Reference> References() {
  return {
      {"DuckAndCover", Achievement("DuckAndCover", 0.5, 1.0, false)},
      {"MeatStew", Achievement("MeatStew", 50.0, 50.0, true)},
      {"Unicode", Achievement("Мясник-" + std::string(130, 'x'), 1.0 / 3.0, 7.25, false)},
      {"EvilClown", Item(1, true)},
      {"Scrooge", Item(6, false)},
  };
}

inline std::vector<std::uint8_t> Fixture(const std::string& name) {
  // Joined with append(): GCC 12 reports a false overlap for `std::string&& + "text"` at -O2.
  std::string path(FIVELOCKS_FIXTURE_DIR);
  path.append("/").append(name).append(".dat");
  auto bytes = engine::ReadWholeFile(path);
  return bytes ? *bytes : std::vector<std::uint8_t>{};
}

}  // namespace store_tests

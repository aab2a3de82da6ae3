/*
 * Converts an achievement's progress to a class record and back.
 */
#include "game/progress/AchievementData.h"

namespace game {

engine::nrbf::ClassRecord AchievementData::ToRecord() const {
  return {std::string(kClassName),
          {{"_id", _id}, {"_progress", _progress}, {"_completeProgress", _completeProgress}, {"_completed", _completed}}};
}

std::optional<AchievementData> AchievementData::FromRecord(const engine::nrbf::ClassRecord& record) {
  // Exactly four members: a record with an extra one is refused too. A missing or differently
  // typed member comes back from Get as null, caught below before anything is dereferenced.
  if (record.className != kClassName || record.members.size() != 4) return std::nullopt;
  const auto* id = record.Get<std::string>("_id");
  const auto* progress = record.Get<double>("_progress");
  const auto* complete = record.Get<double>("_completeProgress");
  const auto* completed = record.Get<bool>("_completed");
  if (!id || !progress || !complete || !completed) return std::nullopt;
  return AchievementData{*id, *progress, *complete, *completed};
}

}  // namespace game

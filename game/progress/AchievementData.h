#pragma once
// The stored progress of one achievement, one record file per achievement (named by its id).
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/NrbfRecord.h"

namespace game {

struct AchievementData {
  // The class name written into the file; with the member names and their order it is the format.
  static constexpr std::string_view kClassName = "Achievements.AchievementData";

  std::string _id;
  double _progress = 0.0;
  double _completeProgress = 0.0;
  bool _completed = false;

  engine::nrbf::ClassRecord ToRecord() const;
  // Nothing when the record is of another class or lacks a member of the right type.
  static std::optional<AchievementData> FromRecord(const engine::nrbf::ClassRecord& record);

  bool operator==(const AchievementData&) const = default;
};

}  // namespace game

#pragma once
// The second half of the level check: a level that reads well is built in an engine of its own,
// without waking anything, and its scene data is looked over for the mistakes that only show once
// objects refer to each other (quest steps without their objects, code slices past the code,
// keypads of the wrong length, descriptions short of fillers). Each is one line,
// "FILE: OBJECT/PATH: what is wrong".
#include <string>
#include <vector>

#include "content/level/LevelPlan.h"

namespace content {

std::vector<std::string> CheckLevelData(const level::LevelPlan& plan, const std::string& file);

}  // namespace content

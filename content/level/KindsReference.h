#pragma once
// The reference of every kind a level file may use, as Markdown (docs/level-kinds.md is this
// text: `fivelocks level-kinds` prints it, and a test keeps the committed file up to date).
#include <string>

namespace content::level {

class KindRegistry;

std::string KindsReference(const KindRegistry& kinds);

}  // namespace content::level

#pragma once
// The fields of a material entry, and the engine material made from one.
#include <memory>

#include "content/level/Fields.h"
#include "content/level/LevelPlan.h"

namespace engine {
class Material;
}

namespace content::level {

const Record<MaterialSpec>& MaterialRecord();
std::shared_ptr<engine::Material> MakeMaterial(const std::string& name, const MaterialSpec& spec);

}  // namespace content::level

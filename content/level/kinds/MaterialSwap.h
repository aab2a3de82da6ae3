#pragma once
// One of a model's own materials drawn with a material of the level instead, as models and doors
// write it: {"from": "white-door", "to": "DoorWood"}.
#include <string>

#include "content/level/Fields.h"
#include "engine/graphics/Material.h"

namespace content::level {

struct MaterialSwap {
  std::string from;
  engine::SharedMaterial to;
};

template <>
struct RecordFields<MaterialSwap> {
  static const Record<MaterialSwap>& Get() {
    static const Record<MaterialSwap> r = [] {
      Record<MaterialSwap> out;
      out.Add("from", &MaterialSwap::from, "the name of one of the model's materials", true);
      out.Add("to", &MaterialSwap::to, "a material of the level", true);
      return out;
    }();
    return r;
  }
};

}  // namespace content::level

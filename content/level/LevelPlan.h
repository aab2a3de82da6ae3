#pragma once
// A level file read and checked: everything the builder needs, nothing built yet.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/level/Kind.h"
#include "content/level/LevelText.h"
#include "engine/core/Math.h"

namespace content::level {

// How a surface looks; the fields of an entry of "materials".
struct MaterialSpec {
  engine::Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};
  AssetFile texture;
  AssetFile normalMap;
  engine::Vector2 scale{1.0f, 1.0f};  // texture repeats per uv unit (per metre on room surfaces)
  float smoothness = 0.2f;
  engine::Vector3 emission{0.0f};
  float emissionIntensity = 1.0f;
  bool transparent = false;
};

struct PlannedComponent {
  const Kind* kind = nullptr;
  std::unique_ptr<PreparedComponent> prepared;
  std::uint16_t file = 0;
  std::uint32_t offset = 0;
};

struct PlannedObject {
  std::string name;
  std::string path;  // from the root, for messages: "RoomA/Bed"
  int parent = -1;   // index in LevelPlan::objects, always before this one
  std::vector<int> children;
  bool named = false;  // in the level's table of names (not a template's child)
  engine::Vector3 position{0.0f};
  engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Vector3 scale{1.0f};
  std::string tag;
  int layer = -1;  // -1: the default layer
  bool active = true;
  std::vector<PlannedComponent> components;
  std::uint16_t file = 0;
  std::uint32_t offset = 0;
};

struct PlannedMaterial {
  std::vector<Apply<MaterialSpec>> fields;
};

struct LevelPlan {
  std::string file;   // as given to the reader
  std::string scene;  // the scene it builds
  std::vector<SourceText> sources;  // the file, then what it imports
  std::vector<PlannedObject> objects;  // in the order read
  std::vector<int> order;              // the order to build in: every parent before its children
  std::map<std::string, int, std::less<>> names;  // name → object
  std::map<std::string, PlannedMaterial, std::less<>> materials;
  std::filesystem::path assetDirectory;
};

}  // namespace content::level

// Models placed by level files: the model's parts stand under the object's "Model" child, drawn
// with their own materials unless the level paints them, over a Furniture box that collides
// without being drawn.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "content/level/Level.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace content::level;

// Three ways to place a model: ChestLook keeps its materials, PaintedChest swaps wood alone and
// casts no shadows, PaintedCrate paints every part. The tests look objects up by these names, so
// rename them in both places.
constexpr const char* kFurnished = R"({
  "materials": {"Paint": {"color": [0.2, 0.3, 0.4]}},
  "objects": [
    {"name": "Chest", "components": {"Furniture": {"size": [1.45, 0.82, 0.55], "visible": false}}, "children": [
      {"name": "ChestLook", "components": {"Model": {"file": "models/chest.glb"}}}
    ]},
    {"name": "PaintedChest", "position": [3, 0, 0], "components": {"Model": {
      "file": "models/chest.glb", "replace": [{"from": "wood", "to": "Paint"}], "castShadows": false}}},
    {"name": "PaintedCrate", "position": [6, 0, 0], "components": {"Model": {"file": "models/crate.glb", "material": "Paint"}}}
  ]
})";

class ModelKindTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Problems problems;
    auto plan = ReadLevelText("furnished.json", kFurnished, problems);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a level
    // that was not read.
    ASSERT_NE(plan, nullptr) << problems.ToString();
    // The plan is captured by value, so the registered builder does not depend on a local variable
    // of SetUp. It collects build problems in a list of its own, apart from the reading problems
    // above.
    engine::SceneManager::Register("Furnished", [plan](engine::Scene&) {
      Problems p;
      BuildLevel(*plan, p);
      EXPECT_TRUE(p.empty()) << p.ToString();
    });
    engine::SceneManager::LoadScene("Furnished");
    Frames(1);
  }

  // Material name of each drawn part under `path`, keyed by the part's object name.
  static std::map<std::string, const engine::MeshRenderer*> Parts(const std::string& path) {
    std::map<std::string, const engine::MeshRenderer*> out;
    // The first segment is looked up in the scene and the rest below that object:
    // "Chest/ChestLook/Model" becomes "Chest" and "ChestLook/Model". The path needs a slash;
    // without one the whole name would also be sought beneath itself.
    const std::size_t slash = path.find('/');
    engine::GameObject* top = engine::GameObject::Find(path.substr(0, slash));
    engine::Transform* root = top ? top->transform().Find(path.substr(slash + 1)) : nullptr;
    // ASSERT_NE works only in functions returning void, so a missing root is recorded here and the
    // caller gets an empty map.
    EXPECT_NE(root, nullptr) << path;
    if (!root) return out;
    for (auto* r : root->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) out[r->gameObject().name()] = r;
    return out;
  }
};

TEST_F(ModelKindTest, PartsKeepTheirOwnMaterialsUnlessTheLevelPaintsThem) {
  const auto own = Parts("Chest/ChestLook/Model");
  // The count comes first because the set of names below would merge parts that share a material.
  ASSERT_EQ(own.size(), 2u) << "the chest's wood and metal";
  std::set<std::string> names;
  for (const auto& [part, r] : own) names.insert(r->sharedMaterial()->name());
  EXPECT_EQ(names, (std::set<std::string>{"metal", "wood"}));

  for (const auto& [part, r] : Parts("PaintedChest/Model")) {
    // The part's object name tells what it was made of, since a replaced material no longer does.
    // A part with "wood" in its name must now show Paint, while the others keep metal.
    const bool wasWood = part.find("wood") != std::string::npos;
    EXPECT_EQ(r->sharedMaterial()->name(), wasWood ? "Paint" : "metal") << part;
    EXPECT_FALSE(r->castShadows) << part;
  }
  const auto crate = Parts("PaintedCrate/Model");
  // With no parts the loop below would pass without checking anything.
  ASSERT_FALSE(crate.empty());
  for (const auto& [part, r] : crate) EXPECT_EQ(r->sharedMaterial()->name(), "Paint") << part;
}

TEST_F(ModelKindTest, AnInvisibleFurnitureBoxCollidesWithoutBeingDrawn) {
  engine::GameObject* chest = engine::GameObject::Find("Chest");
  ASSERT_NE(chest, nullptr);
  ASSERT_NE(chest->GetComponent<engine::BoxCollider>(), nullptr);
  // With "visible" false the renderer is still on the object but disabled, so both its presence
  // and its enabled state are checked.
  const auto* box = chest->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->enabled()) << "only the model shows the chest";
}

}  // namespace

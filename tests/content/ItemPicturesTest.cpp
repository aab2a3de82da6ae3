// A pick-up gets the inventory picture named after its object when the assets folder holds it,
// and none (its model stands in) when not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/ItemPictures.h"
#include "content/level/Level.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiAssets.h"
#include "game/world/PickUpComponent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace content::level;

// Two pick-ups of the same form, of which only BrassKey is given a picture file, so the presence
// of the file decides the outcome.
constexpr const char* kThings = R"({
  "objects": [
    {"name": "BrassKey", "components": {"PickUp": {"item": "Key", "description": {"en": "A key", "ru": "Ключ"}}}},
    {"name": "Crowbar", "components": {"PickUp": {"item": "Tool", "description": {"en": "A crowbar", "ru": "Лом"}}}}
  ]
})";

class ItemPicturesTest : public testing_support::EngineTest {
 protected:
  testing_support::TempDir assets;
};

TEST_F(ItemPicturesTest, APickUpTakesThePictureOfItsNameWhenThereIsOne) {
  std::filesystem::create_directories(assets.path() / "ui/items");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // level is read. Its content is no real image: the test looks only at the path the icon carries.
  std::ofstream(assets.path() / content::ItemPictureFile("BrassKey")) << "picture";
  Problems problems;
  LevelOptions options;
  // Pictures are looked for in the test's own folder, so the game's real assets cannot affect the
  // result.
  options.assetDirectory = assets.path();
  auto plan = ReadLevelText("things.json", kThings, problems, options);
  ASSERT_NE(plan, nullptr) << problems.ToString();
  // The lambda keeps its own copy of the shared plan, so the plan lives as long as the registered
  // scene needs it.
  engine::SceneManager::Register("Things", [plan](engine::Scene&) {
    Problems p;
    EXPECT_TRUE(BuildLevel(*plan, p)) << p.ToString();
  });
  engine::SceneManager::LoadScene("Things");
  Frames(1);
  auto itemOf = [](const char* name) { return engine::GameObject::Find(name)->GetComponent<game::PickUpComponent>()->GetItem(); };
  const auto& icon = itemOf("BrassKey")->Icon();
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->texture, nullptr);
  EXPECT_EQ(icon->texture->path, "ui/items/BrassKey.png") << "drawn from the assets folder by its path there";
  // The missing picture is no error either: the level above was read and built without a problem.
  EXPECT_EQ(itemOf("Crowbar")->Icon(), nullptr) << "no picture: the slot shows the model";
}

}  // namespace

// Every level file of the game reads without a problem and builds into a scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "content/LevelScenes.h"
#include "content/level/KindRegistry.h"
#include "content/level/KindsReference.h"
#include "content/level/Level.h"
#include "engine/core/SceneManager.h"
#include "game/world/PickUpComponent.h"
#include "tests/support/GameSceneFixture.h"

namespace {

class LevelFilesTest : public testing_support::GameSceneTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LevelFilesTest, ReadsAndBuildsWithoutAProblem) {
  content::level::Problems problems;
  const auto plan = content::level::ReadLevelFile(content::LevelFile(GetParam()), problems);
  ASSERT_NE(plan, nullptr) << problems.ToString();
  bool built = false;
  engine::SceneManager::Register("Check", [&](engine::Scene&) { built = content::level::BuildLevel(*plan, problems); });
  engine::SceneManager::LoadScene("Check");
  Frames(1);
  EXPECT_TRUE(built) << problems.ToString();
  EXPECT_FALSE(engine::SceneManager::GetActiveScene()->GetRootGameObjects().empty());
  // What the player can carry shows its picture in the inventory, not its model drawn live.
  for (auto* pickUp : engine::SceneManager::FindObjectsOfType<game::PickUpComponent>(/*includeInactive=*/true)) {
    const game::ItemPtr& item = pickUp->GetItem();
    if (item->GetItemType() == game::ItemType::Lamp) continue;
    EXPECT_NE(item->Icon(), nullptr) << pickUp->gameObject().name()
                                     << " has no inventory picture: run tools/make-item-icons.sh";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFilesTest, ::testing::ValuesIn(content::LevelNames()),
                         [](const auto& param) { return param.param; });

// The committed reference of the kinds is the one the code makes.
TEST(LevelKindsReference, DocsHoldEveryKindAsRegistered) {
  const char* source = std::getenv("FIVELOCKS_SOURCE_DIR");
  std::ifstream in(std::filesystem::path(source ? source : ".") / "docs" / "level-kinds.md");
  const std::string committed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(committed == content::level::KindsReference(content::level::KindRegistry::Game()))
      << "docs/level-kinds.md is out of date: run fivelocks level-kinds > docs/level-kinds.md";
}

}  // namespace

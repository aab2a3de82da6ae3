// Reloading a level from its file while it plays (F5 in the window).
#include <gtest/gtest.h>

#include <fstream>

#include "content/LevelScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// The file path is built from dir, so dir has to stay declared above it: members are initialised
// in declaration order.
class LevelReloadTest : public testing_support::EngineTest {
 protected:
  // The stream is a temporary that closes at the end of this statement, so the whole text is on
  // disk before the next load reads it. Opening it truncates the file, so each call replaces the
  // level.
  void Write(const std::string& text) { std::ofstream(file) << text; }
  static float LampX() { return engine::GameObject::Find("Lamp")->transform().position().x; }

  testing_support::TempDir dir;
  std::filesystem::path file = dir.path() / "Edited.json";
};

TEST_F(LevelReloadTest, AnEditedFileIsLoadedAndAFileWithAMistakeLeavesTheSceneAsItWas) {
  Write(R"({"objects": [{"name": "Lamp", "position": [1, 0, 0]}]})");
  content::RegisterLevelScene("Edited", file);
  engine::SceneManager::LoadScene("Edited");
  Frames(1);
  ASSERT_NE(engine::GameObject::Find("Lamp"), nullptr);
  EXPECT_FLOAT_EQ(LampX(), 1.0f);

  Write(R"({"objects": [{"name": "Lamp", "position": [2, 0, 0]}]})");
  EXPECT_TRUE(content::ReloadActiveLevel());
  Frames(1);
  EXPECT_FLOAT_EQ(LampX(), 2.0f);

  engine::Log::SetStderrEnabled(false);
  // The lamp's x moves to 3 along with the misspelt kind. Had a refused file been applied in part,
  // LampX could read 3 instead of 2.
  Write(R"({"objects": [{"name": "Lamp", "position": [3, 0, 0], "components": {"Ligth": {}}}]})");
  EXPECT_FALSE(content::ReloadActiveLevel());
  Frames(1);
  ASSERT_NE(engine::GameObject::Find("Lamp"), nullptr) << "the scene plays on";
  EXPECT_FLOAT_EQ(LampX(), 2.0f);
  bool named = false;
  for (const auto& line : engine::Log::Recent()) named |= line.text.find("unknown kind \"Ligth\"") != std::string::npos;
  EXPECT_TRUE(named) << "the mistake is in the log";
  engine::Log::SetStderrEnabled(true);
}

}  // namespace

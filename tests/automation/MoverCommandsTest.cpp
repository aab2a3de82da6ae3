// teleport and stick on the real first-person mover, and the player fallback of the dump.
#include <gtest/gtest.h>

#include "app/automation/EngineInputDriver.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/StateDump.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FirstPersonController.h"
#include "tests/support/EngineFixture.h"

namespace automation {
namespace {

// Builds a small world by hand: a floor, an empty object to teleport to, and a player with the
// real mover. The providers are reset so that no player provider is set and the dump has to look
// at the mover itself.
class MoverCommandsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StateProviders::Reset();
    auto* floor = engine::GameObject::Create("Floor");
    floor->AddComponent<engine::BoxCollider>(engine::Vector3(40.0f, 1.0f, 40.0f));
    floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
    auto* spot = engine::GameObject::Create("Spot");
    spot->transform().SetPosition({5.0f, 1.0f, 5.0f});
    rig = engine::GameObject::Create("Player");
    rig->transform().SetPosition({0.0f, 1.0f, 0.0f});
    mover = rig->AddComponent<engine::FirstPersonController>();
    // Two frames run with the mover in place before a test starts.
    Frames(2);
  }
  void TearDown() override {
    StateProviders::Reset();
    EngineTest::TearDown();
  }
  ScriptResult Run(std::string_view text) {
    ScriptRunner runner(engine(), input, {});
    return runner.Run(text);
  }
  engine::GameObject* rig = nullptr;
  engine::FirstPersonController* mover = nullptr;
  // Shared by the runs of one test, while the runner is new each time.
  EngineInputDriver input;
};

TEST_F(MoverCommandsTest, TeleportThenWalkForwardWithTheStick) {
  ASSERT_EQ(Run("teleport Spot\nexpect player.controls == true\n").status, ScriptStatus::Ok);
  // Read after the teleport, so the walk is measured from the spot and not from where the player
  // was created.
  const engine::Vector3 start = rig->transform().position();
  EXPECT_NEAR(start.x, 5.0f, 0.01f);
  EXPECT_NEAR(start.z, 5.0f, 0.01f);
  // The stick is held for one second, which is 60 frames, and the ten frames after it run with the
  // stick released.
  ASSERT_EQ(Run("stick 0 1 1\nframes 10\n").status, ScriptStatus::Ok);
  const engine::Vector3 end = rig->transform().position();
  // One second at full deflection, then released: about the walking speed, forward (+z).
  EXPECT_NEAR(end.z - start.z, mover->speed(), 0.3f * mover->speed());
  EXPECT_NEAR(end.x, start.x, 0.05f);
  // The release must reach the mover too, not only the driver.
  EXPECT_EQ(mover->moveInput(), engine::Vector2(0.0f));
}

TEST_F(MoverCommandsTest, TeleportNextToAnObject) {
  // The three numbers are added to the object's position: 5 + 1 = 6 for x and 5 - 2.5 = 2.5 for z.
  ASSERT_EQ(Run("teleport Spot 1 0 -2.5\n").status, ScriptStatus::Ok);
  const engine::Vector3 at = rig->transform().position();
  EXPECT_NEAR(at.x, 6.0f, 0.01f);
  EXPECT_NEAR(at.z, 2.5f, 0.01f);
  // The offset is all or nothing, so two numbers are a usage error. A word that is no number fails
  // the line as well.
  const auto bad = Run("teleport Spot 1 0\n");
  EXPECT_EQ(bad.status, ScriptStatus::LineFailed);
  EXPECT_NE(bad.message.find("usage: teleport OBJECT [X Y Z]"), std::string::npos) << bad.message;
  EXPECT_EQ(Run("teleport Spot 1 up 0\n").status, ScriptStatus::LineFailed);
}

TEST_F(MoverCommandsTest, DumpFallsBackToTheMoverForThePlayer) {
  // Disabling the mover is what turns the controls off in the dump. The other two members still
  // have to be present, as "not dead" and an empty inventory.
  mover->SetEnabled(false);
  ASSERT_EQ(Run("expect player.controls == false\nexpect player.dead == false\nexpect player.inventory == []\n").status,
            ScriptStatus::Ok);
}

}  // namespace
}  // namespace automation

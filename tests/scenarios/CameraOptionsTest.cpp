// The player's view options in the playable arena: the field of view, and the head-bob that
// follows walking and can be switched off.
#include <algorithm>

#include "engine/graphics/Camera.h"
#include "game/core/PlayerOptions.h"
#include "game/player/CameraOptions.h"
#include "game/progress/Keys.h"
#include "tests/scenarios/PlayerArenaScene.h"

namespace player_scenario {
namespace {

class CameraOptionsTest : public PlayerArenaTest {
 protected:
  GameObject* Camera() {
    engine::Transform* camera = player->transform().Find("Camera");
    return camera ? &camera->gameObject() : nullptr;
  }
  // The camera's height above the body over `frames` frames of walking forward.
  std::pair<float, float> WalkedHeights(int frames) {
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < frames; ++i) {
      engine::InputAxes::Set("Vertical", 0.7f);
      Frames(1);
      const float y = Camera()->transform().localPosition().y;
      low = std::min(low, y);
      high = std::max(high, y);
    }
    return {low, high};
  }
};

TEST_F(CameraOptionsTest, TheViewWidensAsChosenAndTheHeadBobsOnlyWhileWalking) {
  game::PlayerOptions::SetFieldOfView(85.0f);
  Load();
  ASSERT_NE(Camera(), nullptr);
  Frames(30);  // settle on the floor
  EXPECT_FLOAT_EQ(Camera()->GetComponent<engine::Camera>()->fieldOfView, 85.0f);
  const float rest = Camera()->transform().localPosition().y;

  const auto [low, high] = WalkedHeights(90);
  EXPECT_GT(high - rest, 0.02f) << "walking lifts the head";
  EXPECT_LE(high - rest, game::CameraOptions::kBobHeight + 1e-4f);
  EXPECT_GE(low, rest - 1e-4f);
  Frames(30);
  EXPECT_NEAR(Camera()->transform().localPosition().y, rest, 0.01f) << "standing, the head comes to rest";

  game::PlayerOptions::SetHeadBob(false);
  Frames(1);
  const auto [offLow, offHigh] = WalkedHeights(90);
  EXPECT_FLOAT_EQ(offLow, rest);
  EXPECT_FLOAT_EQ(offHigh, rest);
}

TEST_F(CameraOptionsTest, AFieldOfViewOutsideItsRangeIsKeptInIt) {
  game::PlayerOptions::SetFieldOfView(140.0f);
  EXPECT_EQ(game::PlayerOptions::FieldOfView(), 100.0f);
  engine::Prefs::SetFloat(game::keys::FieldOfView, 20.0f);
  EXPECT_EQ(game::PlayerOptions::FieldOfView(), 60.0f);
}

}  // namespace
}  // namespace player_scenario

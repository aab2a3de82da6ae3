/*
 * Loads the arena scene and gives tests the player, enemy and UI singletons, with helpers that
 * place the two characters, push the stick and step the game. A test calls Load first, because the
 * other helpers go straight through the pointers it fills. Placing or turning a character runs no
 * frame, so tests step a frame or two before they read what the game made of it. Game time moves
 * only through Frames, directly or inside Load, Stick and RunUntil, which makes every duration a
 * frame count over 60.
 */
#pragma once
// The playable arena for the player's scenario tests, headless at 60 frames a second with a
// fixed seed and a data directory of the test's own.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "content/PlayableArena.h"
#include "content/TestArena.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/Button.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/core/ComplexityController.h"
#include "game/enemy/EnemyController.h"
#include "game/player/FearZone.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIController.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/TempDir.h"

namespace player_scenario {

using testing_support::CaseName;

using engine::GameObject;
using engine::Vector3;

class PlayerArenaTest : public testing_support::GameSceneTest {
 protected:

  void Load(game::GameQuality quality = game::GameQuality::Normal) {
    // The quality is set before the scene loads, so anything that reads it while loading already
    // sees the requested one.
    game::ComplexityController::SetComplexity(quality);
    content::RegisterPlayableArena();
    engine::SceneManager::LoadScene(content::kPlayableArenaScene);
    Frames(1);
    player = game::PlayerController::Instance();
    enemy = game::EnemyController::Instance();
    ui = game::UIController::Instance();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
  }

  static GameObject* Named(const std::string& name) { return GameObject::Find(name); }
  Vector3 PlayerPosition() const { return player->transform().position(); }
  Vector3 EnemyPosition() const { return enemy->transform().position(); }

  void PlacePlayer(const Vector3& at, float yaw = 0.0f) {
    player->Movement()->Teleport(at, engine::Quat::Euler(0.0f, yaw, 0.0f));
  }
  void PlaceEnemy(const Vector3& at, float yaw = 0.0f) {
    enemy->Agent()->Warp(at);
    // The transform takes the position the agent ended up with, not `at`, so body and agent start
    // out agreeing.
    enemy->transform().SetPosition(enemy->Agent()->nextPosition());
    enemy->transform().SetRotation(engine::Quat::Euler(0.0f, yaw, 0.0f));
  }
  // Turns the body (and levels the camera) toward a point, as the look pad would end up.
  void Face(const Vector3& point) {
    const Vector3 p = PlayerPosition();
    // The target takes the body's own height, so the body turns without tilting; the camera then
    // aims at the real point and carries the pitch.
    player->transform().LookAt({point.x, p.y, point.z});
    player->CameraObject()->transform().LookAt(point);
  }
  void Stick(float x, float y, int frames) {
    for (int i = 0; i < frames; ++i) {
      engine::InputAxes::Set("Horizontal", x);
      engine::InputAxes::Set("Vertical", y);
      Frames(1);
    }
  }
  // Frames until `done`, at most `maxSeconds`; the seconds it took, or -1.
  float RunUntil(const std::function<bool()>& done, float maxSeconds) {
    // `done` is asked before each frame and once more after the last, so a condition that already
    // holds gives 0, and one first met after 180 frames gives 3.0. Callers may count or latch
    // inside it.
    for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f); ++frame) {
      if (done()) return static_cast<float>(frame) / 60.0f;
      Frames(1);
    }
    return done() ? maxSeconds : -1.0f;
  }

  game::PlayerController* player = nullptr;
  game::EnemyController* enemy = nullptr;
  game::UIController* ui = nullptr;
};

}  // namespace player_scenario

#pragma once
// Scenes for the Butcher's scenario tests, played headless at 60 frames a second with a fixed
// seed: the test arena (two rooms with the working ArenaDoor, the ramp to the upper room, a bed,
// a table and a locker to hide in) or an open field for long sight lines. Both hold the player
// and the HUD as the game builds them, and the Butcher with his patrol route.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/Builders.h"
#include "content/ButcherFigure.h"
#include "content/PlayerRig.h"
#include "content/SwingDoor.h"
#include "content/TestArena.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SettingsStore.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/core/ComplexityController.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/core/TuningTargets.h"
#include "game/enemy/EnemyAnimations.h"
#include "game/enemy/EnemyAudioController.h"
#include "game/enemy/EnemyController.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerAnimations.h"
#include "game/player/PlayerAudioController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFear.h"
#include "game/player/PlayerInteraction.h"
#include "game/player/PlayerRotate.h"
#include "game/progress/Keys.h"
#include "game/ui/GameScreenUIController.h"
#include "game/ui/UIController.h"
#include "game/world/PickUpComponent.h"
#include "game/core/PlayerNoize.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"
#include "game/world/Item.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/TempDir.h"

namespace enemy_test {

using engine::GameObject;
using engine::Vector3;
using game::EnemyController;

struct PlayerRig {
  GameObject* object = nullptr;
  GameObject* camera = nullptr;
  game::PlayerController* controller = nullptr;
  game::PlayerRotate* rotate = nullptr;
  engine::FirstPersonController* mover = nullptr;
};

// The player as the game builds it (content/PlayerRig.h); its body stands with its origin one
// metre above the floor (its capsule's centre).
inline PlayerRig BuildPlayer(const Vector3& at, const content::HudParts& hud) {
  content::PlayerRigOptions options;
  options.position = at;
  const content::PlayerRigParts parts = content::BuildPlayerRig(options);
  content::ConnectHud(hud, parts);
  PlayerRig r;
  r.object = parts.player;
  r.camera = parts.camera;
  r.controller = parts.controller;
  r.rotate = parts.player->GetComponent<game::PlayerRotate>();
  r.mover = parts.player->GetComponent<engine::FirstPersonController>();
  return r;
}

// The root object of this name in the scene being built (GameObject::Find sees loaded scenes only).
inline GameObject* InScene(engine::Scene& scene, const std::string& name) {
  for (GameObject* root : scene.GetRootGameObjects())
    if (root->name() == name) return root;
  ADD_FAILURE() << "no object " << name;
  return nullptr;
}

// A hiding place on a piece of the arena's furniture, with its in and out points.
inline game::HideComponent* MakeHidingPlace(GameObject* go, const std::string& furniture, game::HidenObjectName kind,
                                            const Vector3& inPoint, const Vector3& outPoint) {
  auto* hide = go->AddComponent<game::HideComponent>(kind);
  hide->_hideInPoint = engine::Ref<GameObject>(content::Point(std::string(furniture) + "HideIn", inPoint));
  hide->_HideOutPoint = engine::Ref<GameObject>(content::Point(std::string(furniture) + "HideOut", outPoint));
  return hide;
}

enum class Level { Arena, OpenField };

struct SceneOptions {
  Level level = Level::Arena;
  game::GameQuality quality = game::GameQuality::Normal;
  game::ButcherBehaviourEnum mode = game::ButcherBehaviourEnum::Normal;
  std::vector<std::string> route = {"Patrol1", "Patrol2", "Patrol3"};
  Vector3 enemyAt{10.5f, content::TestArena::kGroundY, 1.5f};
  float enemyYaw = 0.0f;
  Vector3 playerAt{2.5f, content::TestArena::kGroundY + 1.0f, 2.0f};
  // The enemy stays frozen (Deactivate) after loading until the test activates it.
  bool frozen = false;
};

class EnemySceneTest : public testing_support::GameSceneTest {
 protected:
  void Load(const SceneOptions& options = {}) {
    opts = options;
    game::ComplexityController::SetComplexity(options.quality);
    // The mode holder comes from the run's first scene and outlives the level.
    GameObject* holder = GameObject::Create("EnemyBehaviour");
    holder->AddComponent<game::EnemyBehaviourController>();
    if (auto* mode = game::EnemyBehaviourController::instance()) mode->SetCurrentState(options.mode);
    engine::SceneManager::Register("EnemyScene", [this](engine::Scene& scene) { Build(scene); });
    engine::SceneManager::LoadScene("EnemyScene");
    Frames(1);
  }

  void Build(engine::Scene& scene) {
    if (opts.level == Level::Arena) {
      content::BuildTestArena(scene);
      door = content::FitSwingDoor(InScene(scene, "ArenaDoor"));
      const float g = content::TestArena::kGroundY;
      bed = MakeHidingPlace(InScene(scene, "Bed"), "Bed", game::HidenObjectName::Bad, {1.2f, g + 0.3f, 6.6f},
                            {2.4f, g + 1.0f, 6.6f});
      table = MakeHidingPlace(InScene(scene, "Table"), "Table", game::HidenObjectName::Table, {5.0f, g + 0.3f, 3.0f},
                              {5.0f, g + 1.0f, 4.2f});
      locker = MakeHidingPlace(InScene(scene, "Locker"), "Locker", game::HidenObjectName::Shelf, {9.2f, g + 1.0f, 7.45f},
                               {9.2f, g + 1.0f, 6.4f});
    } else {
      // A wide empty floor for long lines of sight, 44 m square, its top at the arena's height.
      GameObject* field = content::Floor("Field", -22.0f, -22.0f, 22.0f, 22.0f, content::TestArena::kGroundY);
      if (!field->GetComponent<engine::Collider>()) field->AddComponent<engine::BoxCollider>(Vector3(44.0f, 0.2f, 44.0f));
      for (int i = 0; i < 3; ++i)
        content::Point("Patrol" + std::to_string(i + 1),
                       {-18.0f + 18.0f * static_cast<float>(i), content::TestArena::kGroundY, -18.0f});
      content::NavigationSurface();
      const float g = content::TestArena::kGroundY;
      // A tall block that hides whoever stands behind it (not in the navigation mesh).
      GameObject* block = GameObject::Create("Block");
      block->transform().SetPosition({10.0f, g + 1.5f, 10.0f});
      block->AddComponent<engine::BoxCollider>(Vector3(3.0f, 3.0f, 3.0f));
      // Three hiding places in a row along z = 12, each stepped out of on its -z side.
      const auto place = [&](const char* name, game::HidenObjectName kind, float x, const Vector3& size) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({x, g + size.y * 0.5f, 12.0f});
        go->AddComponent<engine::BoxCollider>(size);
        return MakeHidingPlace(go, name, kind, {x, g + 0.3f, 12.0f}, {x, g + 1.0f, 10.8f});
      };
      bed = place("Bed", game::HidenObjectName::Bad, -12.0f, {1.2f, 0.6f, 2.0f});
      table = place("Table", game::HidenObjectName::Table, -8.0f, {1.6f, 0.8f, 0.9f});
      locker = place("Locker", game::HidenObjectName::Shelf, -4.0f, {0.8f, 2.0f, 0.6f});
    }
    const content::HudParts hud = content::BuildHud(/*freezeOnStart=*/false);
    hub = hud.ui;
    player = BuildPlayer(opts.playerAt, hud);
    content::ButcherOptions butcherOptions;
    butcherOptions.position = opts.enemyAt;
    butcherOptions.yawDegrees = opts.enemyYaw;
    for (const std::string& name : opts.route) butcherOptions.route.push_back(&InScene(scene, name)->transform());
    butcher = content::BuildButcher(butcherOptions);
    enemy = butcher->GetComponent<EnemyController>();
    enemy->SetPlayer(player.controller);
    if (opts.frozen) enemy->Deactivate();
  }

  // --- Driving the scene ---
  float Seconds(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    Frames(frames);
    return static_cast<float>(frames) / 60.0f;
  }
  // Runs frames until `done` holds; answers the seconds it took, or a negative number.
  float RunUntil(const std::function<bool()>& done, float maxSeconds) {
    for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f); ++frame) {
      if (done()) return static_cast<float>(frame) / 60.0f;
      Frames(1);
    }
    return done() ? maxSeconds : -1.0f;
  }

  engine::NavMeshAgent& agent() const { return *enemy->Agent(); }
  Vector3 EnemyPosition() const { return butcher->transform().position(); }

  // Puts the enemy at a floor point facing `yaw` degrees (0 = +z) without moving the player.
  void PlaceEnemy(const Vector3& at, float yaw) {
    agent().Warp(at);
    butcher->transform().SetPosition(agent().nextPosition());
    butcher->transform().SetRotation(engine::Quat::Euler(0.0f, yaw, 0.0f));
  }
  // Puts the player (body origin) at `at`, facing `yaw` degrees.
  void PlacePlayer(const Vector3& at, float yaw = 0.0f) {
    player.mover->Teleport(at, engine::Quat::Euler(0.0f, yaw, 0.0f));
  }
  // Yaw (degrees) that faces from `from` toward `to`.
  static float YawToward(const Vector3& from, const Vector3& to) {
    return std::atan2(to.x - from.x, to.z - from.z) * engine::Mathf::Rad2Deg;
  }
  void Hide(game::HideComponent* place) { place->Hide(player.object->transform()); }

  SceneOptions opts;
  PlayerRig player;
  GameObject* butcher = nullptr;
  EnemyController* enemy = nullptr;
  game::UIController* hub = nullptr;
  game::InvolveDoor* door = nullptr;
  game::HideComponent* bed = nullptr;
  game::HideComponent* table = nullptr;
  game::HideComponent* locker = nullptr;
};

}  // namespace enemy_test

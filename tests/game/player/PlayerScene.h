#pragma once
// A small level for the player's tests: a floor, the player and the HUD as the game builds them
// (content/PlayerRig.h), and a frozen enemy standing far away. Objects are placed by the test
// inside the builder or afterwards.
#include <cctype>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/PlayerRig.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/ScreenEffects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/Text.h"
#include "game/enemy/EnemyController.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerAnimations.h"
#include "game/player/PlayerAudioController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFear.h"
#include "game/player/PlayerInteraction.h"
#include "game/player/PlayerRotate.h"
#include "game/ui/EffectUIController.h"
#include "game/world/InvolveDoor.h"
#include "game/ui/GameScreenUIController.h"
#include "game/ui/SensitivityController.h"
#include "game/progress/Keys.h"
#include "game/ui/UIController.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/TempDir.h"

namespace player_test {

using testing_support::CaseName;

using engine::GameObject;
using engine::Vector3;

inline GameObject* Box(const std::string& name, const Vector3& center, const Vector3& size, engine::Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetPosition(center);
  go->AddComponent<engine::BoxCollider>(size);
  return go;
}

inline std::shared_ptr<const engine::Sprite> NamedSprite(const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

// Makes `go` a door whose leaf (its "Hinge" child) swings 90 degrees in `swingSeconds`.
inline game::InvolveDoor* HingedDoor(GameObject* go, float swingSeconds = 0.2f) {
  GameObject::Create("Hinge", &go->transform());
  auto clip = std::make_shared<engine::AnimationClip>("Swing", swingSeconds);
  clip->AddEulerKey("Hinge", 0.0f, {0.0f, 0.0f, 0.0f});
  clip->AddEulerKey("Hinge", swingSeconds, {0.0f, 90.0f, 0.0f});
  go->AddComponent<engine::Animation>(clip);
  return go->AddComponent<game::InvolveDoor>();
}

struct Rig {
  GameObject* player = nullptr;
  GameObject* camera = nullptr;
  game::PlayerController* controller = nullptr;
  game::PlayerInteraction* probe = nullptr;
  game::PlayerRotate* rotate = nullptr;
  game::PlayerFear* fear = nullptr;
  game::PlayerAnimations* hands = nullptr;
  game::PlayerAudioController* audio = nullptr;
  engine::FirstPersonController* mover = nullptr;
  engine::ScreenEffects* effects = nullptr;
  GameObject* leftHand = nullptr;
  GameObject* rightHand = nullptr;
  GameObject* lamp = nullptr;
  game::UIController* ui = nullptr;
  game::GameScreenUIController* screen = nullptr;
  game::EffectUIController* lids = nullptr;
  engine::Button* interactButton = nullptr;
  engine::Button* lampButton = nullptr;
  GameObject* moveStick = nullptr;
  game::EnemyController* enemy = nullptr;
};

// The player and the HUD as the game builds them, on a wide floor, with a frozen enemy standing
// far away. The player stands with its body's origin one metre above the floor (its capsule's centre).
inline Rig BuildRig(const Vector3& playerAt = {0.0f, 1.0f, 0.0f}) {
  Rig r;
  Box("Floor", {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f});

  const content::HudParts hud = content::BuildHud(/*freezeOnStart=*/false);
  content::PlayerRigOptions options;
  options.position = playerAt;
  const content::PlayerRigParts parts = content::BuildPlayerRig(options);
  content::ConnectHud(hud, parts);

  r.player = parts.player;
  r.camera = parts.camera;
  r.controller = parts.controller;
  r.effects = parts.effects;
  r.probe = r.player->GetComponent<game::PlayerInteraction>();
  r.rotate = r.player->GetComponent<game::PlayerRotate>();
  r.fear = r.player->GetComponent<game::PlayerFear>();
  r.hands = r.player->GetComponent<game::PlayerAnimations>();
  r.audio = r.player->GetComponent<game::PlayerAudioController>();
  r.mover = r.player->GetComponent<engine::FirstPersonController>();
  r.leftHand = &r.camera->transform().Find("LeftHand")->gameObject();
  r.rightHand = &r.camera->transform().Find("RightHand")->gameObject();
  r.lamp = &r.leftHand->transform().Find("Lamp")->gameObject();
  r.ui = hud.ui;
  r.screen = hud.screen;
  r.lids = hud.effects;
  r.interactButton = r.screen->_interactButton.get();
  r.lampButton = r.screen->_lampButton.get();
  r.moveStick = r.screen->_moveControle.get();

  GameObject* enemy = GameObject::Create("Enemy");
  enemy->transform().SetPosition({40.0f, 0.0f, 40.0f});
  r.enemy = enemy->AddComponent<game::EnemyController>();
  return r;
}

// Builds the rig (and whatever `extra` adds) as one scene, so that every reference is in place
// before the objects wake.
class PlayerSceneTest : public testing_support::GameSceneTest {
 protected:

  void Load(std::function<void()> extra = nullptr, const Vector3& playerAt = {0.0f, 1.0f, 0.0f}) {
    engine::SceneManager::Register("PlayerTest", [this, extra, playerAt](engine::Scene&) {
      rig = BuildRig(playerAt);
      if (extra) extra();
    });
    engine::SceneManager::LoadScene("PlayerTest");
    Frames(1);  // built, woken and started
    rig.enemy->Deactivate();
  }

  // Runs the frames of `seconds` of game time, and one more.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }

  // Holds the movement stick at `stick` for `frames` frames.
  void Stick(const engine::Vector2& stick, int frames) {
    for (int i = 0; i < frames; ++i) {
      engine::InputAxes::Set("Horizontal", stick.x);
      engine::InputAxes::Set("Vertical", stick.y);
      Frames(1);
    }
  }

  // Points the camera at a world point (the body turns to face it, the camera pitches).
  void LookAt(const Vector3& point) {
    rig.player->transform().LookAt({point.x, rig.player->transform().position().y, point.z});
    rig.camera->transform().LookAt(point);
  }

  Rig rig;
};

}  // namespace player_test
